/*
 * Creates an outer's subsystems, initialises them with dependencies first and shuts them down in
 * reverse. Initialize gathers the classes and hands each to AddAndInitialize, which a subsystem's
 * own Initialize may re-enter through InitializeDependency. An instance sits in Initializing
 * during its Initialize call and moves to Subsystems when that returns, so the latter is in
 * dependency order.
 */
#include "world/SubsystemCollection.h"

#include "core/Log.h"
#include "world/Subsystem.h"

#include <algorithm>

void FSubsystemCollectionBase::Initialize(UObject* InOuter)
{
    if (Outer != nullptr)
    {
        LogWarning("Subsystems", "the subsystems of '{}' are already initialised", Outer->GetPathName());
        return;
    }
    Outer = InOuter;
    std::vector<UClass*> Classes;
    ForEachClass(
        [&](UClass* Class)
        {
            if (Class->IsChildOf(BaseClass) && !Class->HasAnyClassFlags(CLASS_Abstract))
            {
                Classes.push_back(Class);
            }
        });
    // Sorting by path makes the order independent of the order in which ForEachClass visits the
    // classes.
    std::sort(Classes.begin(), Classes.end(),
              [](const UClass* A, const UClass* B) { return A->GetPathName() < B->GetPathName(); });
    for (UClass* Class : Classes)
    {
        // A class already made as a dependency of an earlier one is found again and not made
        // twice.
        AddAndInitialize(Class);
    }
}

void FSubsystemCollectionBase::Deinitialize()
{
    // Each one can still reach the subsystems it depends on: they deinitialise after it.
    for (auto It = Subsystems.rbegin(); It != Subsystems.rend(); ++It)
    {
        (*It)->Deinitialize();
    }
    // Marked in a second pass, so that no subsystem is pending kill by this collection's doing
    // while another still deinitialises.
    for (USubsystem* Subsystem : Subsystems)
    {
        Subsystem->MarkPendingKill();
    }
    Subsystems.clear();
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
    if (Initializing.empty())
    {
        LogError("Subsystems", "dependencies are declared while a subsystem initialises");
        return GetSubsystem(SubsystemClass);
    }
    return AddAndInitialize(SubsystemClass);
}

USubsystem* FSubsystemCollectionBase::GetSubsystem(const UClass* SubsystemClass) const
{
    // Finished subsystems are searched first; within a list the earliest match wins when several
    // derive from the class.
    for (const std::vector<USubsystem*>* List : {&Subsystems, &Initializing})
    {
        for (USubsystem* Subsystem : *List)
        {
            if (Subsystem->IsA(SubsystemClass))
            {
                return Subsystem;
            }
        }
    }
    return nullptr;
}

USubsystem* FSubsystemCollectionBase::AddAndInitialize(UClass* SubsystemClass)
{
    if (SubsystemClass == nullptr || !SubsystemClass->IsChildOf(BaseClass))
    {
        LogError("Subsystems", "'{}' is not a {}", SubsystemClass ? SubsystemClass->GetPathName() : "null",
                 BaseClass->GetName());
        return nullptr;
    }
    for (USubsystem* Subsystem : Subsystems)
    {
        if (Subsystem->GetClass() == SubsystemClass)
        {
            return Subsystem;
        }
    }
    const auto Cycle =
        std::find_if(Initializing.begin(), Initializing.end(),
                     [&](const USubsystem* Subsystem) { return Subsystem->GetClass() == SubsystemClass; });
    if (Cycle != Initializing.end())
    {
        // If A asks for B and B asks for A, Initializing holds A, B and the message reads "A -> B
        // -> A". The returned A has not finished its Initialize.
        std::string Chain;
        for (auto It = Cycle; It != Initializing.end(); ++It)
        {
            Chain += (*It)->GetClass()->GetName() + " -> ";
        }
        LogError("Subsystems", "subsystem dependency cycle: {}{}", Chain, SubsystemClass->GetName());
        return *Cycle;
    }
    if (SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
    {
        LogError("Subsystems", "the subsystem class '{}' is abstract", SubsystemClass->GetPathName());
        return nullptr;
    }
    // The default object is asked, so a refusal costs no instance.
    const auto* Defaults = Cast<USubsystem>(SubsystemClass->GetDefaultObject());
    if (Defaults == nullptr || !Defaults->ShouldCreateSubsystem(Outer))
    {
        return nullptr;
    }
    auto* Subsystem = Cast<USubsystem>(NewObject(Outer, SubsystemClass));
    if (Subsystem == nullptr)
    {
        return nullptr;
    }
    // Listed before the call, so that nested requests can find it and detect a cycle.
    Initializing.push_back(Subsystem);
    Subsystem->Initialize(*this);
    Initializing.pop_back();
    Subsystems.push_back(Subsystem);
    return Subsystem;
}
