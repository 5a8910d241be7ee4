#pragma once

#include "core/Delegate.h"
#include "core/ScopedDelegateHandle.h"

#include <deque>

// A list of listeners called in the order they were added.
//
// What the rules rely on: a listener added during a broadcast is not called by that broadcast (a nested
// broadcast that starts later does call it); a listener removed during a broadcast is not called after its
// removal; broadcasts nest; listeners whose object or owner is gone are skipped and dropped. Bindings live
// in a deque and are only erased when no broadcast runs, so nothing moves under a running call.
template <class... Args> class TMulticastDelegate
{
public:
    TMulticastDelegate() = default;
    // A delegate belongs to its owner: copying one would copy bindings to the old owner's listeners.
    TMulticastDelegate(const TMulticastDelegate&) = delete;
    TMulticastDelegate& operator=(const TMulticastDelegate&) = delete;

    template <class F> FDelegateHandle AddLambda(F&& Function)
    {
        return Add(TDelegateBinding<Args...>::Lambda(std::forward<F>(Function)));
    }
    template <class F> FDelegateHandle AddWeakLambda(const UObject* Object, F&& Function)
    {
        return Add(TDelegateBinding<Args...>::WeakLambda(Object, std::forward<F>(Function)));
    }
    // A plain object's binding is owned by the object: keep the handle as a member, and the binding ends
    // with it.
    template <class C> [[nodiscard]] FScopedDelegateHandle AddRaw(C* Object, void (C::*Method)(Args...))
    {
        if (!Remover)
        {
            Remover = std::make_shared<FRemover>(*this);
        }
        return FScopedDelegateHandle(Remover, Add(TDelegateBinding<Args...>::Raw(Object, Method)));
    }
    template <class C> FDelegateHandle AddUObject(C* Object, void (C::*Method)(Args...))
    {
        return Add(TDelegateBinding<Args...>::UObject(Object, Method));
    }
    template <class C> FDelegateHandle AddSP(const std::shared_ptr<C>& Owner, void (C::*Method)(Args...))
    {
        return Add(TDelegateBinding<Args...>::SP(Owner, Method));
    }

    bool Remove(FDelegateHandle Handle)
    {
        for (FEntry& Entry : Entries)
        {
            if (Entry.Id == Handle.Id && Handle.IsValid() && !Entry.bRemoved)
            {
                Retire(Entry);
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        for (FEntry& Entry : Entries)
        {
            Retire(Entry);
        }
    }

    bool IsBound() const
    {
        for (const FEntry& Entry : Entries)
        {
            if (!Entry.bRemoved && Entry.Binding.IsAlive())
            {
                return true;
            }
        }
        return false;
    }

    template <class... CallArgs> void Broadcast(CallArgs&&... Values)
    {
        ++BroadcastDepth;
        const size_t Count = Entries.size();
        for (size_t Index = 0; Index < Count; ++Index)
        {
            FEntry& Entry = Entries[Index];
            if (!Entry.bRemoved && !Entry.Binding.ExecuteIfBound(Values...))
            {
                Retire(Entry);
            }
        }
        --BroadcastDepth;
        Compact();
    }

private:
    class FRemover final : public IDelegateBindingRemover
    {
    public:
        explicit FRemover(TMulticastDelegate& InDelegate) : Delegate(InDelegate) {}
        void RemoveBinding(FDelegateHandle Handle) override { Delegate.Remove(Handle); }

    private:
        TMulticastDelegate& Delegate;
    };

    struct FEntry
    {
        uint64 Id;
        TDelegateBinding<Args...> Binding;
        bool bRemoved = false;
    };

    FDelegateHandle Add(TDelegateBinding<Args...> Binding)
    {
        const uint64 Id = NextId();
        Entries.push_back({Id, std::move(Binding)});
        return FDelegateHandle(Id);
    }

    void Retire(FEntry& Entry)
    {
        Entry.bRemoved = true;
        bHasRemoved = true;
        // The callable may be running now (a listener removing itself), so it is only released by Compact.
    }

    void Compact()
    {
        if (BroadcastDepth > 0 || !bHasRemoved)
        {
            return;
        }
        std::erase_if(Entries, [](const FEntry& Entry) { return Entry.bRemoved; });
        bHasRemoved = false;
    }

    static uint64 NextId()
    {
        static uint64 Counter = 0;
        return ++Counter;
    }

    std::deque<FEntry> Entries;
    int32 BroadcastDepth = 0;
    bool bHasRemoved = false;
    // Made with the first raw binding; the scoped handles see it expire with the delegate.
    std::shared_ptr<FRemover> Remover;
};
