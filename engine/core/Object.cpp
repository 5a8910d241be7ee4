#include "core/Object.h"

#include "core/Class.h"
#include "core/Log.h"
#include "core/ObjectArray.h"

#include <algorithm>
#include <unordered_map>

namespace
{
// The identity of the object under construction. NewObject pushes it; the UObject constructor, which
// runs before any derived constructor, takes it. Derived constructors may make objects of their own.
struct FPendingIdentity
{
    UClass* Class;
    UObject* Outer;
    FName Name;
    uint32 Flags;
};

std::vector<FPendingIdentity>& PendingIdentities()
{
    static std::vector<FPendingIdentity> Stack;
    return Stack;
}

// The names made for objects created without one, by class. A freed object's made name goes back to its
// class and is given to the next object of that class, so the name table holds as many made names as
// objects of a class were ever alive at once, not one for every object ever made: a level played again
// and again, or a camera shake made for every match, would otherwise grow it for as long as the game runs.
struct FMadeNames
{
    int32 Next = 0;
    std::vector<FName> Spare;
};

std::unordered_map<const UClass*, FMadeNames>& MadeNames()
{
    // Never destroyed: objects may still be freed while the process exits.
    static auto* Names = new std::unordered_map<const UClass*, FMadeNames>();
    return *Names;
}

FName MakeUniqueName(const UClass* Class)
{
    FMadeNames& Names = MadeNames()[Class];
    if (!Names.Spare.empty())
    {
        const FName Name = Names.Spare.back();
        Names.Spare.pop_back();
        return Name;
    }
    return FName(Format("{}_{}", Class->GetName(), Names.Next++));
}
} // namespace

class FObjectFactory
{
public:
    static UObject* Make(UObject* Outer, UClass* Class, FName Name, uint32 Flags)
    {
        PendingIdentities().push_back(
            Name.IsNone() ? FPendingIdentity{Class, Outer, MakeUniqueName(Class), Flags | RF_MadeName}
                          : FPendingIdentity{Class, Outer, Name, Flags});
        UObject* Object = Class->GetFactory()();
        // A class asset's objects start from its defaults; a C++ class's constructor already set them.
        if (!Class->IsNative() && (Flags & RF_ClassDefaultObject) == 0 &&
            Class->GetDefaultObject() != nullptr)
        {
            Class->CopyProperties(Object, Class->GetDefaultObject());
        }
        Object->PostInitProperties();
        return Object;
    }
};

UClass* UObject::StaticClass()
{
    static UClass* Class = new UClass(
        "/Script/CoreUObject.Object", nullptr, [] { return new UObject(); }, CLASS_None);
    static const bool bRegistered = (RegisterClass(Class), true);
    (void)bRegistered;
    return Class;
}

UObject::UObject()
{
    std::vector<FPendingIdentity>& Stack = PendingIdentities();
    if (!Stack.empty())
    {
        const FPendingIdentity Identity = Stack.back();
        Stack.pop_back();
        Class = Identity.Class;
        Outer = Identity.Outer;
        Name = Identity.Name;
        Flags = Identity.Flags;
    }
    else
    {
        Class = StaticClass();
    }
    InternalIndex = FObjectArray::Get().Add(this);
    if (Outer != nullptr)
    {
        Outer->Inners.push_back(this);
    }
}

UObject::~UObject()
{
    if (Outer != nullptr)
    {
        std::erase(Outer->Inners, this);
    }
    if (IsClassDefaultObject() && Class != nullptr)
    {
        Class->SetDefaultObject(nullptr);
    }
    if (HasAnyFlags(RF_MadeName) && Class != nullptr)
    {
        MadeNames()[Class].Spare.push_back(Name);
    }
    FObjectArray::Get().Remove(InternalIndex);
}

std::string UObject::GetPathName() const
{
    if (!AssetPath.empty())
    {
        return AssetPath;
    }
    return Outer != nullptr ? Outer->GetPathName() + "." + Name.ToString() : Name.ToString();
}

void UObject::MarkPendingKill()
{
    if (IsPendingKill())
    {
        return;
    }
    MarkTreePendingKill();
    FObjectArray::Get().QueueForCollection(this);
}

void UObject::MarkTreePendingKill()
{
    Flags |= RF_PendingKill;
    for (UObject* Inner : Inners)
    {
        Inner->MarkTreePendingKill();
    }
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return Class->IsChildOf(SomeBase);
}

UWorld* UObject::GetWorld() const
{
    return Outer != nullptr ? Outer->GetWorld() : nullptr;
}

bool UObject::CallFunctionByName(FName FunctionName)
{
    FNativeFunction Function = Class->FindFunction(FunctionName);
    if (Function == nullptr)
    {
        return false;
    }
    Function(this);
    return true;
}

UObject* NewObject(UObject* Outer, UClass* Class, FName Name, uint32 Flags)
{
    if (Class == nullptr)
    {
        LogError("Objects", "cannot make an object without a class");
        return nullptr;
    }
    const bool bDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    if (Class->GetFactory() == nullptr || (Class->HasAnyClassFlags(CLASS_Abstract) && !bDefaultObject))
    {
        LogError("Objects", "cannot make an object of the abstract class '{}'", Class->GetPathName());
        return nullptr;
    }
    return FObjectFactory::Make(Outer, Class, Name, Flags);
}

UObject* NewObjectChecked(UObject* Outer, UClass* Class, UClass* Required, FName Name)
{
    if (Class != nullptr && !Class->IsChildOf(Required))
    {
        LogError("Objects", "'{}' is not a {}", Class->GetPathName(), Required->GetName());
        return nullptr;
    }
    return NewObject(Outer, Class, Name);
}

void SetAssetPath(UObject* Object, std::string Path)
{
    Object->AssetPath = std::move(Path);
    Object->Flags |= RF_Asset;
}

void CollectGarbage()
{
    FObjectArray::Get().Collect();
}

void DestroyAllObjects()
{
    FObjectArray::Get().DestroyAll();
}

int32 GetLiveObjectCount()
{
    return FObjectArray::Get().Num();
}
