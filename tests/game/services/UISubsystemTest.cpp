/*
 * Checks the registry through which game rules find the widgets that want their events. Test
 * widgets are registered with the world's service, GetWidgets returns those that implement an
 * interface, and the Execute_ functions pass an event to one widget at a time. The recording
 * widgets append what they receive to one shared list, so the tests can compare both the receivers
 * and their order. That list outlives a test and is emptied before the next.
 */
#include "game/services/UISubsystem.h"
#include "core/Log.h"
#include "game/services/ScoreComponentUI.h"
#include "game/services/TilemapUI.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
// Global because the widgets are created by class and know nothing of the fixture. Entries start
// with the object's own name, not with the label given to Make.
std::vector<std::string> Calls;

// Records every score event with its name.
class UScoreRecorder : public UUserWidget, public IScoreComponentUI
{
    DECLARE_CLASS(UScoreRecorder, UUserWidget)
public:
    void InitScore(int32 Score) override
    {
        Calls.push_back(GetName() + " InitScore " + std::to_string(Score));
    }
    void InitScoreTargetResults(int32 Gold, int32, int32) override
    {
        Calls.push_back(GetName() + " Targets " + std::to_string(Gold));
    }
    void SetScore(int32 Score, int32 Delta, const FVector2D&, EScoreChangeContext) override
    {
        Calls.push_back(GetName() + " SetScore " + std::to_string(Score) + " " + std::to_string(Delta));
        // Runs after the call has been recorded, so the widget's own entry comes before whatever
        // the handler causes. A test uses it to change the registry in the middle of a dispatch.
        if (OnSetScore)
        {
            OnSetScore();
        }
    }
    void SetScoreBestResult(int32 Score) override
    {
        Calls.push_back(GetName() + " Best " + std::to_string(Score));
    }

    // Empty unless a test sets it. The handlers here capture local variables of the test, so they
    // must not run after it ends.
    std::function<void()> OnSetScore;
};

// Implements the score interface without an implementation of SetScoreBestResult.
class UPartialScore : public UUserWidget, public IScoreComponentUI
{
    DECLARE_CLASS(UPartialScore, UUserWidget)
public:
    void InitScore(int32) override { Calls.push_back(GetName() + " InitScore"); }
    void InitScoreTargetResults(int32, int32, int32) override { Calls.push_back(GetName() + " Targets"); }
    void SetScore(int32, int32, const FVector2D&, EScoreChangeContext) override
    {
        Calls.push_back(GetName() + " SetScore");
    }
};

// Implements two interfaces and overrides nothing; it is there to be found by both lookups.
class UScoreAndBoard : public UUserWidget, public IScoreComponentUI, public ITilemapUI
{
    DECLARE_CLASS(UScoreAndBoard, UUserWidget)
};

// Implements neither interface. It can be registered like any other widget, but no lookup returns
// it.
class UPlainWidget : public UUserWidget
{
    DECLARE_CLASS(UPlainWidget, UUserWidget)
};

IMPLEMENT_CLASS(UScoreRecorder, "/Script/Tests.ScoreRecorder")
void UScoreRecorder::DescribeClass(TClassBuilder<UScoreRecorder>&) {}
IMPLEMENT_CLASS(UPartialScore, "/Script/Tests.PartialScore")
void UPartialScore::DescribeClass(TClassBuilder<UPartialScore>&) {}
IMPLEMENT_CLASS(UScoreAndBoard, "/Script/Tests.ScoreAndBoard")
void UScoreAndBoard::DescribeClass(TClassBuilder<UScoreAndBoard>&) {}
IMPLEMENT_CLASS(UPlainWidget, "/Script/Tests.PlainWidget")
void UPlainWidget::DescribeClass(TClassBuilder<UPlainWidget>&) {}

class UISubsystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Calls.clear();
        World = NewObject<UWorld>();
        // Creates the world's services, so GetUISubsystem has nothing to find before this call.
        World->InitializeSubsystems();
        Service = GetUISubsystem(World);
        ASSERT_NE(Service, nullptr);
    }
    void TearDown() override
    {
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }

    // Creates a widget without registering it and notes a label for it, so that expected lists can
    // be written as "B", "A", "C".
    template <class T> T* Make(const char* Name)
    {
        auto* Widget = CreateWidget<T>(World);
        Names.emplace(Widget, Name);
        return Widget;
    }
    template <class TInterface> std::vector<std::string> Listed() const
    {
        std::vector<std::string> Found;
        for (UUserWidget* Widget : UUISubsystem::GetWidgets<TInterface>(World))
        {
            Found.push_back(Names.at(Widget));
        }
        return Found;
    }
    // Sends a score change to every score widget as a rule does.
    void SendScore(int32 Score, int32 Delta)
    {
        // The list is fetched once, before the first widget is called. Changes made by a handler
        // therefore affect the next SendScore, while Execute_ still looks at the state of each
        // widget when its turn comes.
        for (UUserWidget* Widget : UUISubsystem::GetWidgets<UScoreComponentUI>(World))
        {
            UScoreComponentUI::Execute_SetScore(Widget, Score, Delta, {}, EScoreChangeContext::Default);
        }
    }

    UWorld* World = nullptr;
    UUISubsystem* Service = nullptr;
    // Keyed by address and used only for looking up labels, so entries of destroyed widgets can
    // stay.
    std::map<const UObject*, std::string> Names;
};
} // namespace

// The steps build on each other, so the expected lists describe the registry after everything done
// up to that point. They cannot be reordered or run alone.
TEST_F(UISubsystemTest, KeepsOneEntryPerLiveWidgetInRegistrationOrder)
{
    auto* A = Make<UScoreRecorder>("A");
    auto* B = Make<UScoreAndBoard>("B");
    auto* C = Make<UPartialScore>("C");
    auto* Plain = Make<UPlainWidget>("Plain");
    auto* Gone = Make<UScoreRecorder>("Gone");
    Gone->MarkPendingKill();

    struct FStep
    {
        const char* Doing;
        std::function<void()> Do;
        std::vector<std::string> Score;
        std::vector<std::string> Board;
    };
    const FStep Steps[] = {
        {"nothing registered", [] {}, {}, {}},
        {"B, A, C, Plain",
         [&]
         {
             // The type is spelled out because the four pointers are of different classes and a
             // plain list would not compile. B goes before A to tell registration order from
             // creation order.
             for (UUserWidget* W : std::initializer_list<UUserWidget*>{B, A, C, Plain})
                 Service->RegisterWidget(W);
         },
         {"B", "A", "C"},
         {"B"}},
        {"A again stays second", [&] { Service->RegisterWidget(A); }, {"B", "A", "C"}, {"B"}},
        {"none and a pending-kill widget are ignored",
         [&]
         {
             Service->RegisterWidget(nullptr);
             Service->RegisterWidget(Gone);
             Service->UnregisterWidget(nullptr);
         },
         {"B", "A", "C"},
         {"B"}},
        {"unregistering A once removes it", [&] { Service->UnregisterWidget(A); }, {"B", "C"}, {"B"}},
        {"unregistering A again changes nothing", [&] { Service->UnregisterWidget(A); }, {"B", "C"}, {"B"}},
        {"A comes back last", [&] { Service->RegisterWidget(A); }, {"B", "C", "A"}, {"B"}},
        {"B destroyed without unregistering is skipped", [&] { B->MarkPendingKill(); }, {"C", "A"}, {}},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Doing);
        Step.Do();
        EXPECT_EQ(Listed<UScoreComponentUI>(), Step.Score);
        EXPECT_EQ(Listed<UTilemapUI>(), Step.Board);
    }
}

TEST_F(UISubsystemTest, EventsReachEveryWidgetThatImplementsThemInOrder)
{
    auto* First = Make<UScoreRecorder>("First");
    auto* Partial = Make<UPartialScore>("Partial");
    auto* Second = Make<UScoreRecorder>("Second");
    for (UUserWidget* Widget : std::initializer_list<UUserWidget*>{First, Partial, Second})
    {
        Service->RegisterWidget(Widget);
    }
    // Both events go to a widget before the next one is called, so in the expected list First has
    // its two entries ahead of Partial.
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UScoreComponentUI>(World))
    {
        // Three widgets and three events would make nine entries. There are eight, because Partial
        // has no handler for the best result and that call passes without a trace.
        UScoreComponentUI::Execute_InitScore(Widget, 0);
        UScoreComponentUI::Execute_SetScoreBestResult(Widget, 700);
    }
    SendScore(50, 50);
    const std::string P = Partial->GetName();
    EXPECT_EQ(Calls,
              (std::vector<std::string>{First->GetName() + " InitScore 0", First->GetName() + " Best 700",
                                        P + " InitScore", Second->GetName() + " InitScore 0",
                                        Second->GetName() + " Best 700", First->GetName() + " SetScore 50 50",
                                        P + " SetScore", Second->GetName() + " SetScore 50 50"}));
    // Widgets without the interface, and no widget at all, receive nothing.
    Calls.clear();
    UScoreComponentUI::Execute_SetScore(Make<UPlainWidget>("Plain"), 1, 1, {}, EScoreChangeContext::Default);
    UScoreComponentUI::Execute_SetScore(nullptr, 1, 1, {}, EScoreChangeContext::Default);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(UISubsystemTest, AHandlerMayUnregisterOrDestroyALaterWidgetDuringADispatch)
{
    auto* First = Make<UScoreRecorder>("First");
    auto* Second = Make<UScoreRecorder>("Second");
    auto* Third = Make<UScoreRecorder>("Third");
    for (UUserWidget* Widget : std::initializer_list<UUserWidget*>{First, Second, Third})
    {
        Service->RegisterWidget(Widget);
    }
    // The list was taken before the handler ran: an unregistered widget still hears this event, the next
    // lookup no longer lists it, and a destroyed one hears nothing more.
    First->OnSetScore = [&]
    {
        Service->UnregisterWidget(Second);
        Third->MarkPendingKill();
    };
    SendScore(10, 10);
    EXPECT_EQ(Calls, (std::vector<std::string>{First->GetName() + " SetScore 10 10",
                                               Second->GetName() + " SetScore 10 10"}));
    // Second is missing because it was unregistered, Third because it is no longer alive.
    EXPECT_EQ(Listed<UScoreComponentUI>(), std::vector<std::string>{"First"});

    // Registering during a dispatch is safe as well; the newcomer hears from the next one.
    auto* Late = Make<UScoreRecorder>("Late");
    // Replaces the first handler. Only First is registered at this point, so Late joins after the
    // list for this dispatch was taken and has no entry for the score of 20.
    First->OnSetScore = [&] { Service->RegisterWidget(Late); };
    Calls.clear();
    SendScore(20, 10);
    EXPECT_EQ(Calls, std::vector<std::string>{First->GetName() + " SetScore 20 10"});
    EXPECT_EQ(Listed<UScoreComponentUI>(), (std::vector<std::string>{"First", "Late"}));
}

TEST_F(UISubsystemTest, ALookupWithoutContextOrWorldFindsNothing)
{
    // With one widget registered, an empty result below means that the lookup did not reach this
    // world, not that there was nothing to find.
    Service->RegisterWidget(Make<UScoreRecorder>("A"));
    FLogCapture Log;
    EXPECT_TRUE(UUISubsystem::GetWidgets<UScoreComponentUI>(nullptr).empty());
    // Created without a world, so there is no path from it to a service. This is a different
    // situation from passing no object at all.
    auto* Outside = NewObject<UPlainWidget>();
    EXPECT_TRUE(UUISubsystem::GetWidgets<UScoreComponentUI>(Outside).empty());
    EXPECT_EQ(GetUISubsystem(Outside), nullptr);
    Outside->MarkPendingKill();

    // Each world has its own service: widgets of one level are not seen from another.
    UWorld* Other = NewObject<UWorld>();
    Other->InitializeSubsystems();
    EXPECT_TRUE(UUISubsystem::GetWidgets<UScoreComponentUI>(Other).empty());
    // The second world must not take anything from the first either: A is still listed there after
    // the other service was created.
    EXPECT_EQ(Listed<UScoreComponentUI>(), std::vector<std::string>{"A"});
    Other->CleanupWorld();
    Other->MarkPendingKill();
}
