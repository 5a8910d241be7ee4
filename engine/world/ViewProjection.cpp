#include "world/ViewProjection.h"

namespace
{
// The sine and cosine of right angles leave residues near 1e-8 in the rotated axes. Dropping them keeps
// an axis-aligned camera exact: a world edge at a whole number of units lands on a whole pixel, which the
// strict rectangle tests of the rules depend on.
FVector WithoutResidue(FVector Axis)
{
    constexpr float Residue = 1e-6f;
    for (float* Component : {&Axis.X, &Axis.Y, &Axis.Z})
    {
        if (*Component > -Residue && *Component < Residue)
        {
            *Component = 0.f;
        }
    }
    return Axis;
}
} // namespace

std::optional<FViewProjection> FViewProjection::Make(const FMinimalViewInfo& View,
                                                     const FIntPoint& ViewportSize)
{
    if (View.ProjectionMode != ECameraProjectionMode::Orthographic || !(View.OrthoWidth > 0.f) ||
        ViewportSize.X <= 0 || ViewportSize.Y <= 0 ||
        (View.bConstrainAspectRatio && !(View.AspectRatio > 0.f)))
    {
        return std::nullopt;
    }
    const float Width = static_cast<float>(ViewportSize.X);
    const float Height = static_cast<float>(ViewportSize.Y);
    FVector2D ViewSize(Width, Height);
    if (View.bConstrainAspectRatio)
    {
        // Bars at the sides of a wider viewport, above and below in a taller one.
        ViewSize = Width / Height > View.AspectRatio ? FVector2D(Height * View.AspectRatio, Height)
                                                     : FVector2D(Width, Width / View.AspectRatio);
    }

    FViewProjection Projection;
    Projection.Location = View.Location;
    Projection.Forward = WithoutResidue(View.Rotation.RotateVector(FVector(1.f, 0.f, 0.f)));
    Projection.Right = WithoutResidue(View.Rotation.RotateVector(FVector(0.f, 1.f, 0.f)));
    Projection.Up = WithoutResidue(View.Rotation.RotateVector(FVector(0.f, 0.f, 1.f)));
    Projection.ScreenCentre = FVector2D(Width, Height) * 0.5f;
    Projection.ViewMin = Projection.ScreenCentre - ViewSize * 0.5f;
    Projection.ViewMax = Projection.ScreenCentre + ViewSize * 0.5f;
    Projection.PixelsPerUnit = ViewSize.X / View.OrthoWidth;
    return Projection;
}

void FViewProjection::ScreenToWorld(const FVector2D& ScreenPosition, FVector& WorldOrigin,
                                    FVector& WorldDirection) const
{
    const float RightUnits = (ScreenPosition.X - ScreenCentre.X) / PixelsPerUnit;
    const float UpUnits = (ScreenCentre.Y - ScreenPosition.Y) / PixelsPerUnit;
    WorldOrigin = Location + Right * RightUnits + Up * UpUnits;
    WorldDirection = Forward;
}

bool FViewProjection::IsInView(const FVector2D& ScreenPosition) const
{
    // Half-open, as pixels are: the pixel column at the viewport's width is outside it.
    return ScreenPosition.X >= ViewMin.X && ScreenPosition.X < ViewMax.X && ScreenPosition.Y >= ViewMin.Y &&
           ScreenPosition.Y < ViewMax.Y;
}
