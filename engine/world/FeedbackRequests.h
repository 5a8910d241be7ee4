#pragma once

#include "core/WeakObjectPtr.h"
#include "world/ForceFeedbackParameters.h"
#include "world/WorldSubsystem.h"

#include <vector>

class APlayerController;
class UForceFeedbackEffect;

struct FCameraShakeRequest
{
    // Null when the caller had no shake class to give.
    UClass* ShakeClass = nullptr;
    FVector Epicenter;
    float InnerRadius = 0.f;
    float OuterRadius = 0.f;
    float Falloff = 1.f;
    bool bOrientShakeTowardsEpicenter = false;
};

struct FForceFeedbackRequest
{
    TWeakObjectPtr<APlayerController> Controller;
    // Assets live as long as their asset manager, longer than any world.
    const UForceFeedbackEffect* Effect = nullptr;
    FForceFeedbackParameters Parameters;
};

// The camera shakes and force feedback asked of this world, in the order they were asked, for the life of
// the world. Neither moves the view or the gamepad here; keeping the requests lets a headless run and its
// tests see every one, whatever it names.
class UFeedbackRequests : public UWorldSubsystem
{
    DECLARE_CLASS(UFeedbackRequests, UWorldSubsystem)
public:
    const std::vector<FCameraShakeRequest>& GetCameraShakes() const { return CameraShakes; }
    const std::vector<FForceFeedbackRequest>& GetForceFeedback() const { return ForceFeedback; }

    void AddCameraShake(const FCameraShakeRequest& Request) { CameraShakes.push_back(Request); }
    void AddForceFeedback(const FForceFeedbackRequest& Request) { ForceFeedback.push_back(Request); }

private:
    std::vector<FCameraShakeRequest> CameraShakes;
    std::vector<FForceFeedbackRequest> ForceFeedback;
};
