#pragma once

#include "core/CoreTypes.h"

#include <memory>

class FDelegateHandle
{
public:
    FDelegateHandle() = default;
    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }
    bool operator==(const FDelegateHandle&) const = default;

private:
    template <class...> friend class TMulticastDelegate;
    explicit FDelegateHandle(uint64 InId) : Id(InId) {}
    uint64 Id = 0;
};

// What a delegate lends the handles of its raw bindings: a way back to it that lapses when it goes.
class IDelegateBindingRemover
{
public:
    virtual void RemoveBinding(FDelegateHandle Handle) = 0;

protected:
    ~IDelegateBindingRemover() = default;
};

// The binding of a plain C++ object, owned by that object: it is removed when the handle goes, so the
// delegate never calls into an object that has died. A delegate that died first leaves nothing to remove.
class FScopedDelegateHandle
{
public:
    FScopedDelegateHandle() = default;
    FScopedDelegateHandle(std::weak_ptr<IDelegateBindingRemover> InDelegate, FDelegateHandle InHandle)
        : Delegate(std::move(InDelegate)), Handle(InHandle)
    {
    }
    ~FScopedDelegateHandle() { Reset(); }
    FScopedDelegateHandle(const FScopedDelegateHandle&) = delete;
    FScopedDelegateHandle& operator=(const FScopedDelegateHandle&) = delete;
    FScopedDelegateHandle(FScopedDelegateHandle&& Other) noexcept;
    FScopedDelegateHandle& operator=(FScopedDelegateHandle&& Other) noexcept;

    // Removes the binding now, when its delegate is still there.
    void Reset();
    bool IsValid() const { return Handle.IsValid(); }

private:
    std::weak_ptr<IDelegateBindingRemover> Delegate;
    FDelegateHandle Handle;
};
