#include "backend/HeadlessBackend.h"

FHeadlessBackend::FHeadlessBackend(float InFixedStep, FIntPoint InViewportSize)
    : FixedStep(InFixedStep), ViewportSize(InViewportSize)
{
}

void FHeadlessBackend::ScheduleEvents(std::vector<FScriptedEvent> Events)
{
    Scheduled.insert(Scheduled.end(), std::make_move_iterator(Events.begin()),
                     std::make_move_iterator(Events.end()));
}

void FHeadlessBackend::PlayRumble(float LowFrequency, float HighFrequency, float DurationSeconds)
{
    Rumbles.push_back({LowFrequency, HighFrequency, DurationSeconds});
}

void FHeadlessBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    while (!Scheduled.empty() && Scheduled.front().Frame <= PollFrame)
    {
        Events.push_back(std::move(Scheduled.front().Event));
        Scheduled.pop_front();
    }
    ++PollFrame;
    Events.insert(Events.end(), Queued.begin(), Queued.end());
    Queued.clear();
}
