#pragma once

#include "world/Actor.h"

class UCameraComponent;

// An actor that is a camera: its root is a camera component.
class ACameraActor : public AActor
{
    DECLARE_CLASS(ACameraActor, AActor)

public:
    ACameraActor();
    UCameraComponent* GetCameraComponent() const { return CameraComponent; }

private:
    UCameraComponent* CameraComponent = nullptr;
};
