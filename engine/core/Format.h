#pragma once

#include <sstream>
#include <string>
#include <string_view>

// Minimal "{}" formatting for log lines and messages: each "{}" takes the next argument through
// operator<<. Extra placeholders stay as they are; extra arguments are appended nowhere.
namespace FormatDetail
{
inline void Append(std::ostringstream& Out, std::string_view& Rest)
{
    Out << Rest;
    Rest = {};
}

template <class First, class... Others>
void Append(std::ostringstream& Out, std::string_view& Rest, const First& Value, const Others&... More)
{
    const size_t Slot = Rest.find("{}");
    if (Slot == std::string_view::npos)
    {
        Append(Out, Rest);
        return;
    }
    Out << Rest.substr(0, Slot) << Value;
    Rest.remove_prefix(Slot + 2);
    Append(Out, Rest, More...);
}
} // namespace FormatDetail

template <class... Args> std::string Format(std::string_view Pattern, const Args&... Values)
{
    std::ostringstream Out;
    Out.setf(std::ios::boolalpha);
    FormatDetail::Append(Out, Pattern, Values...);
    return Out.str();
}
