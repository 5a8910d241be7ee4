/*
 * Calls PlayCameraShake, PlayForceFeedback and SpawnParticle and then reads the requests they
 * leave in two world subsystems, which stand for the effects themselves. A test therefore checks
 * two things: whether a request was made at all, and what it holds. The shake and rumble tests run
 * tables of cases, and since a case may switch a setting off or destroy the game, a camera or a
 * controller, the whole fixture is torn down and set up again before each one. The particle tests
 * need no such restart and count the requests as they add up.
 */
#include "game/support/BoardFixture.h"

#include "core/PropertyReader.h"
#include "fx/NiagaraComponent.h"
#include "fx/ParticleSpawnRequests.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"
#include "game/data/ParticleSystemData_Cascade.h"
#include "game/data/ParticleSystemData_Niagara.h"
#include "game/scene/Game.h"
#include "game/framework/VantorCamera.h"
#include "game/rules/Feedback.h"
#include "game/services/SettingsSubsystem.h"
#include "support/ScopedSaveFolder.h"
#include "world/FeedbackRequests.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <functional>

namespace
{
// A shake class with a script path of its own, so that the class found in a request shows that the
// soft path was resolved.
class UTestShake : public UCameraShakeBase
{
    DECLARE_CLASS(UTestShake, UCameraShakeBase)
};

// Where the first camera of the fixture's game stands. The second camera in the table is put at
// (1, 2, 3), so a shake centred on the wrong one fails the comparison.
const FVector CameraLocation(448.f, 7000.f, -448.f);
} // namespace

IMPLEMENT_CLASS(UTestShake, "/Script/Tests.TestShake")
void UTestShake::DescribeClass(TClassBuilder<UTestShake>&) {}

class FeedbackTest : public FBoardTest
{
protected:
    // Every case of a table starts again from here, on a save folder of its own, as the switches are saved.
    void SetUp() override
    {
        // The old folder has to go before the new one is made. Plain assignment would build the
        // new one first and run the old one's destructor after it, which could undo what the new
        // one had just set up.
        SaveFolder.reset();
        SaveFolder = std::make_unique<FScopedSaveFolder>();
        // Written before the base SetUp, so the assets are in place by the time the game exists.
        Content.Write("FX/P_Burst.json", R"({"Class": "/Script/Engine.ParticleSystem"})");
        Content.Write("FX/NS_Burst.json", R"({"Class": "/Script/Niagara.NiagaraSystem"})");
        Content.Write("FX/FF_Small.json", R"({"Class": "/Script/Engine.ForceFeedbackEffect"})");
        FBoardTest::SetUp();
        // Fetched again at each SetUp, as the pointer from the case before belongs to a game that
        // is gone.
        Settings = GetSettingsSubsystem(Game);
        ASSERT_NE(Settings, nullptr);
    }
    void TearDown() override
    {
        // The game goes down before its save folder, so whatever it still writes on the way out
        // has the folder to go to.
        FBoardTest::TearDown();
        SaveFolder.reset();
    }

    // Looked up through World and not through Game, so the requests can still be counted after a
    // case has destroyed the game.
    const UFeedbackRequests& Requests() const { return *World->GetSubsystem<UFeedbackRequests>(); }
    const std::vector<FParticleSpawnRequest>& Spawns() const
    {
        return World->GetSubsystem<UParticleSpawnRequests>()->GetRequests();
    }
    // Fills a new data object from JSON text through the property reader, with T's own class
    // naming the properties. Text that does not read fails the test but still returns the object;
    // "{}" leaves each property at its default.
    template <class T> T* ParticleData(const char* Properties)
    {
        auto* Data = NewObject<T>(Game);
        FPropertyReadContext Context("Particles.json", EPropertyTarget::Defaults, false);
        EXPECT_TRUE(ReadProperties(Data, T::StaticClass(), FJson::parse(Properties), Context));
        return Data;
    }

    std::unique_ptr<FScopedSaveFolder> SaveFolder;
    // Not owned. Valid from SetUp until the game goes down.
    USettingsSubsystem* Settings = nullptr;
};

TEST_F(FeedbackTest, CameraShakesAreCentredOnTheFirstGameCameraWhenAllowed)
{
    struct FCase
    {
        const char* Name;
        const char* ShakePath;
        std::function<void()> Setup;
        bool bShakes;
        // Compared only when bShakes is true; null then means that a request was made without a
        // class.
        UClass* ExpectedClass;
    };
    // The lambdas capture the fixture and not the pointers in it, so Settings, World and Game are
    // read when a case runs and are those of its own SetUp.
    const std::vector<FCase> Cases = {
        {"allowed", "/Script/Tests.TestShake", nullptr, true, UTestShake::StaticClass()},
        {"not a shake class: played without a class", "/Script/Engine.Actor", nullptr, true, nullptr},
        {"no path", "", nullptr, false, nullptr},
        {"switched off", "/Script/Tests.TestShake", [this] { Settings->SetCameraShakeEnabled(false); }, false,
         nullptr},
        {"a second game camera spawned later does not matter", "/Script/Tests.TestShake",
         [this] {
             World->SpawnActor<AVantorCamera>(AVantorCamera::StaticClass(),
                                              FTransform(FVector(1.f, 2.f, 3.f)));
         },
         true, UTestShake::StaticClass()},
        {"first game camera destroyed, another one left", "/Script/Tests.TestShake",
         [this]
         {
             // A camera is alive when the shake is asked for, yet none follows: the game's first
             // camera is not replaced by one spawned after it went.
             World->SpawnActor<AVantorCamera>();
             World->ForEachActor<AVantorCamera>([](AVantorCamera* Camera) { Camera->Destroy(); });
             World->SpawnActor<AVantorCamera>();
         },
         false, nullptr},
        {"context destroyed", "/Script/Tests.TestShake", [this] { Game->Destroy(); }, false, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        // The test framework has already run SetUp once and runs TearDown after the last case, so
        // going down first and up second keeps the two paired.
        TearDown();
        SetUp();
        if (Case.Setup)
        {
            Case.Setup();
        }
        PlayCameraShake(Game, TSoftClassPtr<UCameraShakeBase>(Case.ShakePath));
        // Stops the test on a wrong count, because element 0 is read next.
        ASSERT_EQ(Requests().GetCameraShakes().size(), Case.bShakes ? 1u : 0u) << Case.Name;
        if (Case.bShakes)
        {
            const FCameraShakeRequest& Shake = Requests().GetCameraShakes()[0];
            EXPECT_EQ(Shake.ShakeClass, Case.ExpectedClass) << Case.Name;
            EXPECT_EQ(Shake.Epicenter, CameraLocation) << Case.Name;
            EXPECT_EQ(Shake.InnerRadius, 0.f);
            EXPECT_EQ(Shake.OuterRadius, 1000.f);
            EXPECT_EQ(Shake.Falloff, 1.f);
            EXPECT_FALSE(Shake.bOrientShakeTowardsEpicenter);
        }
    }
    // The feedback says nothing of what it skips; the fixture's game only reports its missing level.
    for (const FLogRecord& Record : Log.GetRecords())
    {
        EXPECT_NE(Record.Message.find("the level does not start"), std::string::npos) << Record.Message;
    }
}

TEST_F(FeedbackTest, ForceFeedbackGoesToPlayerControllerZeroWhenAllowed)
{
    struct FCase
    {
        const char* Name;
        const char* EffectPath;
        std::function<void()> Setup;
        bool bPlays;
        // Tells a request with an effect from one whose path led to another kind of asset, which
        // is still made but carries null.
        bool bWithEffect;
    };
    const std::vector<FCase> Cases = {
        {"allowed", "/Game/FX/FF_Small", nullptr, true, true},
        {"not an effect: played without one", "/Game/Data/DA_Set", nullptr, true, false},
        {"no path", "", nullptr, false, false},
        {"switched off", "/Game/FX/FF_Small", [this] { Settings->SetVibrationEnabled(false); }, false, false},
        {"no player controller", "/Game/FX/FF_Small",
         [this] { World->GetFirstPlayerController()->Destroy(); }, false, false},
        {"context destroyed", "/Game/FX/FF_Small", [this] { Game->Destroy(); }, false, false},
    };
    for (const FCase& Case : Cases)
    {
        TearDown();
        SetUp();
        // Taken before the case's own setup, which may destroy the controller.
        APlayerController* First = World->GetFirstPlayerController();
        if (Case.Setup)
        {
            Case.Setup();
        }
        PlayForceFeedback(Game, TSoftObjectPtr<UForceFeedbackEffect>(Case.EffectPath));
        ASSERT_EQ(Requests().GetForceFeedback().size(), Case.bPlays ? 1u : 0u) << Case.Name;
        if (Case.bPlays)
        {
            const FForceFeedbackRequest& Rumble = Requests().GetForceFeedback()[0];
            EXPECT_EQ(Rumble.Controller.Get(), First) << Case.Name;
            EXPECT_EQ(Rumble.Effect != nullptr, Case.bWithEffect) << Case.Name;
            // The caller passes no parameters, so the request has to carry these plain ones: no
            // tag, no loop, and no playing on through a pause.
            EXPECT_TRUE(Rumble.Parameters.Tag.IsNone());
            EXPECT_FALSE(Rumble.Parameters.bLooping);
            EXPECT_FALSE(Rumble.Parameters.bIgnoreTimeDilation);
            EXPECT_FALSE(Rumble.Parameters.bPlayWhilePaused);
        }
    }
}

TEST_F(FeedbackTest, ForceFeedbackIgnoresWhichControllerIsTheContext)
{
    APlayerController* First = World->GetFirstPlayerController();
    auto* Second = World->SpawnActor<APlayerController>();
    // The second controller serves only to find the world. Were the context itself used as the
    // target, the request would name Second and the last check would fail.
    PlayForceFeedback(Second, TSoftObjectPtr<UForceFeedbackEffect>("/Game/FX/FF_Small"));
    ASSERT_EQ(Requests().GetForceFeedback().size(), 1u);
    EXPECT_EQ(Requests().GetForceFeedback()[0].Controller.Get(), First);
}

TEST_F(FeedbackTest, ParticlesSpawnByTheKindOfTheirData)
{
    const FVector Location(10.f, 4000.f, -20.f);
    const FVector Scale(1.f, 1.f, 1.f);

    // SpawnParticle returns the common base of both component kinds, so the casts below show which
    // kind the data's class chose.
    UFXSystemComponent* Cascade =
        SpawnParticle(Game, ParticleData<UParticleSystemData_Cascade>(R"({"Particle": "/Game/FX/P_Burst"})"),
                      Location, Scale);
    ASSERT_NE(Cast<UParticleSystemComponent>(Cascade), nullptr);
    EXPECT_EQ(Cascade->GetComponentLocation(), Location);
    UFXSystemComponent* Niagara =
        SpawnParticle(Game, ParticleData<UParticleSystemData_Niagara>(R"({"Particle": "/Game/FX/NS_Burst"})"),
                      Location, Scale);
    ASSERT_NE(Cast<UNiagaraComponent>(Niagara), nullptr);

    // Requests are kept in the order of the calls: 0 is the Cascade spawn and 1 the Niagara one.
    ASSERT_EQ(Spawns().size(), 2u);
    for (const FParticleSpawnRequest& Spawn : Spawns())
    {
        EXPECT_EQ(Spawn.Location, Location);
        EXPECT_EQ(Spawn.Rotation, FRotator());
        EXPECT_EQ(Spawn.Scale, Scale);
        EXPECT_TRUE(Spawn.bAutoDestroy);
        EXPECT_TRUE(Spawn.bAutoActivate);
        EXPECT_TRUE(Spawn.bAutoRelease);
    }
    EXPECT_FALSE(Spawns()[0].bPreCullCheck) << "the Cascade spawn has no such check";
    EXPECT_TRUE(Spawns()[1].bPreCullCheck);
    // Compares pointers, so it relies on one path giving the same object at each load.
    EXPECT_EQ(Spawns()[0].System, Assets->LoadObject<UParticleSystem>("/Game/FX/P_Burst"));
}

// A null result has two forms here. Data of a usable kind without a system still leaves a request,
// with a null System; data of no usable kind leaves none. The count tells them apart: 1, then 2,
// then still 2 after three more calls.
TEST_F(FeedbackTest, ParticlesWithoutASystemOrUsableDataSpawnNothing)
{
    auto* Unset = ParticleData<UParticleSystemData_Cascade>("{}");
    EXPECT_EQ(SpawnParticle(Game, Unset, {}, {1.f, 1.f, 1.f}), nullptr);
    ASSERT_EQ(Spawns().size(), 1u) << "the spawn is asked for without a system";
    EXPECT_EQ(Spawns()[0].System, nullptr);

    // The path exists but leads to a Cascade system. Reading the property succeeds all the same,
    // and the mismatch shows only as a null System in the request.
    auto* WrongClass = ParticleData<UParticleSystemData_Niagara>(R"({"Particle": "/Game/FX/P_Burst"})");
    EXPECT_EQ(SpawnParticle(Game, WrongClass, {}, {1.f, 1.f, 1.f}), nullptr);
    ASSERT_EQ(Spawns().size(), 2u);
    EXPECT_EQ(Spawns()[1].System, nullptr);

    EXPECT_EQ(SpawnParticle(Game, NewObject<UParticleSystemData>(Game), {}, {1.f, 1.f, 1.f}), nullptr);
    EXPECT_EQ(SpawnParticle(Game, nullptr, {}, {1.f, 1.f, 1.f}), nullptr);
    // Its pointer is not null and its particle is a good one, so a plain null test would let it
    // through; being marked for destruction is what rules it out.
    auto* Gone = ParticleData<UParticleSystemData_Cascade>(R"({"Particle": "/Game/FX/P_Burst"})");
    Gone->MarkPendingKill();
    EXPECT_EQ(SpawnParticle(Game, Gone, {}, {1.f, 1.f, 1.f}), nullptr);
    EXPECT_EQ(Spawns().size(), 2u) << "base data, no data and destroyed data ask for nothing";
}
