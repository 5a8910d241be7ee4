/*
 * Feeds a timer manager hand-picked frame times and checks which callbacks run, how often and in
 * what order. A table of cases goes through one scenario type, whose callbacks write to the shared
 * call log and may change timers while the manager is ticking. The tests for bound methods use the
 * manager directly, to see what happens to a timer when its object is killed, cleared or released.
 * The call log outlives a test, so it is emptied before a test that compares it.
 */
#include "WorldTestSupport.h"

#include "core/Class.h"
#include "world/TimerManager.h"

#include <functional>
#include <map>
#include <memory>

namespace
{
class UTimerTarget : public UObject
{
    DECLARE_CLASS(UTimerTarget, UObject)
public:
    void Fire() { Record("Target"); }
};

// Fires are logged as "Name@Frame", frames counted from 1.
struct FTimerScenario
{
    FTimerManager Manager;
    // One handle per timer name, made empty on first use. Setting a name again passes the same
    // handle, which is how the cases replace or clear a running timer.
    std::map<std::string, FTimerHandle> Handles;
    int32 Frame = 0;

    // The callback captures this scenario by pointer, so the scenario must stay in place while its
    // timers can fire. The entry is recorded before Then runs, so a callback that clears its own
    // timer is still logged.
    FTimerDelegate Logger(const std::string& Name, std::function<void(FTimerScenario&)> Then = nullptr)
    {
        return FTimerDelegate::CreateLambda(
            [this, Name, Then]
            {
                Record(Format("{}@{}", Name, Frame));
                if (Then)
                {
                    Then(*this);
                }
            });
    }
    // A negative FirstDelay means the first wait is Rate. Zero is a delay of its own: the timer
    // fires in the next tick, however short.
    void Set(const std::string& Name, float Rate, bool bLoop = false, float FirstDelay = -1.f,
             std::function<void(FTimerScenario&)> Then = nullptr)
    {
        Manager.SetTimer(Handles[Name], Logger(Name, std::move(Then)), Rate, bLoop, FirstDelay);
    }
    void Run(const std::vector<float>& Frames)
    {
        for (float DeltaTime : Frames)
        {
            // Counted before the tick, so callbacks in the first tick log frame 1.
            ++Frame;
            Manager.Tick(DeltaTime);
        }
    }
};

struct FTimerCase
{
    const char* Name;
    std::function<void(FTimerScenario&)> Setup;
    std::vector<float> Frames;
    std::vector<std::string> Expected;
};
} // namespace

IMPLEMENT_CLASS(UTimerTarget, "/Script/Tests.TimerTarget")
void UTimerTarget::DescribeClass(TClassBuilder<UTimerTarget>&) {}

TEST(TimerManager, FiresAsTheCasesExpect)
{
    // The times are sums of powers of two, which floats hold exactly, so a timer due at 1 is
    // reached by 0.5 + 0.5 without rounding.
    const std::vector<FTimerCase> Cases = {
        {"single", [](FTimerScenario& S) { S.Set("A", 1.f); }, {0.5f, 0.5f, 1.f}, {"A@2"}},
        {"loop across a long frame",
         [](FTimerScenario& S) { S.Set("A", 1.f, true); },
         {3.5f, 0.5f},
         {"A@1", "A@1", "A@1", "A@2"}},
        {"first delay",
         [](FTimerScenario& S) { S.Set("A", 1.f, true, 0.25f); },
         {0.25f, 0.5f, 0.5f},
         {"A@1", "A@3"}},
        {"zero first delay fires next tick",
         [](FTimerScenario& S) { S.Set("A", 1.f, false, 0.f); },
         {0.125f},
         {"A@1"}},
        {"expiry order across timers",
         [](FTimerScenario& S)
         {
             // Within the single 2 second tick B is due at 0.5, A and C at 1, and A again at 2. A
             // precedes C at the same due time, having been set first.
             S.Set("A", 1.f, true);
             S.Set("B", 0.5f);
             S.Set("C", 1.f);
         },
         {2.f},
         {"B@1", "A@1", "C@1", "A@1"}},
        {"clears itself during its callback",
         [](FTimerScenario& S)
         { S.Set("A", 1.f, true, -1.f, [](FTimerScenario& T) { T.Manager.ClearTimer(T.Handles["A"]); }); },
         {3.5f},
         {"A@1"}},
        {"clears another during a callback",
         [](FTimerScenario& S)
         {
             // A fires at 1 and removes B before its due time of 1.5, although both times lie in
             // the same tick.
             S.Set("A", 1.f, false, -1.f, [](FTimerScenario& T) { T.Manager.ClearTimer(T.Handles["B"]); });
             S.Set("B", 1.5f);
         },
         {2.f},
         {"A@1"}},
        {"a timer set during a callback waits for the next tick",
         [](FTimerScenario& S)
         { S.Set("A", 1.f, false, -1.f, [](FTimerScenario& T) { T.Set("C", 0.25f, false, 0.f); }); },
         {3.f, 0.25f},
         {"A@1", "C@2"}},
        {"a looping timer re-set in its callback restarts",
         [](FTimerScenario& S) { S.Set("A", 1.f, true, -1.f, [](FTimerScenario& T) { T.Set("A", 2.f); }); },
         {3.5f, 1.f, 1.f},
         {"A@1", "A@3"}},
        {"setting an active handle replaces its timer",
         [](FTimerScenario& S)
         {
             // The second call drops the wait of 1 second, so frame 1 logs nothing and A fires
             // once, at 2 seconds.
             S.Set("A", 1.f);
             S.Set("A", 2.f);
         },
         {1.f, 1.f},
         {"A@2"}},
        {"a rate of zero clears",
         [](FTimerScenario& S)
         {
             // The timer set here is still pending when the zero rate arrives, so an empty log
             // shows it was removed.
             S.Set("A", 1.f);
             S.Set("A", 0.f);
         },
         {2.f},
         {}},
    };
    for (const FTimerCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        CallLog().clear();
        FTimerScenario Scenario;
        Case.Setup(Scenario);
        Scenario.Run(Case.Frames);
        EXPECT_EQ(CallLog(), Case.Expected);
    }
}

TEST(TimerManager, ReportsRemainingAndElapsedTime)
{
    FTimerScenario S;
    S.Set("A", 1.f, true);
    // The loop fires at 1, 2 and 3 seconds, which leaves it halfway through its fourth period.
    S.Run({3.5f});
    EXPECT_TRUE(S.Manager.IsTimerActive(S.Handles["A"]));
    EXPECT_FLOAT_EQ(S.Manager.GetTimerRemaining(S.Handles["A"]), 0.5f);
    EXPECT_FLOAT_EQ(S.Manager.GetTimerElapsed(S.Handles["A"]), 0.5f);

    // Clearing also resets the caller's handle. Both time queries then answer -1, which cannot be
    // mistaken for a real time.
    S.Manager.ClearTimer(S.Handles["A"]);
    EXPECT_FALSE(S.Handles["A"].IsValid());
    EXPECT_FALSE(S.Manager.IsTimerActive(S.Handles["A"]));
    EXPECT_EQ(S.Manager.GetTimerRemaining(S.Handles["A"]), -1.f);
    EXPECT_EQ(S.Manager.GetTimerElapsed(S.Handles["A"]), -1.f);

    // A one-shot timer is over once it fired.
    S.Set("B", 1.f);
    S.Run({1.f});
    EXPECT_FALSE(S.Manager.IsTimerActive(S.Handles["B"]));
}

TEST(TimerManager, DropsTimersOfObjectsThatAreGone)
{
    CallLog().clear();
    FTimerManager Manager;
    auto* Target = NewObject<UTimerTarget>();
    FTimerHandle Handle;
    Manager.SetTimer(Handle, Target, &UTimerTarget::Fire, 1.f, true);
    Manager.Tick(1.f);
    // The loop is due again in the next tick, so the single log entry shows that marking the
    // object is enough to stop it, before its memory is freed.
    Target->MarkPendingKill();
    Manager.Tick(1.f);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Target"});
    EXPECT_FALSE(Manager.IsTimerActive(Handle));
    // Once the object is collected, another tick must run without reaching for it.
    CollectGarbage();
    Manager.Tick(1.f);
}

TEST(TimerManager, ClearsEveryTimerOfAnObject)
{
    // A plain struct that is no UObject. Both instances share one type and method, so only the
    // object's address tells their timers apart.
    struct FPlain
    {
        int32 Calls = 0;
        void Fire() { ++Calls; }
    } Plain, Other;
    FTimerManager Manager;
    FTimerHandle First, Second, Third;
    Manager.SetTimer(First, &Plain, &FPlain::Fire, 1.f, true);
    Manager.SetTimer(Second, &Plain, &FPlain::Fire, 2.f);
    Manager.SetTimer(Third, &Other, &FPlain::Fire, 1.f);
    Manager.ClearAllTimersForObject(&Plain);
    // Two seconds would have fired First twice and Second once, so a count of zero proves both
    // were cleared.
    Manager.Tick(2.f);
    EXPECT_EQ(Plain.Calls, 0);
    EXPECT_EQ(Other.Calls, 1);
    EXPECT_FALSE(Manager.IsTimerActive(First));
}

TEST(TimerManager, ATimerOfAReleasedSharedOwnerIsClearedAndNeverFires)
{
    struct FComponent
    {
        int32* Calls;
        void Fire() { ++*Calls; }
    };
    int32 Calls = 0;
    // This is the only strong reference. The count lives outside the component, so it can still be
    // read after the release.
    auto Component = std::make_shared<FComponent>(FComponent{&Calls});
    FTimerManager Manager;
    FTimerHandle Handle;
    Manager.SetTimer(Handle, FTimerDelegate::CreateSP(Component, &FComponent::Fire), 1.f, true);
    Manager.Tick(1.f);
    ASSERT_EQ(Calls, 1);

    Component.reset();
    EXPECT_FALSE(Manager.IsTimerActive(Handle)) << "inactive as soon as its owner is gone, before it is due";
    EXPECT_EQ(Manager.GetTimerRemaining(Handle), -1.f);
    // The first tick ends before the loop's next due time and the second runs well past it;
    // neither may add a call.
    Manager.Tick(0.5f);
    Manager.Tick(3.f);
    EXPECT_EQ(Calls, 1);
}
