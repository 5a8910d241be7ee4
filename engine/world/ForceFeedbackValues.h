#pragma once

// How strongly each motor of the player's gamepad runs, from 0 (still) to 1 (full).
struct FForceFeedbackValues
{
    // The low-frequency motor, the heavy rumble.
    float LargeMotor = 0.f;
    // The high-frequency motor, the light buzz.
    float SmallMotor = 0.f;

    constexpr bool operator==(const FForceFeedbackValues&) const = default;
    bool IsZero() const { return LargeMotor == 0.f && SmallMotor == 0.f; }
};
