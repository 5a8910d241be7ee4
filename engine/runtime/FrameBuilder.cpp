#include "runtime/FrameBuilder.h"

FFrameDescription BuildFrameDescription(UWorld* /*World*/, FIntPoint ViewportSize)
{
    FFrameDescription Frame;
    Frame.ViewportSize = ViewportSize;
    Frame.ClearColor = FLinearColor(0.05f, 0.05f, 0.08f, 1.f);
    return Frame;
}
