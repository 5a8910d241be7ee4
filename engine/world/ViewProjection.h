#pragma once

#include "core/MathTypes.h"
#include "world/MinimalViewInfo.h"

#include <optional>

// The mapping between the world and the pixels of a viewport (x to the right, y downwards) for one
// orthographic view. It is the only one: drawing, the pointer's traces and the screen queries all use
// it, so what is drawn at a pixel is what the pointer at that pixel hits.
//
// The camera looks along its forward axis; screen right is its right axis and screen up its up axis.
// OrthoWidth world units span the width of the view. Without bConstrainAspectRatio the view fills the
// viewport (its height in world units follows the viewport's shape); with it the view keeps AspectRatio
// and is centred, the rest of the viewport being bars.
class FViewProjection
{
public:
    // Nothing for a view that cannot be mapped: a perspective view (not supported), a width that is not
    // positive, an empty viewport, or a constrained aspect ratio that is not positive.
    static std::optional<FViewProjection> Make(const FMinimalViewInfo& View, const FIntPoint& ViewportSize);

    // Inline: the frame places every quad of the scene with it.
    FVector2D WorldToScreen(const FVector& WorldLocation) const
    {
        const FVector FromCamera = WorldLocation - Location;
        return {ScreenCentre.X + Dot(FromCamera, Right) * PixelsPerUnit,
                ScreenCentre.Y - Dot(FromCamera, Up) * PixelsPerUnit};
    }
    // The ray through a screen position: it starts on the camera's plane (the plane through the camera
    // that faces along the view) and runs along the view direction. Every point of the ray projects to
    // ScreenPosition.
    void ScreenToWorld(const FVector2D& ScreenPosition, FVector& WorldOrigin, FVector& WorldDirection) const;

    // Whether a screen position lies where the view is drawn: inside the viewport and outside the bars.
    bool IsInView(const FVector2D& ScreenPosition) const;
    float GetPixelsPerWorldUnit() const { return PixelsPerUnit; }
    const FVector& GetViewDirection() const { return Forward; }

private:
    FViewProjection() = default;
    static float Dot(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }

    FVector Location;
    FVector Forward;
    FVector Right;
    FVector Up;
    FVector2D ScreenCentre;
    FVector2D ViewMin;
    FVector2D ViewMax;
    float PixelsPerUnit = 1.f;
};
