/*
 * Pins down what a broadcast does when its list of listeners changes under it, and when bindings
 * end. Listeners add, remove or broadcast again from inside a callback, and the recorded calls
 * show which of them ran and in what order. The remaining tests cover bindings that lapse with
 * their object and the dynamic delegate's refusal of duplicates.
 */
#include "core/Class.h"
#include "core/DynamicMulticastDelegate.h"

#include <gtest/gtest.h>

namespace
{
// Keeps every value it hears in order; HearTwice doubles it, so the list also tells which function
// was called.
class UListener : public UObject
{
    DECLARE_CLASS(UListener, UObject)
public:
    std::vector<int32> Heard;
    void Hear(int32 Value) { Heard.push_back(Value); }
    void HearTwice(int32 Value) { Heard.push_back(Value * 2); }
};
} // namespace

IMPLEMENT_CLASS(UListener, "/Script/Tests.Listener")
void UListener::DescribeClass(TClassBuilder<UListener>&) {}

TEST(MulticastDelegate, AListenerAddedDuringABroadcastWaitsForTheNextOne)
{
    TMulticastDelegate<int32> Delegate;
    std::vector<std::string> Calls;
    Delegate.AddLambda(
        [&](int32 Value)
        {
            Calls.push_back("first " + std::to_string(Value));
            if (Value == 1)
            {
                // Runs only for the value 1, so one listener is added. It misses that broadcast
                // and hears the 2, after the listener that added it.
                Delegate.AddLambda([&](int32 Later) { Calls.push_back("added " + std::to_string(Later)); });
            }
        });
    Delegate.Broadcast(1);
    Delegate.Broadcast(2);
    EXPECT_EQ(Calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

TEST(MulticastDelegate, AListenerRemovedDuringABroadcastIsNotCalledAfterwards)
{
    TMulticastDelegate<> Delegate;
    std::vector<std::string> Calls;
    // Captured by reference, because the first listener is created before either handle has its
    // value; they are read only once the broadcast runs.
    FDelegateHandle Second;
    FDelegateHandle Self;
    Self = Delegate.AddLambda(
        [&]
        {
            Calls.push_back("first");
            Delegate.Remove(Second);
            Delegate.Remove(Self);
        });
    Second = Delegate.AddLambda([&] { Calls.push_back("second"); });
    Delegate.AddLambda([&] { Calls.push_back("third"); });
    Delegate.Broadcast();
    Delegate.Broadcast();
    // In the first broadcast the second listener is removed before its turn, while the third still
    // gets its own although the list has changed. The second broadcast reaches the third alone.
    EXPECT_EQ(Calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_FALSE(Delegate.Remove(Second)) << "already gone";
}

TEST(MulticastDelegate, BroadcastsNest)
{
    TMulticastDelegate<int32> Delegate;
    std::vector<int32> Heard;
    Delegate.AddLambda(
        [&](int32 Depth)
        {
            Heard.push_back(Depth);
            if (Depth < 3)
            {
                Delegate.Broadcast(Depth + 1);
            }
        });
    Delegate.AddLambda([&](int32 Depth) { Heard.push_back(-Depth); });
    Delegate.Broadcast(1);
    // The first listener goes down to depth 3 before the second hears anything; the second then
    // hears 3, 2 and 1 as the nested broadcasts return.
    EXPECT_EQ(Heard, (std::vector<int32>{1, 2, 3, -3, -2, -1}));
}

TEST(MulticastDelegate, BindingsLapseWithTheirObjectOrOwner)
{
    TMulticastDelegate<int32> Delegate;
    auto* Listener = NewObject<UListener>();
    auto Owner = std::make_shared<int32>(0);
    int32 OwnerCalls = 0;
    struct FCounter
    {
        int32* Calls;
        void Count(int32) { ++*Calls; }
    };
    auto Counter = std::make_shared<FCounter>(FCounter{&OwnerCalls});
    Delegate.AddUObject(Listener, &UListener::Hear);
    // The lambda's raw pointer is no danger, since the binding is tied to Listener and isn't
    // called once that is pending kill.
    Delegate.AddWeakLambda(Listener, [Listener](int32 Value) { Listener->Heard.push_back(-Value); });
    Delegate.AddSP(Counter, &FCounter::Count);
    Delegate.Broadcast(5);
    EXPECT_EQ(Listener->Heard, (std::vector<int32>{5, -5}));
    EXPECT_EQ(OwnerCalls, 1);

    Listener->MarkPendingKill();
    // Drops the only strong reference, so this binding lapses only if the delegate holds the
    // counter weakly.
    Counter.reset();
    Delegate.Broadcast(6);
    // Listener can still be read here, as its memory stays until CollectGarbage below.
    EXPECT_EQ(Listener->Heard, (std::vector<int32>{5, -5})) << "pending kill is enough to stop the calls";
    EXPECT_EQ(OwnerCalls, 1);
    EXPECT_FALSE(Delegate.IsBound());
    CollectGarbage();
}

TEST(DynamicMulticastDelegate, BindsEachObjectAndFunctionOnce)
{
    TDynamicMulticastDelegate<int32> Delegate;
    auto* Listener = NewObject<UListener>();
    Delegate.AddDynamic(Listener, &UListener::Hear);
    // The same object and function again changes nothing: 3 is heard once, and HearTwice adds the
    // 6.
    Delegate.AddDynamic(Listener, &UListener::Hear);
    Delegate.AddDynamic(Listener, &UListener::HearTwice);
    Delegate.Broadcast(3);
    EXPECT_EQ(Listener->Heard, (std::vector<int32>{3, 6}));
    Delegate.RemoveDynamic(Listener, &UListener::Hear);
    EXPECT_FALSE(Delegate.IsAlreadyBound(Listener, &UListener::Hear));
    // Only HearTwice is left, so the 4 arrives as a single 8.
    Delegate.Broadcast(4);
    EXPECT_EQ(Listener->Heard, (std::vector<int32>{3, 6, 8}));
    Listener->MarkPendingKill();
    CollectGarbage();
}
