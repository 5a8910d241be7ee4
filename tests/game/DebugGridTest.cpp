/*
 * Runs the project's engine headless, rebuilds its board and checks the debug strings that a
 * console command adds and removes. The log capture is made before the engine and read after Stop,
 * so errors at startup and shutdown count too.
 */
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/board/TilemapGrid.h"
#include "game/scene/Game.h"
#include "runtime/Engine.h"
#include "world/DebugStrings.h"
#include "world/World.h"

#include <gtest/gtest.h>

// The project's level with the debug grid switched from the console: the board labels each cell once,
// also after it was built a second time.
TEST(ProjectContent, TheDebugGridLabelsTheBoardOnce)
{
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    AGame* Game = nullptr;
    Engine.GetWorld()->ForEachActor<AGame>([&](AGame* Found) { Game = Found; });
    ASSERT_NE(Game, nullptr);
    ASSERT_NE(Game->GetTilemapGrid(), nullptr);
    Game->GetTilemapGrid()->Build();
    const UDebugStrings* Strings = Engine.GetWorld()->GetSubsystem<UDebugStrings>();
    ASSERT_NE(Strings, nullptr);
    EXPECT_TRUE(Strings->GetStrings().empty());

    EXPECT_TRUE(Engine.ExecuteConsoleCommand("vt.debuggrid 1"));
    // One string per cell: labels left over from the first build would make this number larger.
    EXPECT_EQ(Strings->GetStrings().size(), Game->GetTilemapGrid()->GetCells().Num());
    // The first cell is a corner of the ring around the playable cells, which start at 0, 0.
    EXPECT_EQ(Strings->GetStrings().front().Text, "X=-1 Y=-1");
    EXPECT_TRUE(Engine.ExecuteConsoleCommand("vt.debuggrid off"));
    EXPECT_TRUE(Strings->GetStrings().empty());
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
