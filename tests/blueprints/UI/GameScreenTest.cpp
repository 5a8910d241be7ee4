/*
 * Starts the project's own level on a headless backend and checks the game screen by what its
 * widgets show and what a click on them does. A test finds a widget by its class among the root
 * widget's children, then either calls the interface functions the rules call or queues pointer
 * events where the widget was last drawn. Queued events are handled in Engine->Tick(), and a click
 * needs a position from an earlier frame, so a widget that has just appeared needs a tick before
 * it is clicked. The world and its widgets are replaced when the level restarts or the engine is
 * started again, so pointers to them must be looked up afresh after either.
 */
#include "backend/HeadlessBackend.h"
#include "blueprints/UI/WBP_BoardFrame.h"
#include "blueprints/UI/WBP_Boosters.h"
#include "blueprints/UI/WBP_Combo.h"
#include "blueprints/UI/WBP_Countdown.h"
#include "blueprints/UI/WBP_EndGame.h"
#include "blueprints/UI/WBP_PauseMenu.h"
#include "blueprints/UI/WBP_Root.h"
#include "blueprints/UI/WBP_Score.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/board/ScreenSpace.h"
#include "game/data/BoosterUINotifier.h"
#include "game/data/Figure.h"
#include "game/data/FigureData.h"
#include "game/rules/BoosterComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/ScoreComponent.h"
#include "game/scene/Game.h"
#include "game/services/SaveGameSubsystem.h"
#include "game/services/SaveKeys.h"
#include "game/services/SettingsSubsystem.h"
#include "game/services/UISubsystem.h"
#include "game/services/UISystem.h"
#include "game/services/VantorSaveGame.h"
#include "runtime/Engine.h"
#include "support/ScopedSaveFolder.h"
#include "ui/ViewportWidgets.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// The project's own level, as the program plays it, one frame drawn.
class GameScreenTest : public testing::Test
{
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { Engine->Stop(); }

    // Kept apart from SetUp so that a test can stop the engine and start a second one in the same
    // save folder. Assigning Engine frees the former one, so worlds and widgets found before this
    // call must not be used after it.
    void StartEngine()
    {
        const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
        auto Owned = std::make_unique<FHeadlessBackend>(1.f / 64.f);
        // The engine takes the backend over on the next line, and the tests still need it to queue
        // events. This pointer owns nothing and is good for as long as that engine lives.
        Headless = Owned.get();
        Engine = std::make_unique<FEngine>(std::move(Owned),
                                           FEngineSetup{Project / "content", Project / "config"});
        ASSERT_TRUE(Engine->Start()) << Log.Joined();
        // Click() and the geometry checks read where a widget was last drawn, so they need one
        // frame behind them.
        Engine->Tick();
    }

    // Asked of the engine on each call and not stored, because playing again puts another world in
    // its place.
    UWorld* World() const { return Engine->GetWorld(); }
    // Null when the level has no game actor or that actor has no UI system, which Find() passes on
    // as a null widget.
    UUserWidget* RootWidget() const
    {
        AGame* Game = nullptr;
        World()->ForEachActor<AGame>([&](AGame* Found) { Game = Found; });
        return Game != nullptr && Game->GetUISystem() != nullptr ? Game->GetUISystem()->GetRootWidget()
                                                                 : nullptr;
    }
    // The root widget's child of class T.
    template <class T> T* Find() const
    {
        // The inner GetRootWidget() is the panel at the top of the root widget's own tree. Only
        // its direct children are searched and the first of class T is returned; without a root
        // the list is empty and the answer is null.
        UUserWidget* Root = RootWidget();
        for (UWidget* Child :
             Root != nullptr ? Root->GetRootWidget()->GetChildren() : std::vector<UWidget*>())
        {
            if (auto* Found = Cast<T>(Child))
            {
                return Found;
            }
        }
        return nullptr;
    }
    // Clicks at the centre of Widget as it was last drawn, and runs a frame.
    void Click(const UWidget& Widget)
    {
        const FWidgetGeometry& Geometry = Widget.GetCachedGeometry();
        FPlatformEvent Event;
        Event.Kind = FPlatformEvent::EKind::PointerDown;
        // A widget at (100, 40) of size (60, 20) is clicked at (130, 50). The release keeps this
        // position, and both events are queued before the one tick, so the press and the release
        // fall on the same spot.
        Event.Position = Geometry.Position + Geometry.Size / 2.f;
        Headless->QueueEvent(Event);
        Event.Kind = FPlatformEvent::EKind::PointerUp;
        Headless->QueueEvent(Event);
        Engine->Tick();
    }

    // Declared before Engine and so destroyed after it: whatever the engine saves while it starts,
    // runs or shuts down happens within this folder's lifetime.
    FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    FHeadlessBackend* Headless = nullptr;
    std::unique_ptr<FEngine> Engine;
};
} // namespace

TEST_F(GameScreenTest, TheRootWidgetsChildrenRegisterWhileItIsMade)
{
    UUserWidget* Root = RootWidget();
    ASSERT_NE(Root, nullptr);
    EXPECT_TRUE(Root->IsA<UWBP_Root>());
    EXPECT_TRUE(Root->IsInViewport());
    // Interface is passed for its type alone. Comparing whole lists checks two things at once:
    // that exactly one widget is registered for the interface, and that it is the one in the root
    // widget's tree. A widget missing from the tree gives a null entry, which does not match a
    // registered one.
    const auto Only = [this](auto Interface, UWidget* Expected)
    {
        const std::vector<UUserWidget*> Widgets = UUISubsystem::GetWidgets<decltype(Interface)>(World());
        EXPECT_EQ(Widgets, std::vector<UUserWidget*>{static_cast<UUserWidget*>(Expected)});
    };
    Only(UScoreComponentUI(), Find<UWBP_Score>());
    Only(UComboComponentUI(), Find<UWBP_Combo>());
    Only(UFlowTimerComponentUI(), Find<UWBP_Countdown>());
    Only(UBoosterComponentUI(), Find<UWBP_Boosters>());
    Only(UEndGameUI(), Find<UWBP_EndGame>());
    Only(UTilemapUI(), Find<UWBP_BoardFrame>());
    Only(USystemInputReact(), Find<UWBP_PauseMenu>());

    // A second screen's widgets are listed as soon as it is made, before anything else runs.
    auto* Second = CreateWidget<UWBP_Root>(World()->GetFirstPlayerController());
    ASSERT_NE(Second, nullptr);
    // The first screen's score widget and the second's. No tick has run in between and the second
    // screen is not in the viewport, so being made is enough to be listed.
    EXPECT_EQ(UUISubsystem::GetWidgets<UScoreComponentUI>(World()).size(), 2u);
    EXPECT_FALSE(Second->IsInViewport());
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(GameScreenTest, WidgetsShowTheirDefaultsUntilTheRulesSendTheirValues)
{
    UWBP_Score* Score = Find<UWBP_Score>();
    UWBP_Countdown* Countdown = Find<UWBP_Countdown>();
    UWBP_Combo* Combo = Find<UWBP_Combo>();
    UWBP_Boosters* Boosters = Find<UWBP_Boosters>();
    UWBP_BoardFrame* Frame = Find<UWBP_BoardFrame>();
    ASSERT_TRUE(Score && Countdown && Combo && Boosters && Frame);
    EXPECT_EQ(Score->GetScoreText(), "0");
    EXPECT_EQ(Score->GetBestText(), "0");
    // Index 0 is the highest threshold and index 2 the lowest, the same order in which
    // InitScoreTargetResults takes its three values below.
    EXPECT_EQ(Score->GetThreshold(0), 40000);
    EXPECT_EQ(Score->GetThreshold(2), 20000);
    EXPECT_EQ(Countdown->GetTimeText(), "1:30") << "the level's TimerSeconds";
    EXPECT_EQ(Combo->GetComboText(), "x0");
    EXPECT_EQ(Boosters->GetCountText(0), "x3") << "the hammer's NumDefault";
    EXPECT_EQ(Boosters->GetCountText(1), "x2");
    // The tile map told the frame where the board is: the centre of the screen.
    EXPECT_EQ(Frame->GetFrame()->GetVisibility(), ESlateVisibility::HitTestInvisible);
    const FWidgetGeometry& Placed = Frame->GetFrame()->GetCachedGeometry();
    // The frame's centre is its position plus half its size, and 960 and 540 are half of 1920 and
    // 1080. One pixel is allowed for rounding.
    EXPECT_NEAR(Placed.Position.X + Placed.Size.X / 2.f, 960.f, 1.f);
    EXPECT_NEAR(Placed.Position.Y + Placed.Size.Y / 2.f, 540.f, 1.f);

    // What the rules send at the start of a match and later replaces the defaults.
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UScoreComponentUI>(World()))
    {
        UScoreComponentUI::Execute_InitScore(Widget, 0);
        UScoreComponentUI::Execute_InitScoreTargetResults(Widget, 3000, 2000, 1000);
        UScoreComponentUI::Execute_SetScoreBestResult(Widget, 12345);
        // The first number is the total to show. With targets 3000, 2000 and 1000, a total of 2500
        // reaches the one at index 1 and misses the one at index 0, which the medal checks below
        // rely on.
        UScoreComponentUI::Execute_SetScore(Widget, 2500, 500, {}, EScoreChangeContext::Combo);
    }
    EXPECT_EQ(Score->GetScoreText(), "2,500");
    EXPECT_EQ(Score->GetBestText(), "12,345");
    EXPECT_TRUE(Score->IsMedalLit(1));
    EXPECT_FALSE(Score->IsMedalLit(0));
    UFlowTimerComponentUI::Execute_SetTime(Countdown, 9.25f);
    // A started second counts as a whole one, so 9.25 shows as ten seconds. A time below zero is
    // held at 0:00.
    EXPECT_EQ(Countdown->GetTimeText(), "0:10");
    UFlowTimerComponentUI::Execute_SetTime(Countdown, -1.f);
    EXPECT_EQ(Countdown->GetTimeText(), "0:00");
    UComboComponentUI::Execute_SetCombo(Combo, 3, 5);
    EXPECT_EQ(Combo->GetComboText(), "x3");

    // A booster click goes to the rule through the notifier it handed over.
    auto* Notifier = NewObject<UBoosterUINotifier>(World());
    std::vector<int32> Clicked;
    // Clicked is a local held by reference, so the notifier must not fire once this test body has
    // returned.
    Notifier->BoosterClicked.AddLambda([&](int32 Id) { Clicked.push_back(Id); });
    UBoosterComponentUI::Execute_InitUINotifier(Boosters, Notifier);
    UBoosterComponentUI::Execute_InitBooster(Boosters, 1, 4);
    EXPECT_EQ(Boosters->GetCountText(1), "x4");
    Click(*Boosters->GetBoosterButton(1));
    EXPECT_EQ(Clicked, std::vector<int32>{1});
    UBoosterComponentUI::Execute_NotifyBoosterUsed(Boosters, 1, 0);
    EXPECT_EQ(Boosters->GetCountText(1), "x0");
    // A count of zero disables the button, so the second click lands on the same place and adds
    // nothing to the list.
    EXPECT_FALSE(Boosters->GetBoosterButton(1)->GetIsEnabled());
    Click(*Boosters->GetBoosterButton(1));
    EXPECT_EQ(Clicked, std::vector<int32>{1}) << "a spent booster clicks no more";
}

// The level's hammer, picked on the panel and spent on the board: the panel shows the use gone and the
// figure under the pointer leaves the board for the hammer's points.
TEST_F(GameScreenTest, TheHammerPickedOnThePanelIsSpentOnTheBoard)
{
    UWBP_Boosters* Boosters = Find<UWBP_Boosters>();
    ASSERT_NE(Boosters, nullptr);
    // No notifier is put in the way here, so the click reaches the level's own booster rule, and
    // the checks below see its effect.
    Click(*Boosters->GetBoosterButton(0));
    AGame* Game = nullptr;
    World()->ForEachActor<AGame>([&](AGame* Found) { Game = Found; });
    // The selected booster and the score are read from the match flow itself, so the game's flow
    // has to be of this class.
    const auto* Flow = dynamic_cast<const FFlow_Match*>(Game->GetFlow());
    ASSERT_NE(Flow, nullptr);
    // The selection must be in place before the board is pressed, since it is what turns that
    // press into a use of the hammer.
    ASSERT_NE(Flow->BoosterComponent->SelectedBooster, nullptr);

    // A gem: an explode figure would blow up its neighbours too.
    AFigure* Target = FFigureGrid::GetFigureAt({3, 3}, Game->GetFigureGrid()->Figures);
    // Moves along column 3 past figures whose data lies under /Bomb/: with one at {3, 3} the next
    // tried is {3, 4}. The score check below expects the points of a single figure.
    for (int32 Row = 4; Target->GetData()->GetPathName().find("/Bomb/") != std::string::npos; ++Row)
    {
        Target = FFigureGrid::GetFigureAt({3, Row}, Game->GetFigureGrid()->Figures);
    }
    const FScreenRect Rect = GetActorScreenRect(Target, {});
    FPlatformEvent Event;
    Event.Position = (Rect.Min + Rect.Max) / 2.f;
    for (const FPlatformEvent::EKind Kind :
         {FPlatformEvent::EKind::PointerDown, FPlatformEvent::EKind::PointerUp})
    {
        Event.Kind = Kind;
        Headless->QueueEvent(Event);
    }
    Engine->Tick();
    // Read after a single frame, while the figure is still on its way out.
    EXPECT_TRUE(Target->GetDestroying());
    EXPECT_EQ(Flow->ScoreComponent->CurrentScore, 150);
    EXPECT_EQ(Boosters->GetCountText(0), "x2");
    EXPECT_EQ(Flow->BoosterComponent->SelectedBooster, nullptr);
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

TEST_F(GameScreenTest, TheEndScreenWaitsForTheResultAndPlaysAgain)
{
    UWBP_EndGame* End = Find<UWBP_EndGame>();
    ASSERT_NE(End, nullptr);
    EXPECT_EQ(End->GetVisibility(), ESlateVisibility::Collapsed);
    // FinishGame is sent straight to the widgets here without the match ending, so the test sets
    // the pause itself.
    UGameplayStatics::SetGamePaused(World(), true);
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UEndGameUI>(World()))
    {
        UEndGameUI::Execute_FinishGame(Widget, 1, 41000);
    }
    EXPECT_TRUE(End->IsVisible());
    EXPECT_EQ(End->GetTitleText(), "Gold medal!");
    EXPECT_EQ(End->GetScoreText(), "Score 41,000");
    // The end screen was collapsed until now, so it needs a frame to be laid out before its button
    // can be clicked.
    Engine->Tick();

    // The back key does not open the pause menu over an ended game, so nothing resumes it.
    UWBP_PauseMenu* Pause = Find<UWBP_PauseMenu>();
    USystemInputReact::Execute_PressBackButton(Pause);
    EXPECT_FALSE(Pause->IsMenuOpen());
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(World()));

    // A weak pointer tells that the old world is gone even if the new one were to lie at the same
    // address. End and Pause belong to the old world and are not used after the click.
    const TWeakObjectPtr<UWorld> Ended(World());
    Click(*End->GetPlayAgainButton());
    EXPECT_FALSE(Ended.IsValid()) << "the level started again";
    ASSERT_NE(World(), nullptr);
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(World()));
    ASSERT_NE(Find<UWBP_EndGame>(), nullptr);
    EXPECT_FALSE(Find<UWBP_EndGame>()->IsVisible());

    Click(*Find<UWBP_PauseMenu>()->GetPauseButton());
    Click(*Find<UWBP_PauseMenu>()->GetResumeButton());
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UEndGameUI>(World()))
    {
        UEndGameUI::Execute_FinishGame(Widget, 0, 0);
    }
    Engine->Tick();
    // Quitting is a request the engine records; TearDown still stops it.
    Click(*Find<UWBP_EndGame>()->GetQuitButton());
    EXPECT_TRUE(Engine->IsQuitRequested());
}

TEST_F(GameScreenTest, ThePauseMenuTurnsOncePerPressOfTheBackKeyAndWorksTheFourSwitches)
{
    UWBP_PauseMenu* Pause = Find<UWBP_PauseMenu>();
    ASSERT_NE(Pause, nullptr);
    APlayerController* Player = World()->GetFirstPlayerController();
    // Goes straight to the player controller and not through the backend's queue, so the menu
    // answers within the call and needs no tick.
    const auto Key = [Player](const FKey& BackKey, EInputEvent Event)
    { Player->InputKey(BackKey, Event, 1.f, false); };
    Key(EKeys::Escape, IE_Pressed);
    EXPECT_TRUE(Pause->IsMenuOpen());
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(World()));
    // The repeats of a held key and its release are the same press.
    for (int32 Frame = 0; Frame < 20; ++Frame)
    {
        Engine->Tick();
        Key(EKeys::Escape, IE_Repeat);
    }
    Key(EKeys::Escape, IE_Released);
    EXPECT_TRUE(Pause->IsMenuOpen());
    // A second press, however soon, closes it; the phone's back key works the same way.
    Key(EKeys::Escape, IE_Pressed);
    Key(EKeys::Escape, IE_Released);
    EXPECT_FALSE(Pause->IsMenuOpen());
    Key(EKeys::Android_Back, IE_Pressed);
    Key(EKeys::Android_Back, IE_Released);
    EXPECT_TRUE(Pause->IsMenuOpen());
    Key(EKeys::Android_Back, IE_Pressed);
    Key(EKeys::Android_Back, IE_Released);
    EXPECT_FALSE(Pause->IsMenuOpen());
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(World()));

    // The button opens it as well, once a frame has shown it again.
    Engine->Tick();
    Click(*Pause->GetPauseButton());
    EXPECT_TRUE(Pause->IsMenuOpen());

    // The four switches are the settings service's.
    USettingsSubsystem* Settings = GetSettingsSubsystem(World());
    ASSERT_NE(Settings, nullptr);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Pause->GetSwitchText(Index), "On") << Index;
    }
    Engine->Tick();
    Click(*Pause->GetSwitchButton(0));
    Click(*Pause->GetSwitchButton(3));
    // Switches 0 and 3 were pressed and 1 and 2 were not, so a button wired to the wrong setting
    // would show up here.
    EXPECT_FALSE(Settings->IsMusicEnabled());
    EXPECT_TRUE(Settings->IsSoundEnabled());
    EXPECT_TRUE(Settings->IsVibrationEnabled());
    EXPECT_FALSE(Settings->IsCameraShakeEnabled());
    EXPECT_EQ(Pause->GetSwitchText(0), "Off");
    EXPECT_EQ(Pause->GetSwitchText(1), "On");
    EXPECT_EQ(Pause->GetSwitchText(3), "Off");
    Click(*Pause->GetSwitchButton(0));
    EXPECT_TRUE(Settings->IsMusicEnabled());
    Click(*Pause->GetResumeButton());
    EXPECT_FALSE(Pause->IsMenuOpen());
    EXPECT_FALSE(UGameplayStatics::IsGamePaused(World()));
}

TEST_F(GameScreenTest, TheBestScoreComesFromTheSaveFromTheStart)
{
    EXPECT_EQ(Find<UWBP_Score>()->GetBestText(), "0") << "nothing saved yet";
    USaveGameSubsystem* Save = GetSaveGameSubsystem(World());
    ASSERT_NE(Save, nullptr);
    Save->SaveInt(BestScoreSaveKey, 25600);
    // The first engine is stopped before the second starts, and both use the fixture's save
    // folder, so the value can reach the new score widget only through the save.
    Engine->Stop();
    StartEngine();
    EXPECT_EQ(Find<UWBP_Score>()->GetBestText(), "25,600");
}
