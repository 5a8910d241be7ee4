#pragma once

#include "core/CoreTypes.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// An interned name. Two names are equal when their texts are equal ignoring ASCII case; each name keeps
// the spelling it was made with for display. Comparing and hashing cost one integer.
class FName
{
public:
    FName() = default;
    FName(std::string_view Text);
    FName(const char* Text) : FName(std::string_view(Text)) {}
    FName(const std::string& Text) : FName(std::string_view(Text)) {}

    const std::string& ToString() const;
    bool IsNone() const { return ComparisonIndex == 0; }
    uint32 GetComparisonIndex() const { return ComparisonIndex; }

    bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
    // Orders by comparison index: stable within a process, not alphabetical.
    bool operator<(const FName& Other) const { return ComparisonIndex < Other.ComparisonIndex; }

private:
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
};

inline const FName NAME_None;

inline std::ostream& operator<<(std::ostream& Out, const FName& Name)
{
    return Out << Name.ToString();
}

template <> struct std::hash<FName>
{
    size_t operator()(const FName& Name) const noexcept { return Name.GetComparisonIndex(); }
};
