#include "app/PellmarRun.h"
#include "core/Json.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
// The world state that one headless launch of a few frames writes, with these extra arguments.
FJson LaunchState(const FTempFolder& Folder, const std::string& Name, std::vector<std::string> Arguments)
{
    const std::filesystem::path StateFile = Folder.Path() / (Name + ".json");
    Arguments.insert(Arguments.begin(),
                     {"--headless", "--frames", "4", "--dt", "0.015625", "--state", StateFile.string()});
    const FPellmarRun Run = RunPellmar(Arguments);
    EXPECT_EQ(Run.ExitCode, 0) << Run.Errors;
    std::ifstream In(StateFile);
    return FJson::parse(In, nullptr, false);
}
} // namespace

// Every launch plays a new game unless --seed fixes one, and the state names the seed so that any run can
// be played again.
TEST(SeedRun, LaunchesDifferWithoutASeedAndAgreeWithOne)
{
    const FTempFolder Folder;
    const FJson First = LaunchState(Folder, "first", {});
    const FJson Second = LaunchState(Folder, "second", {});
    ASSERT_TRUE(First["seed"].is_number_unsigned()) << First.dump();
    ASSERT_TRUE(Second["seed"].is_number_unsigned()) << Second.dump();
    EXPECT_NE(First["seed"], Second["seed"]) << "two launches in quick succession";

    const std::string Replayed = First["seed"].dump();
    const FJson Replay = LaunchState(Folder, "replay", {"--seed", Replayed});
    const FJson Again = LaunchState(Folder, "again", {"--seed", Replayed});
    EXPECT_EQ(Replay["seed"], First["seed"]);
    EXPECT_EQ(Replay, Again) << "the same seed plays the same game";
    EXPECT_EQ(Replay, First) << "a seed from the state plays that run again";
}
