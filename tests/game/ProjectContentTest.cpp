#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/framework/Game.h"
#include "runtime/Engine.h"
#include "world/World.h"

#include <gtest/gtest.h>

// The project's own level, as `pellmar --headless` plays it: it must start, run and stop without a
// single warning, so a mistake in content shows up here before a player sees it.
TEST(ProjectContent, TheDefaultLevelStartsAndRunsCleanly)
{
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    for (int Frame = 0; Frame < 8; ++Frame)
    {
        Engine.Tick();
    }
    AGame* Game = nullptr;
    Engine.GetWorld()->ForEachActor<AGame>([&](AGame* Found) { Game = Found; });
    ASSERT_NE(Game, nullptr);
    EXPECT_NE(Game->GetData(), nullptr);
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
