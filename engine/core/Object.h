#pragma once

#include "core/CoreTypes.h"
#include "core/Name.h"

#include <string>
#include <vector>

class UClass;
class UWorld;

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_ClassDefaultObject = 1u << 0,
    RF_PendingKill = 1u << 1,
    // Loaded from content; lives as long as the process.
    RF_Asset = 1u << 2,
    // The object was made without a name and got one of its class's made names, which it gives back when
    // it is freed.
    RF_MadeName = 1u << 3,
};

// The base of every reflected object. An object is made by NewObject, owned by its outer (an object
// without outer lives until the process ends or it is destroyed) and reclaimed by CollectGarbage after it
// has been marked pending kill. Pending kill is visible at once to IsValid and to weak pointers; the
// memory itself stays valid until the next collection, so plain pointers held within a frame are safe.
class UObject
{
public:
    using ThisClass = UObject;
    static UClass* StaticClass();

    // Takes its class, outer and name from the NewObject call that is constructing it.
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetFName() const { return Name; }
    const std::string& GetName() const { return Name.ToString(); }
    // "/Game/Dir/Asset.Asset" for assets; the outer's path and this name otherwise.
    std::string GetPathName() const;
    int32 GetUniqueID() const { return InternalIndex; }

    bool HasAnyFlags(uint32 Mask) const { return (Flags & Mask) != 0; }
    bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
    bool IsClassDefaultObject() const { return HasAnyFlags(RF_ClassDefaultObject); }
    // Marks this object and everything it owns; they are freed at the next collection.
    void MarkPendingKill();

    bool IsA(const UClass* SomeBase) const;
    template <class T> bool IsA() const { return IsA(T::StaticClass()); }

    // The world this object lives in, found through its outers.
    virtual UWorld* GetWorld() const;

    // Runs a function that the class registered by name; false when there is none.
    bool CallFunctionByName(FName FunctionName);

    // After construction and the copy of class defaults.
    virtual void PostInitProperties() {}
    // After an asset's properties and references have all been read.
    virtual void PostLoad() {}

    const std::vector<UObject*>& GetInnerObjects() const { return Inners; }

private:
    friend class FObjectArray;
    void MarkTreePendingKill();

    friend class FObjectFactory;
    friend void SetAssetPath(UObject* Object, std::string Path);

    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    uint32 Flags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    std::string AssetPath;
    std::vector<UObject*> Inners;
};

// Makes an object of Class (or of a class derived from T) owned by Outer. Returns null, with a message,
// for a missing or abstract class or one that is not a T.
UObject* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, uint32 Flags = RF_NoFlags);

template <class T> T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None)
{
    return static_cast<T*>(NewObjectChecked(Outer, Class ? Class : T::StaticClass(), T::StaticClass(), Name));
}
UObject* NewObjectChecked(UObject* Outer, UClass* Class, UClass* Required, FName Name);

// Names an asset object by its path; called by the asset manager when it makes one.
void SetAssetPath(UObject* Object, std::string Path);

inline bool IsValid(const UObject* Object)
{
    return Object != nullptr && !Object->IsPendingKill();
}

template <class T> T* Cast(UObject* Object)
{
    return Object != nullptr && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}
template <class T> const T* Cast(const UObject* Object)
{
    return Object != nullptr && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}

// Frees every object marked pending kill, and everything it owns (owned objects first).
void CollectGarbage();
// Frees every object: the end of the process, or of a test that made objects.
void DestroyAllObjects();
int32 GetLiveObjectCount();
