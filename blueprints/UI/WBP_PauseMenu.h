#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/SystemInputReact.h"

// The pause button (top right) and the pause menu it opens, as the back key does: the game stands still
// while the menu is open; the menu shows the player's four switches and resumes or quits the game.
class UWBP_PauseMenu : public UVantorWidget, public ISystemInputReact
{
    DECLARE_CLASS(UWBP_PauseMenu, UVantorWidget)
public:
    // The back key's every event comes here (press, repeats, release); the menu turns once per press.
    void PressBackButton() override;

    bool IsMenuOpen() const { return Menu->GetVisibility() != ESlateVisibility::Collapsed; }
    void SetMenuOpen(bool bOpen);
    UButton* GetPauseButton() const { return PauseButton; }
    UButton* GetResumeButton() const { return ResumeButton; }
    UButton* GetQuitButton() const { return QuitButton; }
    // Music, sound, vibration and camera shake, in that order.
    UButton* GetSwitchButton(int32 Index) const { return Switches[Index]; }
    const std::string& GetSwitchText(int32 Index) const { return SwitchTexts[Index]->GetText(); }

protected:
    void BuildWidget() override;

private:
    // Shows each switch as the settings service has it; without the service they are disabled.
    void RefreshSwitches();
    void Toggle(int32 Index);

    UButton* PauseButton = nullptr;
    UButton* ResumeButton = nullptr;
    UButton* QuitButton = nullptr;
    UCanvasPanel* Menu = nullptr;
    UButton* Switches[4] = {};
    UTextBlock* SwitchTexts[4] = {};
    // Real time of the back key's last event, to tell a new press from the events of the one before.
};
