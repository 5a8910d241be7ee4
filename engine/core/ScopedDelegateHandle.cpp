/*
 * Moves a binding from handle to handle and removes it through a weak pointer, so it has one owner
 * at a time.
 */
#include "core/ScopedDelegateHandle.h"

#include <utility>

FScopedDelegateHandle::FScopedDelegateHandle(FScopedDelegateHandle&& Other) noexcept
    : Delegate(std::move(Other.Delegate)), Handle(std::exchange(Other.Handle, FDelegateHandle()))
{
}

FScopedDelegateHandle& FScopedDelegateHandle::operator=(FScopedDelegateHandle&& Other) noexcept
{
    if (this != &Other)
    {
        // The old binding goes first, or nothing would remove it once Delegate and Handle are
        // overwritten.
        Reset();
        Delegate = std::move(Other.Delegate);
        Handle = std::exchange(Other.Handle, FDelegateHandle());
    }
    return *this;
}

void FScopedDelegateHandle::Reset()
{
    if (const std::shared_ptr<IDelegateBindingRemover> Target = Delegate.lock(); Target && Handle.IsValid())
    {
        Target->RemoveBinding(Handle);
    }
    Delegate.reset();
    Handle.Reset();
}
