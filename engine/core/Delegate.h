/*
 * Keeps a callable together with the condition under which it may still run, so that a listener
 * that has ended is skipped instead of called. The factories start from Lambda or Raw, which fill
 * in the callable, and the lifetime-aware ones then add an object or a shared owner. Calls pass
 * through IsBound, which checks the callable first and its lifetime second. TDelegate holds one
 * such binding and forwards to it.
 */
#pragma once

#include "core/WeakObjectPtr.h"

#include <functional>
#include <memory>

// One bound callable and what keeps it callable: nothing (raw and plain lambdas), an object (lapses when
// the object is pending kill) or a shared owner (lapses when the owner is gone; pinned during the call).
template <class... Args> class TDelegateBinding
{
public:
    TDelegateBinding() = default;

    template <class F> static TDelegateBinding Lambda(F&& Function)
    {
        TDelegateBinding Binding;
        Binding.Call = std::forward<F>(Function);
        return Binding;
    }
    template <class C> static TDelegateBinding Raw(C* Object, void (C::*Method)(Args...))
    {
        TDelegateBinding Binding;
        // The object is captured as a plain pointer, so a binding made by Raw alone must be
        // unbound or dropped before the object ends; UObject and SP add the check that removes
        // this duty.
        Binding.Call = [Object, Method](Args... Values) { (Object->*Method)(Values...); };
        return Binding;
    }
    template <class C> static TDelegateBinding UObject(C* Object, void (C::*Method)(Args...))
    {
        TDelegateBinding Binding = Raw(Object, Method);
        Binding.LifetimeObject = Object;
        return Binding;
    }
    template <class F> static TDelegateBinding WeakLambda(const ::UObject* Object, F&& Function)
    {
        TDelegateBinding Binding = Lambda(std::forward<F>(Function));
        Binding.LifetimeObject = Object;
        return Binding;
    }
    template <class C> static TDelegateBinding SP(const std::shared_ptr<C>& Owner, void (C::*Method)(Args...))
    {
        TDelegateBinding Binding = Raw(Owner.get(), Method);
        Binding.LifetimeOwner = Owner;
        // An empty weak_ptr also reports expired, so without this flag a binding that never had an
        // owner would look like one whose owner is gone.
        Binding.bHasLifetimeOwner = true;
        return Binding;
    }

    // A default binding is alive, having no lifetime that could lapse, but it is not bound because
    // the callable is empty.
    bool IsBound() const { return static_cast<bool>(Call) && IsAlive(); }
    bool IsAlive() const
    {
        if (bHasLifetimeOwner && LifetimeOwner.expired())
        {
            return false;
        }
        // Never having had an object counts as alive, whereas an object that was set and has since
        // gone does not; IsValid alone could not tell the two apart.
        return LifetimeObject.IsExplicitlyNull() || LifetimeObject.IsValid();
    }
    // Calls when still alive; returns whether it called.
    template <class... CallArgs> bool ExecuteIfBound(CallArgs&&... Values) const
    {
        if (!IsBound())
        {
            return false;
        }
        // Holds the owner until the call returns, even if the callback releases the last other
        // reference to it. Without an owner the pin is simply null.
        const std::shared_ptr<const void> Pin = LifetimeOwner.lock();
        // The arguments are passed as lvalues, so a by-value parameter receives a copy and the
        // caller's object is not moved from.
        Call(Values...);
        return true;
    }
    // Assigning a fresh binding resets the owner flag along with the callable and both lifetimes.
    void Unbind() { *this = TDelegateBinding(); }

private:
    std::function<void(Args...)> Call;
    TWeakObjectPtr<::UObject> LifetimeObject;
    std::weak_ptr<const void> LifetimeOwner;
    bool bHasLifetimeOwner = false;
};

// A single-cast delegate: timers, timeline callbacks.
template <class... Args> class TDelegate
{
public:
    TDelegate() = default;
    template <class F> static TDelegate CreateLambda(F&& Function)
    {
        return TDelegate(TDelegateBinding<Args...>::Lambda(std::forward<F>(Function)));
    }
    template <class F> static TDelegate CreateWeakLambda(const UObject* Object, F&& Function)
    {
        return TDelegate(TDelegateBinding<Args...>::WeakLambda(Object, std::forward<F>(Function)));
    }
    template <class C> static TDelegate CreateUObject(C* Object, void (C::*Method)(Args...))
    {
        return TDelegate(TDelegateBinding<Args...>::UObject(Object, Method));
    }
    template <class C> static TDelegate CreateSP(const std::shared_ptr<C>& Owner, void (C::*Method)(Args...))
    {
        return TDelegate(TDelegateBinding<Args...>::SP(Owner, Method));
    }

    bool IsBound() const { return Binding.IsBound(); }
    template <class... CallArgs> bool ExecuteIfBound(CallArgs&&... Values) const
    {
        return Binding.ExecuteIfBound(Values...);
    }
    void Unbind() { Binding.Unbind(); }

private:
    explicit TDelegate(TDelegateBinding<Args...> InBinding) : Binding(std::move(InBinding)) {}
    TDelegateBinding<Args...> Binding;
};
