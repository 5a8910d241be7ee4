/*
 * Checks what a request for a particle effect leaves behind. Both spawn functions, the Cascade one
 * and the Niagara one, return a component and add an entry to the world's UParticleSpawnRequests,
 * and the tests compare the two with the arguments given. A null system is still recorded but
 * makes no component, while a null context is logged and not recorded.
 */
#include "../world/WorldTestSupport.h"

#include "core/Log.h"
#include "fx/FXStatics.h"
#include "fx/NiagaraComponent.h"
#include "fx/NiagaraFunctionLibrary.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSpawnRequests.h"
#include "fx/ParticleSystem.h"
#include "fx/ParticleSystemComponent.h"

class ParticleSpawnTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        // Requests looks up one of these subsystems, so they must exist before a test spawns
        // anything.
        World->InitializeSubsystems();
        Context = World->SpawnActor<AActor>();
        World->BeginPlay();
    }
    void TearDown() override
    {
        // Both assets were made without an owner that would take them along when it goes, so they
        // are marked here.
        Cascade->MarkPendingKill();
        Niagara->MarkPendingKill();
        FWorldTest::TearDown();
    }
    const std::vector<FParticleSpawnRequest>& Requests() const
    {
        return World->GetSubsystem<UParticleSpawnRequests>()->GetRequests();
    }

    AActor* Context = nullptr;
    UParticleSystem* Cascade = NewObject<UParticleSystem>();
    UNiagaraSystem* Niagara = NewObject<UNiagaraSystem>();
};

TEST_F(ParticleSpawnTest, ASpawnIsRecordedAndPlacedWhereItWasAsked)
{
    // The last three arguments are auto destroy, the pooling method and auto activate. They must
    // come back in the record as bAutoDestroy true, bAutoRelease true and bAutoActivate false.
    UParticleSystemComponent* Emitter =
        UFXStatics::SpawnEmitterAtLocation(Context, Cascade, {10.f, 20.f, 30.f}, FRotator(), {2.f, 2.f, 2.f},
                                           true, EPSCPoolMethod::AutoRelease, false);
    ASSERT_NE(Emitter, nullptr);
    EXPECT_EQ(Emitter->GetFXSystemAsset(), Cascade);
    EXPECT_EQ(Emitter->GetOwner()->GetRootComponent(), Emitter);
    EXPECT_EQ(Emitter->GetComponentLocation(), FVector(10.f, 20.f, 30.f));
    EXPECT_EQ(Emitter->GetComponentTransform().Scale3D, FVector(2.f, 2.f, 2.f));
    EXPECT_FALSE(Emitter->BlocksPointerTraces());

    // The flags are the reverse of the first spawn's: no auto destroy, auto activate, no pooling,
    // and a pre-cull check. A flag that was swapped or fixed would show in one of the two records.
    UNiagaraComponent* System = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
        Context, Niagara, {1.f, 0.f, 0.f}, FRotator(0.f, 90.f, 0.f), {1.f, 1.f, 1.f}, false, true,
        ENCPoolMethod::None, true);
    ASSERT_NE(System, nullptr);
    EXPECT_EQ(System->GetFXSystemAsset(), Niagara);

    ASSERT_EQ(Requests().size(), 2u);
    const FParticleSpawnRequest& First = Requests()[0];
    EXPECT_EQ(First.System, Cascade);
    EXPECT_EQ(First.Location, FVector(10.f, 20.f, 30.f));
    EXPECT_EQ(First.Scale, FVector(2.f, 2.f, 2.f));
    EXPECT_TRUE(First.bAutoDestroy);
    EXPECT_FALSE(First.bAutoActivate);
    EXPECT_TRUE(First.bAutoRelease);
    EXPECT_FALSE(First.bPreCullCheck);
    EXPECT_EQ(First.Component.Get(), Emitter);
    const FParticleSpawnRequest& Second = Requests()[1];
    EXPECT_EQ(Second.Rotation, FRotator(0.f, 90.f, 0.f));
    EXPECT_FALSE(Second.bAutoDestroy);
    EXPECT_TRUE(Second.bAutoActivate);
    EXPECT_FALSE(Second.bAutoRelease);
    EXPECT_TRUE(Second.bPreCullCheck);
}

TEST_F(ParticleSpawnTest, WithoutASystemTheSpawnIsRecordedAndNothingIsMade)
{
    // Counted beforehand to show that a spawn without a system leaves no extra actor in the world.
    const size_t Actors = World->GetActors().size();
    EXPECT_EQ(UFXStatics::SpawnEmitterAtLocation(Context, nullptr, {}), nullptr);
    EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, nullptr, {}), nullptr);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[0].System, nullptr);
    EXPECT_FALSE(Requests()[1].Component.IsValid());
    EXPECT_EQ(World->GetActors().size(), Actors);

    FLogCapture Log;
    EXPECT_EQ(UFXStatics::SpawnEmitterAtLocation(nullptr, Cascade, {}), nullptr);
    // Still the two from above: a null context leads to no world whose list could take the
    // request.
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_TRUE(Log.Contains("the context object is null"));
}
