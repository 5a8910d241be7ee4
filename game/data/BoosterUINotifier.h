#pragma once

#include "core/Class.h"
#include "core/MulticastDelegate.h"

// Carries clicks from the booster widgets to the booster rule: the rule makes it, hands it to the
// widgets and listens to BoosterClicked.
class UBoosterUINotifier : public UObject
{
    DECLARE_CLASS(UBoosterUINotifier, UObject)
public:
    // The argument is the Id of the clicked booster.
    TMulticastDelegate<int32> BoosterClicked;

    void NotifyBoosterClicked(int32 Id);
};
