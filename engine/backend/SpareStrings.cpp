/*
 * Keep drops the entries already taken in one erase before adding its own, so a run of Take calls
 * only advances an index and shifts nothing.
 */
#include "backend/SpareStrings.h"

void FSpareStrings::Keep(std::string& String)
{
    if (NextTaken > 0)
    {
        Strings.erase(Strings.begin(), Strings.begin() + static_cast<std::ptrdiff_t>(NextTaken));
        NextTaken = 0;
    }
    Strings.push_back(std::move(String));
    String.clear();
}

std::string FSpareStrings::Take(std::string_view Text)
{
    std::string String;
    if (NextTaken < Strings.size())
    {
        String = std::move(Strings[NextTaken++]);
    }
    // Assigning reuses the capacity of the moved string when Text fits in it.
    String.assign(Text);
    return String;
}
