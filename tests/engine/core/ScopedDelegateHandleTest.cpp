/*
 * Checks that a binding lives as long as the handle that owns it: destroying, resetting or
 * overwriting the handle returned by AddRaw removes the listener. The listeners record what they
 * hear, which shows the broadcasts that reached them.
 */
#include "core/MulticastDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct FHearer
{
    std::vector<int32> Heard;
    void Hear(int32 Value) { Heard.push_back(Value); }
};
} // namespace

TEST(ScopedDelegateHandle, ARawBindingEndsWithItsHandle)
{
    TMulticastDelegate<int32> Delegate;
    FHearer Hearer;
    {
        const FScopedDelegateHandle Handle = Delegate.AddRaw(&Hearer, &FHearer::Hear);
        Delegate.Broadcast(1);
    }
    Delegate.Broadcast(2);
    EXPECT_EQ(Hearer.Heard, (std::vector<int32>{1}));
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(ScopedDelegateHandle, AHandleThatOutlivesItsDelegateHasNothingToRemove)
{
    FHearer Hearer;
    auto Delegate = std::make_unique<TMulticastDelegate<int32>>();
    FScopedDelegateHandle Handle = Delegate->AddRaw(&Hearer, &FHearer::Hear);
    // The delegate goes first, so the Reset below must notice that and not reach into freed
    // memory.
    Delegate.reset();
    Handle.Reset();
    EXPECT_FALSE(Handle.IsValid());
}

TEST(ScopedDelegateHandle, MovingAHandleMovesTheBindingItOwns)
{
    TMulticastDelegate<int32> Delegate;
    FHearer First;
    FHearer Second;
    FScopedDelegateHandle Kept;
    {
        FScopedDelegateHandle Made = Delegate.AddRaw(&First, &FHearer::Hear);
        // Made is left empty, so its end at the closing brace removes nothing and the binding
        // lives on in Kept.
        Kept = std::move(Made);
    }
    Delegate.Broadcast(1);
    // Taking another binding's place removes the binding held before.
    Kept = Delegate.AddRaw(&Second, &FHearer::Hear);
    Delegate.Broadcast(2);
    EXPECT_EQ(First.Heard, (std::vector<int32>{1}));
    EXPECT_EQ(Second.Heard, (std::vector<int32>{2}));
}

TEST(ScopedDelegateHandle, AListenerThatDropsItsOwnBindingDuringABroadcastIsNotCalledAgain)
{
    TMulticastDelegate<int32> Delegate;
    struct FOnce
    {
        FScopedDelegateHandle Handle;
        int32 Calls = 0;
        void Hear(int32)
        {
            ++Calls;
            // This removes the binding while Broadcast is still calling its listeners, so the
            // delegate has to bear a change to its list in the middle of a broadcast.
            Handle.Reset();
        }
    } Once;
    Once.Handle = Delegate.AddRaw(&Once, &FOnce::Hear);
    Delegate.Broadcast(1);
    Delegate.Broadcast(2);
    EXPECT_EQ(Once.Calls, 1);
}
