/*
 * Holds the process-wide table of classes by path and the lookups that walk a class's parents. A
 * class copies its parent's ancestry when constructed, so the parent has to exist first.
 * Properties and functions are added afterwards and stay with the class that declares them;
 * lookups climb from the class to its root.
 */
#include "core/Class.h"

#include "core/Log.h"

#include <unordered_map>

namespace
{
std::unordered_map<FName, UClass*>& ClassesByPath()
{
    // A local static, because classes register from static initialisers in other source files,
    // whose order is not fixed.
    static std::unordered_map<FName, UClass*> Classes;
    return Classes;
}
} // namespace

namespace ReflectionDetail
{
std::string ClassNameFromPath(std::string_view PathName)
{
    // Cuts after the last dot or slash: "/Script/Package.Name" gives "Name", and a path with
    // neither is returned whole.
    const size_t Dot = PathName.find_last_of("./");
    return std::string(Dot == std::string_view::npos ? PathName : PathName.substr(Dot + 1));
}
} // namespace ReflectionDetail

// ShortName is computed from the PathName member, not the moved-from parameter, so PathName must
// stay declared before it.
UClass::UClass(std::string InPathName, UClass* InSuperClass, FFactory InFactory, uint32 InClassFlags)
    : PathName(std::move(InPathName)), ShortName(ReflectionDetail::ClassNameFromPath(PathName)),
      SuperClass(InSuperClass), Factory(InFactory), ClassFlags(InClassFlags)
{
    if (SuperClass != nullptr)
    {
        Ancestry = SuperClass->Ancestry;
    }
    // IsChildOf relies on this order: with a root, A and B in a line, B's list is root, A, B, and
    // A is found at index 1 in both A's list and B's.
    Ancestry.push_back(this);
    if (SuperClass != nullptr && ConfigName.empty())
    {
        // Copied once, at construction: a later SetConfigName on the parent does not reach this
        // class, while one on this class replaces the inherited name.
        ConfigName = SuperClass->ConfigName;
    }
}

UObject* UClass::GetDefaultObject()
{
    // A class asset gets null here until SetDefaultObject has been called, and so does an abstract
    // C++ class, which has no factory.
    if (DefaultObject == nullptr && IsNative() && Factory != nullptr)
    {
        DefaultObject = NewObject(nullptr, this, FName("Default__" + ShortName), RF_ClassDefaultObject);
    }
    return DefaultObject;
}

const FProperty* UClass::FindProperty(std::string_view Name) const
{
    // The closest class wins when a parent has a property of the same name.
    for (const UClass* Class = this; Class != nullptr; Class = Class->SuperClass)
    {
        for (const FProperty& Property : Class->Properties)
        {
            if (Property.Name == Name)
            {
                return &Property;
            }
        }
    }
    return nullptr;
}

void UClass::CopyProperties(UObject* Destination, UObject* Source) const
{
    // Both objects must be of this class or one derived from it, since the property accessors cast
    // without checking.
    ForEachProperty([&](const FProperty& Property)
                    { Property.Type->Copy(Property.ValuePtr(Destination), Property.ValuePtr(Source)); });
}

void UClass::AddFunction(FName Name, FNativeFunction Function)
{
    Functions.emplace_back(Name, Function);
}

FNativeFunction UClass::FindFunction(FName Name) const
{
    for (const UClass* Class = this; Class != nullptr; Class = Class->SuperClass)
    {
        for (const auto& [FunctionName, Function] : Class->Functions)
        {
            if (FunctionName == Name)
            {
                return Function;
            }
        }
    }
    return nullptr;
}

UClass* FindClass(std::string_view PathName)
{
    const auto Found = ClassesByPath().find(FName(PathName));
    return Found == ClassesByPath().end() ? nullptr : Found->second;
}

void RegisterClass(UClass* Class)
{
    // emplace leaves an existing entry alone, so the first class registered under a path stays.
    // Registering the same class again is silent.
    auto [Entry, bAdded] = ClassesByPath().emplace(FName(Class->GetPathName()), Class);
    if (!bAdded && Entry->second != Class)
    {
        LogError("Reflection", "two classes are registered as '{}'", Class->GetPathName());
    }
}

void UnregisterClass(UClass* Class)
{
    const auto Found = ClassesByPath().find(FName(Class->GetPathName()));
    // A class that lost its path to another must not remove the other's entry.
    if (Found != ClassesByPath().end() && Found->second == Class)
    {
        ClassesByPath().erase(Found);
    }
}

void ForEachClass(void (*Visit)(UClass*, void*), void* State)
{
    // The order is that of a hash table, so nothing may depend on it. Visit must not register or
    // unregister classes, which could invalidate the iteration.
    for (const auto& [Path, Class] : ClassesByPath())
    {
        Visit(Class, State);
    }
}

const FProperty* FStructInfo::FindProperty(std::string_view PropertyName) const
{
    for (const FProperty& Property : Properties)
    {
        if (Property.Name == PropertyName)
        {
            return &Property;
        }
    }
    return nullptr;
}
