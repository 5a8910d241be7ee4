#pragma once

#include "core/MathTypes.h"
#include "core/MulticastDelegate.h"
#include "core/WeakObjectPtr.h"
#include "world/GameViewportClient.h"

// An object's subscription to the new sizes of the game viewport of its world. The viewport client belongs
// to the game instance and outlives every level, so the subscriber ends the subscription when its play
// ends (Reset), and at the latest when it is destroyed.
class FViewportResizedSubscription
{
public:
    FViewportResizedSubscription() = default;
    ~FViewportResizedSubscription() { Reset(); }
    FViewportResizedSubscription(const FViewportResizedSubscription&) = delete;
    FViewportResizedSubscription& operator=(const FViewportResizedSubscription&) = delete;

    // From now on Method of Object hears each new size; replaces an earlier subscription. Nothing happens
    // for an object outside a game (a world without a game instance).
    template <class C> void Subscribe(C* Object, void (C::*Method)(FIntPoint))
    {
        Reset();
        if (UGameViewportClient* Found = FindViewportClient(Object))
        {
            Client = Found;
            Handle = Found->OnViewportResized.AddUObject(Object, Method);
        }
    }
    void Reset();

private:
    static UGameViewportClient* FindViewportClient(const UObject* Object);

    TWeakObjectPtr<UGameViewportClient> Client;
    FDelegateHandle Handle;
};
