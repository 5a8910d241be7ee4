#pragma once

#include "backend/PlatformBackend.h"

// No window: a fixed time step chosen by the caller and a fixed viewport. Tests and `pellmar --headless`
// run on it; with a binary-exact step (1/64 s) every run of a scenario is the same.
class FHeadlessBackend : public IPlatformBackend
{
public:
    explicit FHeadlessBackend(float FixedStep = 1.f / 60.f, FIntPoint ViewportSize = {1920, 1080});

    float BeginFrame() override { return FixedStep; }
    void PollEvents(std::vector<FPlatformEvent>& Events) override;
    FIntPoint GetViewportSize() const override { return ViewportSize; }

    // Delivered with the next poll: lets a test end the loop as a closed window would.
    void RequestQuit() { bQuitRequested = true; }

private:
    float FixedStep;
    FIntPoint ViewportSize;
    bool bQuitRequested = false;
};
