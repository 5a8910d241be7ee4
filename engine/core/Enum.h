/*
 * Converts names to enumeration values and lists the accepted names, using a table that
 * DECLARE_ENUM_NAMES specialises per enumeration. The ReflectedEnum concept rejects enumerations
 * without such a table at compile time.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The names of a reflected enumeration, in declaration order: value N is named Names[N].
template <class E> struct TEnumInfo;

// Use it at global scope, since it specialises a global template.
#define DECLARE_ENUM_NAMES(EnumType, ...)                                                                    \
    template <> struct TEnumInfo<EnumType>                                                                   \
    {                                                                                                        \
        static constexpr std::string_view Name = #EnumType;                                                  \
        static constexpr std::string_view Names[] = {__VA_ARGS__};                                           \
    };

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires
{
    TEnumInfo<E>::Names;
};

template <ReflectedEnum E> std::optional<E> EnumFromString(std::string_view Name)
{
    for (size_t Index = 0; Index < std::size(TEnumInfo<E>::Names); ++Index)
    {
        if (TEnumInfo<E>::Names[Index] == Name)
        {
            // The position is the value, so the enumerators must count from 0 without gaps: in a
            // table "A", "B", "C" the name "B" gives 1.
            return static_cast<E>(Index);
        }
    }
    // The match is exact, including case.
    return std::nullopt;
}

template <ReflectedEnum E> std::string EnumNameList()
{
    std::string List;
    for (std::string_view Name : TEnumInfo<E>::Names)
    {
        List += List.empty() ? "" : ", ";
        List += Name;
    }
    return List;
}
