#pragma once

#include "core/WeakObjectPtr.h"
#include "ui/UserWidget.h"
#include "world/WorldSubsystem.h"

#include <vector>

// The widgets of one world that want to hear from the game. Widgets register themselves; whoever has
// something to show asks for the widgets of one interface and calls its events on each. No native code
// holds a widget or knows its class.
class UUISubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UUISubsystem, UWorldSubsystem)
public:
    // None, a pending-kill widget and one already registered are ignored.
    void RegisterWidget(UUserWidget* InWidget);
    // Removes every entry of the widget, keeping the order of the others.
    void UnregisterWidget(UUserWidget* InWidget);

    // The live registered widgets whose class implements TInterface (a widget interface's U class), in
    // registration order, in the world of WorldContext; empty without a context, world or service. The
    // list is a copy: handlers may register and unregister widgets while the caller walks it.
    template <class TInterface> static std::vector<UUserWidget*> GetWidgets(const UObject* WorldContext)
    {
        std::vector<UUserWidget*> Found;
        GetWidgets<TInterface>(WorldContext, Found);
        return Found;
    }
    // The same into a list the caller keeps, so that a rule that shows a value again and again allocates
    // nothing once the list has grown.
    template <class TInterface>
    static void GetWidgets(const UObject* WorldContext, std::vector<UUserWidget*>& Found)
    {
        Found.clear();
        const UUISubsystem* Service = FindFor(WorldContext);
        if (Service == nullptr)
        {
            return;
        }
        for (const TWeakObjectPtr<UUserWidget>& Entry : Service->Widgets)
        {
            if (UUserWidget* Widget = Entry.Get(); Widget != nullptr && TInterface::Implements(Widget))
            {
                Found.push_back(Widget);
            }
        }
    }

private:
    static const UUISubsystem* FindFor(const UObject* WorldContext);

    // A widget destroyed without unregistering leaves a dead entry, skipped by every read.
    std::vector<TWeakObjectPtr<UUserWidget>> Widgets;
};

// The user-interface service of the context's world, or none.
UUISubsystem* GetUISubsystem(const UObject* WorldContext);
