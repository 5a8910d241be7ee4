/*
 * Keeps one non-owning pointer to the current lookup, which must be reset to null before that
 * lookup is destroyed.
 */
#include "game/data/ComboSource.h"

namespace
{
const IComboSourceLookup* CurrentLookup = nullptr;
} // namespace

std::shared_ptr<IComboSource> IComboSourceLookup::FindCurrent()
{
    return CurrentLookup != nullptr ? CurrentLookup->FindComboSource() : nullptr;
}

void IComboSourceLookup::SetCurrent(const IComboSourceLookup* Lookup)
{
    CurrentLookup = Lookup;
}
