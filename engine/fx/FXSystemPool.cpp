/*
 * Keeps finished particle components in a list of weak pointers until a spawn asks for the same
 * class and system. Release hides a component and appends it; Acquire drops the entries whose
 * object is gone, takes the first match out of the list and resets it.
 */
#include "fx/FXSystemPool.h"

#include "fx/FXSystemComponent.h"

#include <algorithm>

IMPLEMENT_CLASS(UFXSystemPool, "/Script/Engine.FXSystemPool")
void UFXSystemPool::DescribeClass(TClassBuilder<UFXSystemPool>&) {}

UFXSystemComponent* UFXSystemPool::Acquire(const UClass* ComponentClass, const UFXSystemAsset* System,
                                           const FTransform& Transform)
{
    // A component destroyed with its actor while it waited has nothing to give.
    std::erase_if(Free, [](const TWeakObjectPtr<UFXSystemComponent>& Waiting) { return !Waiting.IsValid(); });
    // Waiting can be dereferenced without a check because the dead entries have just been erased.
    // The longest-waiting match wins, as Release appends at the end.
    const auto Found = std::ranges::find_if(
        Free, [&](const TWeakObjectPtr<UFXSystemComponent>& Waiting)
        { return Waiting->GetClass() == ComponentClass && Waiting->GetFXSystemAsset() == System; });
    if (Found == Free.end())
    {
        return nullptr;
    }
    // Read before the erase, which invalidates Found.
    UFXSystemComponent* Component = Found->Get();
    Free.erase(Found);
    Component->ResetForReuse(Transform);
    return Component;
}

void UFXSystemPool::Release(UFXSystemComponent* Component)
{
    Component->SetReleased();
    Free.push_back(Component);
}
