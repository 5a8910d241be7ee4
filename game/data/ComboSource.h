#pragma once

#include "core/CoreTypes.h"
#include "core/MulticastDelegate.h"

#include <memory>

// The new accumulated combo and its cap.
using FAccumulatedComboChangedEvent = TMulticastDelegate<int32, int32>;

// What a figure reads of the combo rule: the accumulated combo, its cap and the broadcast of every change.
// The rules sit above the board, so the combo rule implements this and the figure sees nothing else.
class IComboSource
{
public:
    virtual int32 GetAccumulatedCombo() const = 0;
    virtual int32 GetMaxCombo() const = 0;
    virtual FAccumulatedComboChangedEvent& GetAccumulatedComboChanged() = 0;

protected:
    ~IComboSource() = default;
};

// The running flow's registry as the board sees it: only its combo. One is current at a time.
class IComboSourceLookup
{
public:
    virtual std::shared_ptr<IComboSource> FindComboSource() const = 0;

    // The combo of the current lookup, pinned for the caller's use; empty when none is current or it has
    // no combo.
    static std::shared_ptr<IComboSource> FindCurrent();

protected:
    ~IComboSourceLookup() = default;
    // The registry that becomes current says so here, and withdraws when it goes.
    static void SetCurrent(const IComboSourceLookup* Lookup);
};
