#pragma once

#include "game/scene/Game.h"
#include "game/services/UISystem.h"
#include "ui/CanvasPanel.h"
#include "ui/UserWidget.h"

// The widget of class T among the children of the game's screen (WBP_Root), or null.
template <class T> T* FindScreenWidget(const AGame& Game)
{
    const UUserWidget* Root = Game.GetUISystem() != nullptr ? Game.GetUISystem()->GetRootWidget() : nullptr;
    if (Root == nullptr || Root->GetRootWidget() == nullptr)
    {
        return nullptr;
    }
    for (UWidget* Child : Root->GetRootWidget()->GetChildren())
    {
        if (auto* Found = Cast<T>(Child))
        {
            return Found;
        }
    }
    return nullptr;
}
