#include "backend/HeadlessBackend.h"

FHeadlessBackend::FHeadlessBackend(float InFixedStep, FIntPoint InViewportSize)
    : FixedStep(InFixedStep), ViewportSize(InViewportSize)
{
}

void FHeadlessBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    Events.insert(Events.end(), Queued.begin(), Queued.end());
    Queued.clear();
}
