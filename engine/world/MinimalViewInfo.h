#pragma once

#include "core/Enum.h"
#include "core/MathTypes.h"

namespace ECameraProjectionMode
{
enum Type : uint8
{
    Perspective,
    Orthographic,
};
}
DECLARE_ENUM_NAMES(ECameraProjectionMode::Type, "Perspective", "Orthographic")

// What a camera sees: where it is, where it looks and how it projects. Drawing and the screen
// projections read it from the player controller.
struct FMinimalViewInfo
{
    FVector Location;
    FRotator Rotation;
    // Horizontal, in degrees (perspective).
    float FOV = 90.f;
    // Width of the view in world units (orthographic).
    float OrthoWidth = 512.f;
    float AspectRatio = 1.777778f;
    // With it the view keeps AspectRatio (bars fill the rest of the viewport); without it the view takes
    // the viewport's shape.
    bool bConstrainAspectRatio = false;
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
};
