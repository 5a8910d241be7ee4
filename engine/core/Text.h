/*
 * Wraps a std::string in a type of its own, so that a plain string becomes display text only
 * through the named FromString, the converting constructor being private and explicit; equality
 * and streaming both work on the wrapped string.
 */
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Text shown to people. Unlike FName it compares exactly, case included.
class FText
{
public:
    FText() = default;
    static FText FromString(std::string Text) { return FText(std::move(Text)); }

    const std::string& ToString() const { return Value; }
    bool IsEmpty() const { return Value.empty(); }
    bool EqualTo(const FText& Other) const { return Value == Other.Value; }
    bool operator==(const FText& Other) const { return EqualTo(Other); }

private:
    explicit FText(std::string Text) : Value(std::move(Text)) {}
    std::string Value;
};

inline std::ostream& operator<<(std::ostream& Out, const FText& Text)
{
    return Out << Text.ToString();
}
