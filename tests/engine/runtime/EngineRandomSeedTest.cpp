/*
 * Checks that starting the engine seeds the C random generator, either with the seed from its
 * setup or with a fresh one, and that the seed used can be read back. Both tests replay a seed
 * through std::srand() and compare draws, which works because FMath::Rand() and std::rand() share
 * one sequence.
 */
#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "core/Math.h"
#include "runtime/Engine.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
// A project whose level holds nothing that draws at random, so every draw after the start is the test's.
class FEmptyProject
{
public:
    FEmptyProject()
    {
        Folder.Write("content/Maps/Start.json", R"({"Class": "/Script/Engine.World", "Actors": []})");
        Folder.Write("config/DefaultEngine.ini",
                     "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Start\n");
    }
    FEngineSetup Setup(std::optional<uint32> Seed) const
    {
        return {Folder.Path() / "content", Folder.Path() / "config", Seed};
    }

private:
    FTempFolder Folder;
};
} // namespace

TEST(EngineRandomSeed, SeedsRandOnceAsItStarts)
{
    const FEmptyProject Project;
    // 0 must count as a given seed and not as a missing one; 4294967295 is the largest uint32 and
    // must come back and be logged unchanged.
    for (const uint32 Seed : {0u, 7u, 4294967295u})
    {
        SCOPED_TRACE(Seed);
        std::srand(Seed);
        const int32 First = std::rand();
        const int32 Second = std::rand();
        // Elsewhere in the sequences, so that only the engine's seeding can bring First back.
        std::srand(Seed ^ 0x5A5A5A5Au);
        FLogCapture Log;
        FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), Project.Setup(Seed));
        ASSERT_TRUE(Engine.Start()) << Log.Joined();
        EXPECT_EQ(FMath::GetRandSeed(), Seed);
        EXPECT_EQ(FMath::Rand(), First);
        EXPECT_TRUE(Log.Contains("random seed " + std::to_string(Seed))) << Log.Joined();
        // The tick carries out the reload. Seeding again there would make the next draw First
        // instead of Second.
        Engine.RequestReloadLevel();
        Engine.Tick();
        EXPECT_EQ(FMath::Rand(), Second) << "playing the level again goes on with the same draws";
        Engine.Stop();
    }
}

TEST(EngineRandomSeed, TakesANewSeedFromTheClockForEachStart)
{
    const FEmptyProject Project;
    std::optional<uint32> Seeds[2];
    for (std::optional<uint32>& Seed : Seeds)
    {
        FEngine Engine(std::make_unique<FHeadlessBackend>(1.f / 64.f), Project.Setup(std::nullopt));
        ASSERT_TRUE(Engine.Start());
        Seed = FMath::GetRandSeed();
        ASSERT_TRUE(Seed);
        // This has to be the first draw after the start, since it is compared with the first one
        // after srand().
        const int32 Drawn = FMath::Rand();
        std::srand(*Seed);
        EXPECT_EQ(std::rand(), Drawn) << "the recorded seed is the one rand() was given";
        Engine.Stop();
    }
    EXPECT_NE(Seeds[0], Seeds[1]);
}
