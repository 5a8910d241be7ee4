#include "game/rules/QuestComponent.h"

#include "core/Format.h"
#include "game/data/FigureSetData.h"
#include "game/data/GameData.h"
#include "game/data/QuestSetCheck.h"
#include "game/data/QuestSetData.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/QuestListener.h"
#include "game/rules/QuestObjective.h"
#include "game/support/BoardFixture.h"

namespace
{
// Objectives by name: what the quest assets of the suite are made of.
const char* const Objectives[][2] = {
    {"Match3R", R"({"Class": "/Script/Vantor.QuestObjectiveData_MatchNFigures",
        "Properties": {"MatchData": "/Game/Data/DA_KindR", "Num": 3}})"},
    {"Match2R", R"({"Class": "/Script/Vantor.QuestObjectiveData_MatchNFigures",
        "Properties": {"MatchData": "/Game/Data/DA_KindR", "Num": 2}})"},
    {"Match0R", R"({"Class": "/Script/Vantor.QuestObjectiveData_MatchNFigures",
        "Properties": {"MatchData": "/Game/Data/DA_KindR", "Num": 0}})"},
    {"MatchBomb", R"({"Class": "/Script/Vantor.QuestObjectiveData_MatchNFigures",
        "Properties": {"MatchData": "/Game/Data/DA_KindBomb", "Num": 3}})"},
    {"Timer", R"({"Class": "/Script/Vantor.QuestObjectiveData_TimerFinished"})"},
};

// Quests by name, each a list of objective names.
const std::pair<const char*, std::vector<std::string>> Quests[] = {
    {"A", {"Match3R"}},       {"B", {"Match3R"}},       {"MatchAndTimer", {"Match2R", "Timer"}},
    {"Countdown", {"Timer"}}, {"Nothing", {"Match0R"}}, {"NoObjectives", {}},
    {"Bombs", {"MatchBomb"}},
};

// Quest sets by name: one quest, or a sequence of several.
const std::pair<const char*, std::vector<std::string>> Sets[] = {
    {"AThenB", {"A", "B"}},
    {"MatchAndTimer", {"MatchAndTimer"}},
    {"TwoCountdowns", {"Countdown", "Countdown"}},
    {"AThenCountdown", {"A", "Countdown"}},
    {"OnlyA", {"A"}},
    {"Nothing", {"Nothing"}},
    {"NoObjectives", {"NoObjectives"}},
    {"Countdown", {"Countdown"}},
    {"Bombs", {"Bombs"}},
};

std::string Join(const std::vector<std::string>& Names, const char* Folder)
{
    std::string Result;
    for (const std::string& Name : Names)
    {
        Result += Format("{}\"/Game/Data/{}/{}\"", Result.empty() ? "" : ", ", Folder, Name);
    }
    return Result;
}

class QuestComponentTest : public FBoardTest
{
protected:
    void WriteContent() override
    {
        WriteInertRefills();
        for (const auto& [Name, Json] : Objectives)
        {
            Content.Write(Format("Data/Objectives/{}.json", Name), Json);
        }
        for (const auto& [Name, Entries] : Quests)
        {
            Content.Write(
                Format("Data/Quests/{}.json", Name),
                std::string(R"({"Class": "/Script/Vantor.QuestData", "Properties": {"Objectives": [)") +
                    Join(Entries, "Objectives") + "]}}");
        }
        for (const auto& [Name, Entries] : Sets)
        {
            const std::string Type =
                Entries.size() == 1
                    ? R"({"Class": "/Script/Vantor.QuestSetType_Single", "Properties": {"Quest": )" +
                          Join(Entries, "Quests") + "}}"
                    : R"({"Class": "/Script/Vantor.QuestSetType_Sequence", "Properties": {"Quests": [)" +
                          Join(Entries, "Quests") + "]}}";
            Content.Write(Format("Data/Sets/{}.json", Name),
                          R"({"Class": "/Script/Vantor.QuestSetData", "Properties": {"QuestSet": )" + Type +
                              "}}");
            WriteFlowData(Format("Flows/{}", Name), {{"QuestSet", Format("/Game/Data/Sets/{}", Name)},
                                                     {"FlowTimerData", "/Game/Data/DA_OneSecond"},
                                                     {"GameOverData", "/Game/Data/DA_GameOver"}});
        }
        Content.Write("Data/DA_GameDataBombs.json", R"({"Class": "/Script/Vantor.GameData", "Properties": {
            "FlowData": "/Game/Data/Flows/Bombs", "FigureSetData": "/Game/Data/DA_Set"}})");
        Content.Write("Data/Sets/Empty.json", R"({"Class": "/Script/Vantor.QuestSetData"})");
        Content.Write("Data/DA_OneSecond.json", R"({"Class": "/Script/Vantor.FlowTimerComponentData",
            "Properties": {"TimerSeconds": 1}})");
    }

    void StartQuests(const std::string& Set) { StartFlow({"RRRRR", "GBGBG"}, "/Game/Data/Flows/" + Set); }
    FQuestComponent& QuestSet() const { return *Flow().QuestComponent; }
    bool IsEndPending() const { return Flow().GameOverComponent->bGameOverPending; }
    // A match check of the first Count figures of the top row, all of kind R.
    void Match(int32 Count)
    {
        std::vector<AFigure*> Figures;
        for (int32 X = 0; X < Count; ++X)
        {
            Figures.push_back(FigureAt({X, 0}));
        }
        Flow().MatchComponent->OnMatched.Broadcast(Figures, 0);
    }
    void LetTheCountdownRunOut() { Step(64); }
};
} // namespace

// In a sequence the next quest starts inside the match that completes the one before, and that match is
// not counted for it; the 2 figures beyond the 3 asked for are dropped, not carried over.
TEST_F(QuestComponentTest, TheMatchThatCompletesAQuestDoesNotCountForTheNext)
{
    StartQuests("AThenB");
    Match(5);
    ASSERT_EQ(QuestSet().GetCurrentQuestIndex(), 1);
    const FQuestObjective& Next = *QuestSet().GetCurrentQuest()->Objectives.at(0).Objective;
    EXPECT_EQ(Next.GetProgress(), 0);
    EXPECT_EQ(Next.GetTarget(), 3);
    EXPECT_FALSE(IsEndPending());
    Match(2);
    EXPECT_EQ(Next.GetProgress(), 2);
    Match(1);
    EXPECT_TRUE(QuestSet().IsSetComplete());
    EXPECT_TRUE(IsEndPending());
}

// A quest of a match and the countdown's end completes with the last of the two, whichever that is; a
// second completion of the first changes nothing.
TEST_F(QuestComponentTest, AQuestOfTwoObjectivesCompletesWithTheLastInEitherOrder)
{
    for (const bool bMatchFirst : {true, false})
    {
        SCOPED_TRACE(bMatchFirst ? "match first" : "countdown first");
        StartQuests("MatchAndTimer");
        if (bMatchFirst)
        {
            Match(2);
            Match(2);
        }
        else
        {
            LetTheCountdownRunOut();
        }
        EXPECT_FALSE(IsEndPending());
        if (bMatchFirst)
        {
            LetTheCountdownRunOut();
        }
        else
        {
            Match(1);
            EXPECT_FALSE(IsEndPending()) << "one of two figures";
            Match(1);
        }
        EXPECT_TRUE(IsEndPending());
        MatchFlow.reset();
    }
}

// A countdown objective of a later quest waits for an end from its own start on: one that came before, or
// the very end that completed the quest before it, does not count. Nor does the countdown's end count
// for a quest that does not wait for it.
TEST_F(QuestComponentTest, TheCountdownsEndCountsOnlyForTheQuestThatRunsAndWaitsForIt)
{
    for (const char* Set : {"TwoCountdowns", "AThenCountdown"})
    {
        SCOPED_TRACE(Set);
        StartQuests(Set);
        LetTheCountdownRunOut();
        Match(3);
        Step(3 * 64);
        EXPECT_EQ(QuestSet().GetCurrentQuestIndex(), 1);
        EXPECT_FALSE(IsEndPending());
        MatchFlow.reset();
    }
    StartQuests("OnlyA");
    LetTheCountdownRunOut();
    EXPECT_FALSE(IsEndPending());
}

// An objective that asks for no figures, or a quest without objectives, never completes.
TEST_F(QuestComponentTest, AQuestThatAsksForNothingNeverCompletes)
{
    for (const char* Set : {"Nothing", "NoObjectives"})
    {
        SCOPED_TRACE(Set);
        StartQuests(Set);
        Match(5);
        LetTheCountdownRunOut();
        EXPECT_FALSE(IsEndPending());
        MatchFlow.reset();
    }
}

// Loading the root data warns, naming the asset, about each way the level's quest set can never
// complete, and keeps the set as it is.
TEST_F(QuestComponentTest, LoadingWarnsAboutAQuestSetThatCanNeverComplete)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"Empty", "quest set /Game/Data/Sets/Empty.Empty holds no quest"},
        {"AThenCountdown", "quest /Game/Data/Quests/Countdown.Countdown waits for the countdown's end"},
        {"Bombs", "asks for /Game/Data/DA_KindBomb.DA_KindBomb, which is not in the level's figure set"},
        {"MatchAndTimer",
         "quest objective /Game/Data/Objectives/Match2R.Match2R shares its quest with the countdown's end"},
        {"Nothing", "asks for 0 figures: it never completes"},
        {"NoObjectives", "quest /Game/Data/Quests/NoObjectives.NoObjectives has no objectives"},
        {"Countdown", nullptr},
    };
    const auto* Figures = Assets->LoadObject<UFigureSetData>("/Game/Data/DA_Set");
    for (const auto& [Set, Warning] : Cases)
    {
        SCOPED_TRACE(Set);
        Log.Clear();
        WarnAboutQuestSetThatCannotComplete(
            *Assets->LoadObject<UQuestSetData>(Format("/Game/Data/Sets/{}", Set)), Figures);
        if (Warning != nullptr)
        {
            EXPECT_TRUE(Log.Contains(Warning)) << Log.Joined();
        }
        else
        {
            EXPECT_TRUE(Log.GetRecords().empty()) << Log.Joined();
        }
    }
}

// The check runs when the root data is read, with the figure set the level draws from.
TEST_F(QuestComponentTest, TheRootDataChecksTheQuestSetOfItsFlowWhenItIsRead)
{
    Log.Clear();
    ASSERT_NE(Assets->LoadObject<UGameData>("/Game/Data/DA_GameDataBombs"), nullptr);
    EXPECT_TRUE(Log.Contains("which is not in the level's figure set /Game/Data/DA_Set.DA_Set"))
        << Log.Joined();
}

// The objectives' bindings end with the quest set: a match and the countdown's end after it has gone
// reach nothing.
TEST_F(QuestComponentTest, TheObjectivesBindingsEndWithTheQuestSet)
{
    StartQuests("MatchAndTimer");
    Flow().QuestComponent.reset();
    Match(2);
    LetTheCountdownRunOut();
    EXPECT_FALSE(IsEndPending());
}
