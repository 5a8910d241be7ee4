#pragma once

#include "core/Class.h"

class FSubsystemCollectionBase;

// A service that lives as long as its outer (a game instance or a world), which makes one of every
// subsystem class that agrees to exist there.
class USubsystem : public UObject
{
    DECLARE_CLASS(USubsystem, UObject)

public:
    // Asked of the class default object before an instance is made for Outer.
    virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const { return true; }
    // Once, after construction. May call Collection.InitializeDependency for the subsystems it needs first.
    virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
    // Once, when the outer shuts down: dependents go before what they depend on.
    virtual void Deinitialize() {}
};
