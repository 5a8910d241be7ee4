/*
 * Keeps the one current registry in a plain pointer and mirrors each change to the lookup through
 * SetCurrent.
 */
#include "game/rules/ComponentRegistry.h"

#include "game/rules/ComboComponent.h"

namespace
{
FComponentRegistry* Current = nullptr;

// A registry that Get made while no flow ran one: nobody else owns it.
std::unique_ptr<FComponentRegistry>& Standalone()
{
    static std::unique_ptr<FComponentRegistry> Instance;
    return Instance;
}
} // namespace

FComponentRegistry::~FComponentRegistry()
{
    // A registry that was already replaced must leave its successor in place when it goes.
    if (IsCurrent())
    {
        Current = nullptr;
        SetCurrent(nullptr);
    }
}

FComponentRegistry& FComponentRegistry::Get()
{
    if (Current == nullptr)
    {
        Standalone() = std::make_unique<FComponentRegistry>();
        Standalone()->MakeCurrent();
    }
    return *Current;
}

void FComponentRegistry::MakeCurrent()
{
    Current = this;
    SetCurrent(this);
    // Current already points to this, so the destructor of the freed registry finds itself not
    // current and clears nothing.
    if (Standalone() != nullptr && Standalone().get() != this)
    {
        Standalone().reset();
    }
}

bool FComponentRegistry::IsCurrent() const
{
    return Current == this;
}

std::shared_ptr<IComboSource> FComponentRegistry::FindComboSource() const
{
    return ComboComponent.lock();
}
