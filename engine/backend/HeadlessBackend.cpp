#include "backend/HeadlessBackend.h"

FHeadlessBackend::FHeadlessBackend(float InFixedStep, FIntPoint InViewportSize)
    : FixedStep(InFixedStep), ViewportSize(InViewportSize)
{
}

void FHeadlessBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    if (bQuitRequested)
    {
        Events.push_back({FPlatformEvent::EKind::Quit});
        bQuitRequested = false;
    }
}
