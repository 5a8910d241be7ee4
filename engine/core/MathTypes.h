/*
 * Plain value types for geometry and colour: callers build them, combine them with operators that
 * return new values, and copy them freely. The smaller arithmetic is inline and mostly constexpr,
 * while the operations that turn or compose, such as those of FRotator and FTransform, are only
 * declared here. FTransform builds on FRotator and FVector, and FBox on FVector. The defaulted
 * comparisons are exact, member by member, with no tolerance for rounding.
 */
#pragma once

#include "core/CoreTypes.h"

#include <cmath>
#include <functional>
#include <ostream>

struct FVector2D
{
    float X = 0.f;
    float Y = 0.f;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

    constexpr FVector2D operator+(const FVector2D& O) const { return {X + O.X, Y + O.Y}; }
    constexpr FVector2D operator-(const FVector2D& O) const { return {X - O.X, Y - O.Y}; }
    constexpr FVector2D operator*(float S) const { return {X * S, Y * S}; }
    // S is not checked; with IEEE floats a zero divisor gives infinities or NaN.
    constexpr FVector2D operator/(float S) const { return {X / S, Y / S}; }
    constexpr bool operator==(const FVector2D&) const = default;
    float Size() const { return std::sqrt(X * X + Y * Y); }
};

struct FVector
{
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

    // A function, because a class is still incomplete inside its own body and cannot define a
    // constexpr static member of its own type there.
    static constexpr FVector ZeroVector() { return {0.f, 0.f, 0.f}; }
    static constexpr FVector OneVector() { return {1.f, 1.f, 1.f}; }

    constexpr FVector operator+(const FVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
    constexpr FVector operator-(const FVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
    constexpr FVector operator*(float S) const { return {X * S, Y * S, Z * S}; }
    // Multiplies axis by axis, as a per-axis scale needs; it is neither a dot nor a cross product.
    constexpr FVector operator*(const FVector& O) const { return {X * O.X, Y * O.Y, Z * O.Z}; }
    constexpr FVector operator/(float S) const { return {X / S, Y / S, Z / S}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    FVector& operator+=(const FVector& O) { return *this = *this + O; }
    FVector& operator-=(const FVector& O) { return *this = *this - O; }
    constexpr bool operator==(const FVector&) const = default;
    float Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
};

struct FIntPoint
{
    int32 X = 0;
    int32 Y = 0;

    constexpr FIntPoint() = default;
    constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
    // Sums must stay within int32, since signed overflow is undefined.
    constexpr FIntPoint operator+(const FIntPoint& O) const { return {X + O.X, Y + O.Y}; }
    constexpr FIntPoint operator-(const FIntPoint& O) const { return {X - O.X, Y - O.Y}; }
    constexpr bool operator==(const FIntPoint&) const = default;
};

template <> struct std::hash<FIntPoint>
{
    size_t operator()(const FIntPoint& P) const noexcept
    {
        // X fills the high 32 bits and Y the low 32, so distinct points give distinct keys. The
        // casts to uint32 stop a negative Y from sign-extending over X: (1, -1) packs to
        // 0x00000001FFFFFFFF.
        return std::hash<uint64>()((static_cast<uint64>(static_cast<uint32>(P.X)) << 32) |
                                   static_cast<uint32>(P.Y));
    }
};

// Degrees. Yaw turns about Z, pitch about Y, roll about X; yaw -90 turns the forward axis X onto -Y.
struct FRotator
{
    float Pitch = 0.f;
    float Yaw = 0.f;
    float Roll = 0.f;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    constexpr bool operator==(const FRotator&) const = default;
    // Componentwise, as offsets of a view are added to it and taken back off.
    constexpr FRotator operator+(const FRotator& O) const
    {
        // Angles are not wrapped: yaw 350 plus 20 stays 370, and taking 20 off again returns 350.
        return {Pitch + O.Pitch, Yaw + O.Yaw, Roll + O.Roll};
    }
    constexpr FRotator operator-(const FRotator& O) const
    {
        return {Pitch - O.Pitch, Yaw - O.Yaw, Roll - O.Roll};
    }
    constexpr FRotator operator*(float S) const { return {Pitch * S, Yaw * S, Roll * S}; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    // Compares the angles, not the orientation they describe, so a yaw of 360 is not zero.
    bool IsZero() const { return Pitch == 0.f && Yaw == 0.f && Roll == 0.f; }
};

// Scale, then rotation, then translation.
struct FTransform
{
    FRotator Rotation;
    FVector Translation;
    // Starts at one so that a default transform changes nothing; a zero scale would collapse
    // points together.
    FVector Scale3D = FVector::OneVector();

    FTransform() = default;
    FTransform(const FRotator& R, const FVector& T, const FVector& S = FVector::OneVector())
        : Rotation(R), Translation(T), Scale3D(S)
    {
    }
    // Explicit, so that multiplying a transform by a vector does not compile as a composition with
    // a pure translation.
    explicit FTransform(const FVector& T) : Translation(T) {}

    FVector TransformPosition(const FVector& V) const;
    FVector InverseTransformPosition(const FVector& V) const;
    // Child * Parent: the child's transform expressed in the parent's space, composed into world space.
    FTransform operator*(const FTransform& Parent) const;
    FTransform GetRelativeTransform(const FTransform& Parent) const;
    bool operator==(const FTransform&) const = default;
};

struct FLinearColor
{
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    // A default colour has zero alpha, but one built from three components gets alpha 1.
    float A = 0.f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA)
    {
    }
    constexpr bool operator==(const FLinearColor&) const = default;
    static constexpr FLinearColor White() { return {1.f, 1.f, 1.f, 1.f}; }
};

struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    // Opaque unless set: FColor{10, 20, 30} keeps alpha 255.
    uint8 A = 255;
    constexpr bool operator==(const FColor&) const = default;
};

// An axis-aligned box; empty until something is added to it.
struct FBox
{
    FVector Min;
    FVector Max;
    // Tells an empty box from one holding just the origin, as both have zero Min and Max.
    bool bIsValid = false;

    FBox& operator+=(const FVector& Point);
    FBox& operator+=(const FBox& Other);
    FVector GetCenter() const { return (Min + Max) * 0.5f; }
    // Half the size, measured from the centre: Min (2, 0, 0) and Max (6, 2, 8) give extent (2, 1,
    // 4) around centre (4, 1, 4).
    FVector GetExtent() const { return (Max - Min) * 0.5f; }
};

std::ostream& operator<<(std::ostream& Out, const FVector& V);
std::ostream& operator<<(std::ostream& Out, const FVector2D& V);
std::ostream& operator<<(std::ostream& Out, const FIntPoint& P);
std::ostream& operator<<(std::ostream& Out, const FRotator& R);
