/*
 * Builds FUISystem four times, each time without something it needs for a root widget, and checks
 * that none appears, that a painted frame stays empty and that nothing is logged.
 */
#include "game/services/UISystem.h"
#include "core/Log.h"
#include "ui/ViewportWidgets.h"
#include "world/World.h"

#include <gtest/gtest.h>

TEST(UISystem, WithoutDataPlayerOrClassTheGameRunsWithoutARootWidget)
{
    UWorld* World = NewObject<UWorld>();
    World->InitializeSubsystems();
    auto* Owner = World->SpawnActor<AActor>();
    auto* UnsetClass = NewObject<UUISystemData>();
    FLogCapture Log;

    // Same arguments as NoClass below: what sets this case apart is that it runs before
    // SetupGameMode.
    FUISystem NoPlayer(UnsetClass, Owner);
    NoPlayer.CreateRootWidget();
    EXPECT_EQ(NoPlayer.GetRootWidget(), nullptr);

    World->SetupGameMode(nullptr);
    FUISystem NoData(nullptr, Owner);
    NoData.CreateRootWidget();
    EXPECT_EQ(NoData.GetRootWidget(), nullptr);
    FUISystem NoClass(UnsetClass, Owner);
    NoClass.CreateRootWidget();
    EXPECT_EQ(NoClass.GetRootWidget(), nullptr);
    FUISystem NoOwner(UnsetClass, nullptr);
    NoOwner.CreateRootWidget();
    EXPECT_EQ(NoOwner.GetRootWidget(), nullptr);

    FFrameDescription Frame;
    Frame.ViewportSize = {1920, 1080};
    World->GetSubsystem<UViewportWidgets>()->Paint(Frame);
    // The four systems are still in scope, so this one paint covers them together.
    EXPECT_TRUE(Frame.Widgets.empty());
    EXPECT_TRUE(Log.Joined().empty()) << "nothing is reported: " << Log.Joined();

    UnsetClass->MarkPendingKill();
    World->CleanupWorld();
    World->MarkPendingKill();
    CollectGarbage();
}
