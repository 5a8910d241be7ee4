/*
 * Checks the order in which subsystems are created and torn down, and how long they can be reached
 * through their owner. Each test subsystem writes to the shared call log when its Initialize
 * finishes and when it is deinitialised, so the tests compare whole sequences. Game instance
 * subsystems come up in Init and go down in Shutdown; the world's come up in InitializeSubsystems
 * and go down in CleanupWorld. A subsystem can pull another one forward by asking the collection
 * for it during its own Initialize, which is what the dependency and cycle tests rely on.
 */
#include "WorldTestSupport.h"

#include "core/Log.h"
#include "world/GameInstance.h"
#include "world/GameInstanceSubsystem.h"
#include "world/WorldSubsystem.h"

namespace
{
// Test subsystems exist only in game instances of these classes, not in every game instance.
class UDependencyGameInstance : public UGameInstance
{
    DECLARE_CLASS(UDependencyGameInstance, UGameInstance)
};
class UCycleGameInstance : public UGameInstance
{
    DECLARE_CLASS(UCycleGameInstance, UGameInstance)
};

// Ties a subsystem to one game instance class and logs under the reflected class name, which has
// no U prefix. RecordInitialize is a separate call so that a subclass can make it after resolving
// its dependencies; the log then shows the order in which initialisation finished, not the order
// in which it began.
template <class TGameInstance> class TRecordingSubsystem : public UGameInstanceSubsystem
{
public:
    bool ShouldCreateSubsystem(UObject* Outer) const override { return Outer->IsA<TGameInstance>(); }
    void Deinitialize() override { Record("Deinitialize " + GetClass()->GetName()); }

protected:
    void RecordInitialize() { Record("Initialize " + GetClass()->GetName()); }
};

class UAlphaSubsystem;
class UGammaSubsystem;

// Alpha needs Gamma, which sorts after it; Beta needs nothing.
class UAlphaSubsystem : public TRecordingSubsystem<UDependencyGameInstance>
{
    // The parent named here is UGameInstanceSubsystem and not the template in between, which
    // declares no reflected class of its own.
    DECLARE_CLASS(UAlphaSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    UGameInstanceSubsystem* Dependency = nullptr;
};
class UBetaSubsystem : public TRecordingSubsystem<UDependencyGameInstance>
{
    DECLARE_CLASS(UBetaSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase&) override { RecordInitialize(); }
};
class UGammaSubsystem : public TRecordingSubsystem<UDependencyGameInstance>
{
    DECLARE_CLASS(UGammaSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase&) override { RecordInitialize(); }
};

class UCycleFirstSubsystem : public TRecordingSubsystem<UCycleGameInstance>
{
    DECLARE_CLASS(UCycleFirstSubsystem, UGameInstanceSubsystem)
public:
    // Defined further down, because its body needs the complete type of the second subsystem,
    // which in turn names this one.
    void Initialize(FSubsystemCollectionBase& Collection) override;
    USubsystem* Dependency = nullptr;
};
class UCycleSecondSubsystem : public TRecordingSubsystem<UCycleGameInstance>
{
    DECLARE_CLASS(UCycleSecondSubsystem, UGameInstanceSubsystem)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override
    {
        // When the first subsystem started the chain, it is still inside its own Initialize here,
        // so the pointer received is to a subsystem that is not fully initialised.
        Dependency = Collection.InitializeDependency<UCycleFirstSubsystem>();
        RecordInitialize();
    }
    USubsystem* Dependency = nullptr;
};

void UAlphaSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    // Gamma is initialised within this call, so its log entry comes before the one Alpha makes
    // next.
    Dependency = Collection.InitializeDependency<UGammaSubsystem>();
    RecordInitialize();
}

void UCycleFirstSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    Dependency = Collection.InitializeDependency<UCycleSecondSubsystem>();
    RecordInitialize();
}

class UTestWorldSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UTestWorldSubsystem, UWorldSubsystem)
public:
    bool ShouldCreateSubsystem(UObject* Outer) const override
    {
        // Filters by the world's name, so worlds that other tests create under different names do
        // not get this subsystem or its log entries.
        return Outer->GetFName() == FName("SubsystemWorld");
    }
    void Initialize(FSubsystemCollectionBase&) override { Record("Initialize world subsystem"); }
    void Deinitialize() override { Record("Deinitialize world subsystem"); }
};
} // namespace

IMPLEMENT_CLASS(UDependencyGameInstance, "/Script/Tests.DependencyGameInstance")
void UDependencyGameInstance::DescribeClass(TClassBuilder<UDependencyGameInstance>&) {}
IMPLEMENT_CLASS(UCycleGameInstance, "/Script/Tests.CycleGameInstance")
void UCycleGameInstance::DescribeClass(TClassBuilder<UCycleGameInstance>&) {}
IMPLEMENT_CLASS(UAlphaSubsystem, "/Script/Tests.AlphaSubsystem")
void UAlphaSubsystem::DescribeClass(TClassBuilder<UAlphaSubsystem>&) {}
IMPLEMENT_CLASS(UBetaSubsystem, "/Script/Tests.BetaSubsystem")
void UBetaSubsystem::DescribeClass(TClassBuilder<UBetaSubsystem>&) {}
IMPLEMENT_CLASS(UGammaSubsystem, "/Script/Tests.GammaSubsystem")
void UGammaSubsystem::DescribeClass(TClassBuilder<UGammaSubsystem>&) {}
IMPLEMENT_CLASS(UCycleFirstSubsystem, "/Script/Tests.CycleFirstSubsystem")
void UCycleFirstSubsystem::DescribeClass(TClassBuilder<UCycleFirstSubsystem>&) {}
IMPLEMENT_CLASS(UCycleSecondSubsystem, "/Script/Tests.CycleSecondSubsystem")
void UCycleSecondSubsystem::DescribeClass(TClassBuilder<UCycleSecondSubsystem>&) {}
IMPLEMENT_CLASS(UTestWorldSubsystem, "/Script/Tests.TestWorldSubsystem")
void UTestWorldSubsystem::DescribeClass(TClassBuilder<UTestWorldSubsystem>&) {}

TEST(Subsystems, DependenciesFirstAndDeinitialisedInReverse)
{
    // The log is shared between tests and no fixture empties it here, so entries left by an
    // earlier test would break the comparison.
    CallLog().clear();
    auto* GameInstance = NewObject<UDependencyGameInstance>();
    GameInstance->Init();
    // Alpha comes first by name but pulls in Gamma before it records itself. Beta follows, and
    // Gamma is not initialised a second time when its own turn comes.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Initialize GammaSubsystem", "Initialize AlphaSubsystem",
                                                   "Initialize BetaSubsystem"}));
    auto* Alpha = GameInstance->GetSubsystem<UAlphaSubsystem>();
    ASSERT_NE(Alpha, nullptr);
    EXPECT_EQ(Alpha->Dependency, GameInstance->GetSubsystem<UGammaSubsystem>());
    EXPECT_EQ(Alpha->GetGameInstance(), GameInstance);
    // Its ShouldCreateSubsystem asks for the other game instance class, so it was not created
    // here.
    EXPECT_EQ(GameInstance->GetSubsystem<UCycleFirstSubsystem>(), nullptr);

    CallLog().clear();
    TWeakObjectPtr<UAlphaSubsystem> WeakAlpha = Alpha;
    GameInstance->Shutdown();
    // The exact reverse of initialisation: Alpha goes before Gamma, so its dependency is still
    // there while it deinitialises.
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"Deinitialize BetaSubsystem", "Deinitialize AlphaSubsystem",
                                        "Deinitialize GammaSubsystem"}));
    // Already invalid before any garbage collection, so holders of a weak pointer see the end at
    // Shutdown.
    EXPECT_FALSE(WeakAlpha.IsValid());
    EXPECT_EQ(GameInstance->GetSubsystem<UAlphaSubsystem>(), nullptr);
    GameInstance->MarkPendingKill();
    CollectGarbage();
}

TEST(Subsystems, ACycleIsReportedAndEndsAtTheSubsystemUnderConstruction)
{
    CallLog().clear();
    FLogCapture Log;
    auto* GameInstance = NewObject<UCycleGameInstance>();
    GameInstance->Init();
    EXPECT_TRUE(Log.Contains("subsystem dependency cycle: CycleFirstSubsystem -> CycleSecondSubsystem -> "
                             "CycleFirstSubsystem"))
        << Log.Joined();
    // First asks for Second, and Second's request for First ends the recursion. Second therefore
    // finishes first, and First records itself once that call returns.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Initialize CycleSecondSubsystem",
                                                   "Initialize CycleFirstSubsystem"}));
    auto* First = GameInstance->GetSubsystem<UCycleFirstSubsystem>();
    auto* Second = GameInstance->GetSubsystem<UCycleSecondSubsystem>();
    EXPECT_EQ(First->Dependency, Second);
    // The cycle still yields a usable pointer rather than null, although First had not finished
    // when it was handed out.
    EXPECT_EQ(Second->Dependency, First);
    GameInstance->Shutdown();
    GameInstance->MarkPendingKill();
    CollectGarbage();
}

TEST(Subsystems, WorldSubsystemsLiveFromInitialisationToCleanup)
{
    CallLog().clear();
    auto* World = NewObject<UWorld>(nullptr, nullptr, "SubsystemWorld");
    World->InitializeSubsystems();
    auto* Subsystem = World->GetSubsystem<UTestWorldSubsystem>();
    ASSERT_NE(Subsystem, nullptr);
    EXPECT_EQ(Subsystem->GetWorld(), World);

    // Init is not called, since only the links between world and game instance matter here.
    auto* GameInstance = NewObject<UGameInstance>();
    GameInstance->SetWorld(World);
    World->SetGameInstance(GameInstance);
    EXPECT_EQ(GameInstance->GetWorld(), World);
    EXPECT_EQ(World->GetGameInstance(), GameInstance);

    World->CleanupWorld();
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"Initialize world subsystem", "Deinitialize world subsystem"}));
    EXPECT_EQ(World->GetSubsystem<UTestWorldSubsystem>(), nullptr);
    World->MarkPendingKill();
    // The link reads as null as soon as the world is marked, before its memory is collected.
    EXPECT_EQ(GameInstance->GetWorld(), nullptr);
    GameInstance->MarkPendingKill();
    CollectGarbage();
}
