#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "game/board/FigureGrid.h"
#include "game/module/WorldStateReport.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/FlowTicker.h"
#include "game/rules/Flow_Match.h"
#include "game/scene/Game.h"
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

    // The default board: 8 x 8 playable cells in a blocked ring, centred on the world origin.
    const FJson State = DescribeWorldState(*Engine.GetWorld());
    const FJson& Board = State["board"];
    ASSERT_TRUE(Board.is_object()) << State.dump(2);
    EXPECT_EQ(Board["size"], FJson({9, 9}));
    EXPECT_EQ(Board["cells"].size(), 100u);
    int32 Free = 0;
    for (const FJson& Cell : Board["cells"])
    {
        const bool bPlayable =
            Cell["cell"][0] >= 0 && Cell["cell"][0] < 8 && Cell["cell"][1] >= 0 && Cell["cell"][1] < 8;
        EXPECT_EQ(Cell["state"], bPlayable ? "Free" : "Blocked") << Cell.dump();
        Free += bPlayable;
        if (Cell["cell"] == FJson({0, 0}))
        {
            EXPECT_EQ(Cell["location"], FJson({-448.0, 2000.0, 448.0}));
        }
    }
    EXPECT_EQ(Free, 64);

    // The rules wait for the first move: nothing selected, nothing moves, no points and no combo yet.
    EXPECT_EQ(State["score"]["current"], 0) << State["score"].dump();
    EXPECT_TRUE(State["score"]["best"].is_number_integer());
    EXPECT_EQ(State["combo"], FJson({{"current", 0}, {"accumulated", 0}, {"countdown", 1}}));
    EXPECT_TRUE(State["selected"].is_null());
    EXPECT_EQ(State["busy"], false);
    // The panel's hammer and crystal, with their uses, neither picked yet.
    EXPECT_EQ(State["boosters"], FJson::parse(R"([{"id": 0, "left": 3, "unlimited": false, "selected": false},
                                                  {"id": 1, "left": 2, "unlimited": false, "selected": false}])"));
    Engine.Stop();
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}

// The game actor makes the level's match flow from the game data, starts it on the built board and ends
// it with itself.
TEST(ProjectContent, TheDefaultLevelRunsItsMatchFlowUntilItStops)
{
    FLogCapture Log;
    const std::filesystem::path Project(PELLMAR_SOURCE_DIR);
    FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), {Project / "content", Project / "config"});
    ASSERT_TRUE(Engine.Start()) << Log.Joined();
    Engine.Tick();
    AGame* Game = nullptr;
    Engine.GetWorld()->ForEachActor<AGame>([&](AGame* Found) { Game = Found; });
    ASSERT_NE(Game, nullptr);
    const auto* Flow = dynamic_cast<const FFlow_Match*>(Game->GetFlow());
    ASSERT_NE(Flow, nullptr);
    EXPECT_EQ(Flow->Components.size(), 13u);
    EXPECT_EQ(Flow->FigureGrid, Game->GetFigureGrid());
    EXPECT_EQ(Game->GetFigureGrid()->Figures.Num(), 64) << "the flow filled the board";
    ASSERT_NE(Flow->Ticker, nullptr);
    EXPECT_TRUE(Flow->Ticker->bEnabled);
    EXPECT_EQ(&FComponentRegistry::Get(), Flow->Registry.get());
    Engine.Stop();
    EXPECT_TRUE(FComponentRegistry::Get().MatchComponent.expired()) << "the flow went with its game actor";
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();
}
