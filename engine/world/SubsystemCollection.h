#pragma once

#include "core/Class.h"

#include <vector>

class USubsystem;

// The subsystems of one outer: an instance of every registered, non-abstract class derived from the
// collection's base class whose default object agrees (ShouldCreateSubsystem). Classes are taken in the
// order of their paths, except that a subsystem may initialise the ones it depends on first.
class FSubsystemCollectionBase
{
public:
    explicit FSubsystemCollectionBase(UClass* InBaseClass) : BaseClass(InBaseClass) {}
    FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
    FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

    // Makes and initialises the subsystems, owned by Outer. Once.
    void Initialize(UObject* Outer);
    // Deinitialises them in reverse order of initialisation and marks them pending kill.
    void Deinitialize();

    // For Initialize of a subsystem: initialises the subsystem of Class first (unless it exists) and
    // returns it; null when it is refused or not wanted. A cycle is reported and yields the subsystem
    // still being initialised.
    USubsystem* InitializeDependency(UClass* SubsystemClass);
    template <class T> T* InitializeDependency() { return Cast<T>(InitializeDependency(T::StaticClass())); }

    // The subsystem of Class or a class derived from it, also while it is being initialised.
    USubsystem* GetSubsystem(const UClass* SubsystemClass) const;
    template <class T> T* GetSubsystem() const { return static_cast<T*>(GetSubsystem(T::StaticClass())); }

private:
    USubsystem* AddAndInitialize(UClass* SubsystemClass);

    UClass* BaseClass;
    UObject* Outer = nullptr;
    // In order of finished initialisation, so dependencies come before their dependents.
    std::vector<USubsystem*> Subsystems;
    // The chain of Initialize calls under way: the innermost last.
    std::vector<USubsystem*> Initializing;
};
