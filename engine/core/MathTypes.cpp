/*
 * Does the arithmetic of rotations, transforms and boxes, with angles in degrees. Rotation goes
 * through FAxes: AxesOf turns a rotator into three unit axes, and RotatorOf turns axes back into
 * angles. A transform scales, then rotates, then translates, and its inverse undoes these steps in
 * reverse order. The sign conventions live in AxesOf, and RotatorOf must stay its inverse.
 */
#include "core/MathTypes.h"

#include <algorithm>
#include <numbers>

namespace
{
struct FAxes
{
    FVector X, Y, Z;
};

// The rotated unit axes: the columns of the rotation matrix.
FAxes AxesOf(const FRotator& R)
{
    constexpr float DegToRad = std::numbers::pi_v<float> / 180.f;
    const float SP = std::sin(R.Pitch * DegToRad), CP = std::cos(R.Pitch * DegToRad);
    const float SY = std::sin(R.Yaw * DegToRad), CY = std::cos(R.Yaw * DegToRad);
    const float SR = std::sin(R.Roll * DegToRad), CR = std::cos(R.Roll * DegToRad);
    // Yaw 90 alone gives X = (0, 1, 0), Y = (-1, 0, 0) and Z = (0, 0, 1); a positive pitch lifts X
    // towards +Z.
    return {{CP * CY, CP * SY, SP},
            {SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP},
            {-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP}};
}

float Dot(const FVector& A, const FVector& B)
{
    return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}

// The rotator of an orthonormal basis, the inverse of AxesOf.
FRotator RotatorOf(const FAxes& Axes)
{
    constexpr float RadToDeg = 180.f / std::numbers::pi_v<float>;
    const FVector& X = Axes.X;
    // The square root is never negative, so pitch lands in -90 to 90. A pitch of 120 comes back as
    // pitch 60 with yaw and roll half a turn away: other angles, same rotation.
    const float Pitch = std::atan2(X.Z, std::sqrt(X.X * X.X + X.Y * X.Y)) * RadToDeg;
    // When X points almost straight up or down, its X and Y parts are near zero and rounding
    // decides the yaw; the roll is measured against that yaw and makes up the difference.
    const float Yaw = std::atan2(X.Y, X.X) * RadToDeg;
    const FAxes Unrolled = AxesOf(FRotator(Pitch, Yaw, 0.f));
    // Against the Y axis without roll, the rolled Z axis has the dot product sin(roll) and the
    // rolled Y axis cos(roll), so atan2 recovers the full circle.
    const float Roll = std::atan2(Dot(Axes.Z, Unrolled.Y), Dot(Axes.Y, Unrolled.Y)) * RadToDeg;
    return {Pitch, Yaw, Roll};
}
} // namespace

FVector FRotator::RotateVector(const FVector& V) const
{
    const FAxes A = AxesOf(*this);
    return A.X * V.X + A.Y * V.Y + A.Z * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    const FAxes A = AxesOf(*this);
    // The axes are orthonormal, so dot products with them undo the rotation and no matrix inverse
    // is needed.
    return {Dot(A.X, V), Dot(A.Y, V), Dot(A.Z, V)};
}

FVector FTransform::TransformPosition(const FVector& V) const
{
    // With scale 2, yaw 90 and translation (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then
    // (0, 2, 0), then (10, 2, 0).
    return Rotation.RotateVector(V * Scale3D) + Translation;
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    const FVector Unrotated = Rotation.UnrotateVector(V - Translation);
    // A zero scale has flattened that axis and its coordinate cannot be recovered; 0 keeps
    // infinities and NaN from a zero divisor out of the result.
    auto SafeDivide = [](float A, float B) { return B == 0.f ? 0.f : A / B; };
    return {SafeDivide(Unrotated.X, Scale3D.X), SafeDivide(Unrotated.Y, Scale3D.Y),
            SafeDivide(Unrotated.Z, Scale3D.Z)};
}

// The left operand is the child, so the order of the operands matters.
FTransform FTransform::operator*(const FTransform& Parent) const
{
    FTransform Result;
    Result.Translation = Parent.TransformPosition(Translation);
    Result.Scale3D = Scale3D * Parent.Scale3D;
    // With one rotation zero, the other is kept exactly as written; a trip through the axes could
    // round its angles or express them differently.
    if (Rotation.IsZero())
    {
        Result.Rotation = Parent.Rotation;
    }
    else if (Parent.Rotation.IsZero())
    {
        Result.Rotation = Rotation;
    }
    else
    {
        // Angles of two rotations cannot simply be added, so the child's axes are turned by the
        // parent and read back as a rotator.
        const FAxes Child = AxesOf(Rotation);
        Result.Rotation =
            RotatorOf({Parent.Rotation.RotateVector(Child.X), Parent.Rotation.RotateVector(Child.Y),
                       Parent.Rotation.RotateVector(Child.Z)});
    }
    return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Parent) const
{
    FTransform Result;
    Result.Translation = Parent.InverseTransformPosition(Translation);
    auto SafeDivide = [](float A, float B) { return B == 0.f ? 0.f : A / B; };
    Result.Scale3D = {SafeDivide(Scale3D.X, Parent.Scale3D.X), SafeDivide(Scale3D.Y, Parent.Scale3D.Y),
                      SafeDivide(Scale3D.Z, Parent.Scale3D.Z)};
    if (Parent.Rotation.IsZero())
    {
        Result.Rotation = Rotation;
    }
    else
    {
        // Only a zero parent rotation allows the shortcut above: an unrotated child still needs
        // the parent's rotation taken out.
        const FAxes World = AxesOf(Rotation);
        Result.Rotation =
            RotatorOf({Parent.Rotation.UnrotateVector(World.X), Parent.Rotation.UnrotateVector(World.Y),
                       Parent.Rotation.UnrotateVector(World.Z)});
    }
    return Result;
}

FBox& FBox::operator+=(const FVector& Point)
{
    // The first point becomes both corners; otherwise the corners held before would take part in
    // the minimum and maximum.
    if (!bIsValid)
    {
        Min = Max = Point;
        bIsValid = true;
        return *this;
    }
    Min = {std::min(Min.X, Point.X), std::min(Min.Y, Point.Y), std::min(Min.Z, Point.Z)};
    Max = {std::max(Max.X, Point.X), std::max(Max.Y, Point.Y), std::max(Max.Z, Point.Z)};
    return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
    // An invalid box adds nothing, so its corners never stretch this one.
    if (Other.bIsValid)
    {
        *this += Other.Min;
        *this += Other.Max;
    }
    return *this;
}

std::ostream& operator<<(std::ostream& Out, const FVector& V)
{
    return Out << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}
std::ostream& operator<<(std::ostream& Out, const FVector2D& V)
{
    return Out << "(" << V.X << ", " << V.Y << ")";
}
std::ostream& operator<<(std::ostream& Out, const FIntPoint& P)
{
    return Out << "(" << P.X << ", " << P.Y << ")";
}
std::ostream& operator<<(std::ostream& Out, const FRotator& R)
{
    return Out << "(P=" << R.Pitch << ", Y=" << R.Yaw << ", R=" << R.Roll << ")";
}
