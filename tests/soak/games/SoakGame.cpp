#include "SoakGame.h"

#include "GameInvariants.h"
#include "RandomPlayer.h"
#include "ScoreTally.h"
#include "SettleBound.h"

#include "backend/HeadlessBackend.h"
#include "core/Format.h"
#include "core/Log.h"
#include "game/board/TilemapGrid.h"
#include "game/module/WorldStateReport.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/Flow_Match.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/scene/Game.h"
#include "runtime/Engine.h"
#include "support/ScopedSaveFolder.h"
#include "world/World.h"

#include <cmath>

namespace
{
// Frames of the new level that "play again" starts, played and checked before the game counts as done.
constexpr int32 FramesAfterPlayAgain = 64;
// Log lines kept with a violation.
constexpr size_t LogLinesShown = 30;

AGame* FindGame(UWorld* World)
{
    AGame* Found = nullptr;
    if (World != nullptr)
    {
        World->ForEachActor<AGame>([&Found](AGame* Game) { Found = Found != nullptr ? Found : Game; });
    }
    return Found;
}

const FFlow_Match* MatchFlowOf(const AGame* Game)
{
    return Game != nullptr ? dynamic_cast<const FFlow_Match*>(Game->GetFlow()) : nullptr;
}

// The end screen is up: the game over has paused the world after its pause timer ran out.
bool IsEndScreenShown(const AGame* Game)
{
    const FFlow_Match* Flow = MatchFlowOf(Game);
    const FGameOverComponent* GameOver = Flow != nullptr ? Flow->GameOverComponent.get() : nullptr;
    return GameOver != nullptr && GameOver->bGameOverTriggered && !GameOver->PauseTimerHandle.IsActive() &&
           Game->GetWorld() != nullptr && Game->GetWorld()->IsPaused();
}

bool IsCountdownOver(const AGame* Game)
{
    const FFlow_Match* Flow = MatchFlowOf(Game);
    const FFlowTimerComponent* Timer = Flow != nullptr ? Flow->FlowTimerComponent.get() : nullptr;
    return Timer != nullptr && Timer->RemainingTime <= 0.f;
}

std::string LastLines(const FLogCapture& Log)
{
    const std::vector<FLogRecord>& Records = Log.GetRecords();
    std::string Lines;
    for (size_t Index = Records.size() > LogLinesShown ? Records.size() - LogLinesShown : 0;
         Index < Records.size(); ++Index)
    {
        Lines += Records[Index].Category + ": " + Records[Index].Message + "\n";
    }
    return Lines;
}

// One game, frame by frame.
class FSoakRun
{
public:
    FSoakRun(const FSoakSetup& InSetup, const std::filesystem::path& ContentDir,
             const std::filesystem::path& ConfigDir)
        : Setup(InSetup), Player(InSetup.Seed, InSetup.bPausesMidCascade)
    {
        auto Owned = std::make_unique<FHeadlessBackend>(Setup.FrameStep);
        Backend = Owned.get();
        Engine = std::make_unique<FEngine>(std::move(Owned), FEngineSetup{ContentDir, ConfigDir, Setup.Seed});
    }

    ~FSoakRun() { Engine->Stop(); }

    FSoakGameResult Play()
    {
        if (!Engine->Start() || !WatchLevel())
        {
            Fail("the game starts a match", "the level did not start with a match flow");
            return Result;
        }
        while (!Result.Violation && !IsDone())
        {
            const AGame* Game = FindGame(Engine->GetWorld());
            if (Game == nullptr)
            {
                Fail("a match is played", "the world has no game actor");
                break;
            }
            Player.Play(*Game, *Backend);
            Engine->Tick();
            ++Result.Frames;
            AfterFrame();
        }
        return Result;
    }

private:
    bool WatchLevel()
    {
        AGame* Game = FindGame(Engine->GetWorld());
        if (MatchFlowOf(Game) == nullptr || Game->GetTilemapGrid() == nullptr)
        {
            return false;
        }
        Watched = Game;
        Invariants.Watch(*Game, UScoreTally::Listen(*Engine->GetWorld()));
        Result.SettleBound = SettleBound(*MatchFlowOf(Game), *Game->GetTilemapGrid());
        TimeBound = CountdownSeconds(*MatchFlowOf(Game)) + Result.SettleBound;
        return true;
    }

    bool IsDone() const { return FramesOfNewLevel >= FramesAfterPlayAgain; }

    void AfterFrame()
    {
        if (Engine->IsQuitRequested())
        {
            Fail("the game runs until the player leaves it", "the game quit by itself");
            return;
        }
        AGame* Game = FindGame(Engine->GetWorld());
        if (Game != Watched.Get())
        {
            // "Play again" replaced the level, which it may only do from the end screen.
            if (!bEndScreenSeen || FramesOfNewLevel > 0)
            {
                Fail("the level starts anew only by \"play again\" on the end screen",
                     "the level was replaced during play");
                return;
            }
            if (!WatchLevel())
            {
                Fail("\"play again\" starts a match", "the new level has no match flow");
                return;
            }
            FramesOfNewLevel = 1;
        }
        else if (FramesOfNewLevel > 0)
        {
            ++FramesOfNewLevel;
        }
        FBrokenInvariant Broken;
        if (Invariants.FindBroken(Broken))
        {
            Fail(Broken.Invariant, Broken.Detail);
            return;
        }
        if (FramesOfNewLevel == 0)
        {
            CheckEnd(*Game);
        }
    }

    void CheckEnd(const AGame& Game)
    {
        const float Now = static_cast<float>(Game.GetWorld()->GetTimeSeconds());
        if (!bCountdownOver && IsCountdownOver(&Game))
        {
            bCountdownOver = true;
            CountdownEnd = Now;
        }
        if (!bEndScreenSeen && IsEndScreenShown(&Game))
        {
            bEndScreenSeen = true;
            Result.Settle = Now - CountdownEnd;
            const FScoreComponent* Score = MatchFlowOf(&Game)->ScoreComponent.get();
            Result.FinalScore = Score != nullptr ? Score->CurrentScore : 0;
        }
        // The world's time stands still while the game is paused, so the pauses the player takes are not
        // counted; a frame step of slack for the time the countdown's last second takes to fall due.
        if (!bEndScreenSeen && Now > TimeBound + Setup.FrameStep)
        {
            Fail("every game reaches its end screen within the countdown plus a bounded settle time",
                 Format("no end screen after {} s of play (countdown and settle bound: {} s)", Now,
                        TimeBound));
        }
        // The player's pauses and the end screen take frames without game time; a game that keeps this
        // up several times over its whole length is stuck (a menu that does not close, "play again" that
        // starts nothing).
        if (Result.Frames > static_cast<int64>(std::ceil(TimeBound / Setup.FrameStep)) * 4 + 20000)
        {
            Fail(bEndScreenSeen
                     ? "\"play again\" on the end screen starts the level anew"
                     : "every game reaches its end screen within the countdown plus a bounded settle time",
                 Format("{} frames played, {} s of game time", Result.Frames, Now));
        }
    }

    void Fail(std::string Invariant, std::string Detail)
    {
        UWorld* World = Engine->GetWorld();
        Result.Violation = FSoakViolation{Result.Frames, std::move(Invariant), std::move(Detail),
                                          World != nullptr ? DescribeWorldState(*World).dump(2) : "no world",
                                          LastLines(Log)};
    }

    FSoakSetup Setup;
    // Each game has a save folder of its own: best scores and settings stay within it.
    FScopedSaveFolder SaveFolder;
    FLogCapture Log;
    FHeadlessBackend* Backend = nullptr;
    std::unique_ptr<FEngine> Engine;
    FRandomPlayer Player;
    FGameInvariants Invariants;
    TWeakObjectPtr<AGame> Watched;
    FSoakGameResult Result;
    float TimeBound = 0.f;
    bool bCountdownOver = false;
    float CountdownEnd = 0.f;
    bool bEndScreenSeen = false;
    int32 FramesOfNewLevel = 0;
};
} // namespace

FSoakGameResult PlaySoakGame(const FSoakSetup& Setup, const std::filesystem::path& ContentDir,
                             const std::filesystem::path& ConfigDir)
{
    FSoakRun Run(Setup, ContentDir, ConfigDir);
    return Run.Play();
}
