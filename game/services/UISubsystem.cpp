/*
 * Keeps one world's registered widgets as weak entries and finds that list from an object in the
 * world. Registration compares pointers, so a live widget is listed once, in the order it came.
 * Lookups go from context to world to subsystem, and a gap at any step gives null.
 */
#include "game/services/UISubsystem.h"

#include "world/World.h"

#include <algorithm>

IMPLEMENT_CLASS(UUISubsystem, "/Script/Vantor.UISubsystem")
void UUISubsystem::DescribeClass(TClassBuilder<UUISubsystem>&) {}

void UUISubsystem::RegisterWidget(UUserWidget* InWidget)
{
    if (InWidget == nullptr || InWidget->IsPendingKill() ||
        std::any_of(Widgets.begin(), Widgets.end(),
                    [InWidget](const auto& Entry) { return Entry.Get() == InWidget; }))
    {
        return;
    }
    Widgets.emplace_back(InWidget);
}

void UUISubsystem::UnregisterWidget(UUserWidget* InWidget)
{
    if (InWidget == nullptr || InWidget->IsPendingKill())
    {
        return;
    }
    std::erase_if(Widgets, [InWidget](const auto& Entry) { return Entry.Get() == InWidget; });
}

const UUISubsystem* UUISubsystem::FindFor(const UObject* WorldContext)
{
    if (WorldContext == nullptr || WorldContext->IsPendingKill())
    {
        return nullptr;
    }
    const UUISubsystem* Service = GetUISubsystem(WorldContext);
    // A service that is itself pending kill counts as none, so GetWidgets then returns an empty
    // list.
    return Service != nullptr && !Service->IsPendingKill() ? Service : nullptr;
}

UUISubsystem* GetUISubsystem(const UObject* WorldContext)
{
    const UWorld* World = GetWorldFromContextObject(WorldContext);
    return World != nullptr ? World->GetSubsystem<UUISubsystem>() : nullptr;
}
