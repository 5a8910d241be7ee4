/*
 * Lets listeners be found and removed by object and method, on top of a multicast delegate that
 * removes by handle. AddDynamic stores a key with the handle it receives, RemoveDynamic and
 * IsAlreadyBound search those keys, and Broadcast goes straight to the inner delegate. Keys and
 * inner bindings must change together: a binding without its key would still be called but could
 * not be removed by method.
 */
#pragma once

#include "core/MulticastDelegate.h"

#include <array>
#include <cstring>
#include <vector>

// The delegates of actor input events. A listener is an object and one of its functions, bound at most
// once; it lapses with the object.
template <class... Args> class TDynamicMulticastDelegate
{
public:
    template <class C> void AddDynamic(C* Object, void (C::*Method)(Args...))
    {
        // Keys of ended objects are swept here, on the next add, so they do not pile up as
        // listeners come and go.
        DropLapsed();
        if (IsAlreadyBound(Object, Method))
        {
            return;
        }
        Keys.push_back({Object, KeyOf(Method), Delegate.AddUObject(Object, Method)});
    }

    template <class C> void RemoveDynamic(C* Object, void (C::*Method)(Args...))
    {
        const FMethodKey Method_ = KeyOf(Method);
        std::erase_if(Keys,
                      [&](const FKey& Key)
                      {
                          if (Key.Object.Get() == static_cast<UObject*>(Object) && Key.Method == Method_)
                          {
                              Delegate.Remove(Key.Handle);
                              return true;
                          }
                          return false;
                      });
    }

    template <class C> bool IsAlreadyBound(C* Object, void (C::*Method)(Args...)) const
    {
        const FMethodKey Method_ = KeyOf(Method);
        for (const FKey& Key : Keys)
        {
            if (Key.Object.Get() == static_cast<UObject*>(Object) && Key.Method == Method_)
            {
                return true;
            }
        }
        return false;
    }

    bool IsBound() const { return Delegate.IsBound(); }
    void Clear()
    {
        Delegate.Clear();
        Keys.clear();
    }
    template <class... CallArgs> void Broadcast(CallArgs&&... Values) { Delegate.Broadcast(Values...); }

private:
    using FMethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct FKey
    {
        TWeakObjectPtr<UObject> Object;
        FMethodKey Method;
        FDelegateHandle Handle;
    };

    template <class M> static FMethodKey KeyOf(M Method)
    {
        // The size of a member pointer depends on the compiler and the class; one too large for
        // the key stops the build instead of being cut short.
        static_assert(sizeof(M) <= sizeof(FMethodKey));
        // Zeroed first because keys are compared whole: an 8-byte pointer in a 16-byte key leaves
        // 8 bytes that must be equal for equal methods.
        FMethodKey Key{};
        std::memcpy(Key.data(), &Method, sizeof(M));
        return Key;
    }

    void DropLapsed()
    {
        std::erase_if(Keys, [](const FKey& Key) { return !Key.Object.IsValid(); });
    }

    TMulticastDelegate<Args...> Delegate;
    std::vector<FKey> Keys;
};
