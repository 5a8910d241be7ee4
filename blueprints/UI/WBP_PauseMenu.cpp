/*
 * Keeps a pause button and a collapsed menu in one widget and shows one or the other. The buttons
 * and the back key all go through SetMenuOpen, which pauses or resumes the game together with the
 * change of view. The menu's own visibility is the only record of whether it is open. The switches
 * hold no state either: Toggle writes to the settings service, and RefreshSwitches reads the
 * service back into the buttons.
 */
#include "blueprints/UI/WBP_PauseMenu.h"

#include "world/PlayerController.h"
#include "world/PlayerInput.h"

#include "game/services/SettingsSubsystem.h"
#include "world/EngineLoopRequests.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

IMPLEMENT_CLASS(UWBP_PauseMenu, "/Game/UI/WBP_PauseMenu.WBP_PauseMenu_C")
void UWBP_PauseMenu::DescribeClass(TClassBuilder<UWBP_PauseMenu>&) {}

namespace
{
// Music, sound, vibration and camera shake, in the order the menu lists them.
const char* const SwitchNames[4] = {"Music", "Sound", "Vibration", "Camera shake"};

// Index follows the order of SwitchNames, and SetSwitch must use the same order, or a button would
// show one setting and change another. The default case serves index 3.
bool IsSwitchOn(const USettingsSubsystem& Settings, int32 Index)
{
    switch (Index)
    {
    case 0:
        return Settings.IsMusicEnabled();
    case 1:
        return Settings.IsSoundEnabled();
    case 2:
        return Settings.IsVibrationEnabled();
    default:
        return Settings.IsCameraShakeEnabled();
    }
}

void SetSwitch(USettingsSubsystem& Settings, int32 Index, bool bOn)
{
    switch (Index)
    {
    case 0:
        Settings.SetMusicEnabled(bOn);
        break;
    case 1:
        Settings.SetSoundEnabled(bOn);
        break;
    case 2:
        Settings.SetVibrationEnabled(bOn);
        break;
    default:
        Settings.SetCameraShakeEnabled(bOn);
        break;
    }
}

const FLinearColor OnColor{0.25f, 0.62f, 0.35f, 0.95f};
const FLinearColor OffColor{0.32f, 0.3f, 0.4f, 0.95f};
} // namespace

void UWBP_PauseMenu::BuildWidget()
{
    UCanvasPanel& Root = *GetRootWidget();
    PauseButton = AddButton(Root, At(FAnchors(1.f, 0.f), {-24.f, 24.f}, {88.f, 88.f}, {1.f, 0.f}), "II");
    PauseButton->OnClicked.AddWeakLambda(this, [this] { SetMenuOpen(true); });

    // Everything in the menu hangs on this one canvas, so a single visibility shows or hides it
    // all.
    Menu = ConstructWidget<UCanvasPanel>();
    Menu->SetVisibility(ESlateVisibility::Collapsed);
    Root.AddChild(Menu, Fill());
    AddBackdrop(*Menu);
    const FAnchors Centre(0.5f, 0.5f);
    AddPanel(*Menu, At(Centre, {0.f, 0.f}, {640.f, 700.f}, {0.5f, 0.5f}), {0.09f, 0.07f, 0.22f, 0.92f});
    AddText(*Menu, At(Centre, {0.f, -270.f}, {560.f, 80.f}, {0.5f, 0.5f}), "Paused", 60.f,
            ETextJustify::Center);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        // The rows are centred at -150, -58, 34 and 126, which leaves the space around 260 to
        // Resume and Quit.
        const float Y = -150.f + Index * 92.f;
        AddText(*Menu, At(Centre, {-250.f, Y}, {300.f, 60.f}, {0.f, 0.5f}), SwitchNames[Index], 34.f);
        Switches[Index] = AddButton(*Menu, At(Centre, {250.f, Y}, {150.f, 68.f}, {1.f, 0.5f}), "", OnColor);
        // The label is a text of its own, kept in SwitchTexts, because it changes between "On" and
        // "Off"; AddButton gets an empty label for that reason.
        SwitchTexts[Index] = AddText(*Switches[Index], Fill(), "", 30.f, ETextJustify::Center);
        Switches[Index]->OnClicked.AddWeakLambda(this, [this, Index] { Toggle(Index); });
    }
    // Fills in the empty labels and sets the colours; it touches all four switches, so it must
    // follow the loop.
    RefreshSwitches();
    ResumeButton = AddButton(*Menu, At(Centre, {-140.f, 260.f}, {250.f, 90.f}, {0.5f, 0.5f}), "Resume");
    ResumeButton->OnClicked.AddWeakLambda(this, [this] { SetMenuOpen(false); });
    QuitButton = AddButton(*Menu, At(Centre, {140.f, 260.f}, {250.f, 90.f}, {0.5f, 0.5f}), "Quit",
                           {0.62f, 0.24f, 0.3f, 0.95f});
    QuitButton->OnClicked.AddWeakLambda(this,
                                        [this]
                                        {
                                            if (IEngineLoopRequests* Loop = GetEngineLoop())
                                            {
                                                Loop->RequestQuit();
                                            }
                                        });
}

void UWBP_PauseMenu::RefreshSwitches()
{
    const USettingsSubsystem* Settings = GetSettingsSubsystem(this);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        // Without the service a switch reads "On" but is disabled.
        const bool bOn = Settings == nullptr || IsSwitchOn(*Settings, Index);
        Switches[Index]->SetIsEnabled(Settings != nullptr);
        Switches[Index]->SetStyle(ButtonStyle(bOn ? OnColor : OffColor));
        SwitchTexts[Index]->SetText(bOn ? "On" : "Off");
    }
}

void UWBP_PauseMenu::Toggle(int32 Index)
{
    if (USettingsSubsystem* Settings = GetSettingsSubsystem(this))
    {
        // The new value is the opposite of what the service holds now, not of what the button
        // shows.
        SetSwitch(*Settings, Index, !IsSwitchOn(*Settings, Index));
    }
    RefreshSwitches();
}

void UWBP_PauseMenu::SetMenuOpen(bool bOpen)
{
    // Asking for the state the menu is already in changes nothing. So a close request while the
    // menu is closed cannot resume a game that something else paused.
    if (bOpen == IsMenuOpen())
    {
        return;
    }
    // A game that is already paused has ended: its end screen is up, and the menu must not resume it.
    if (bOpen && UGameplayStatics::IsGamePaused(this))
    {
        return;
    }
    UGameplayStatics::SetGamePaused(this, bOpen);
    // Read again at each opening, so that settings changed since the last time show correctly.
    RefreshSwitches();
    Menu->SetVisibility(bOpen ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Collapsed);
    // The pause button gives way while the menu is open and comes back when it closes.
    PauseButton->SetVisibility(bOpen ? ESlateVisibility::Collapsed : ESlateVisibility::Visible);
}

void UWBP_PauseMenu::PressBackButton()
{
    // The controller calls this on every event of the back key (press, repeats, release) before its own
    // input takes the event in, so the key still reads as up only on the event that presses it.
    const APlayerController* Player = GetOwningPlayer();
    const UPlayerInput* Input = Player != nullptr ? Player->PlayerInput : nullptr;
    // While either key reads as held, the event is a repeat or a release and is dropped; holding
    // the key thus turns the menu once. Without a player or its input, no key reads as held and
    // each call turns the menu.
    if (Input != nullptr && (Input->IsPressed(EKeys::Escape) || Input->IsPressed(EKeys::Android_Back)))
    {
        return;
    }
    // Opening can still be refused by SetMenuOpen when the game is already paused.
    SetMenuOpen(!IsMenuOpen());
}
