#pragma once

#include "assets/AssetManager.h"
#include "core/Class.h"
#include "core/WeakObjectPtr.h"

#include <string>

// A reference by path to an asset that is loaded when it is used. Once resolved it remembers the object,
// so later uses cost a weak-pointer check.
template <class T> class TSoftObjectPtr
{
public:
    TSoftObjectPtr() = default;
    explicit TSoftObjectPtr(std::string InPath) : Path(std::move(InPath)) {}
    TSoftObjectPtr(const T* Object)
        : Path(Object != nullptr ? Object->GetPathName() : std::string()), Cached(Object)
    {
    }

    // No path at all.
    bool IsNull() const { return Path.empty(); }
    const std::string& ToString() const { return Path; }

    // The object when it is already in memory; null otherwise.
    T* Get() const
    {
        if (UObject* Object = Cached.Get())
        {
            return Cast<T>(Object);
        }
        if (Path.empty() || FAssetManager::Get() == nullptr)
        {
            return nullptr;
        }
        Cached = FAssetManager::Get()->FindObject(Path);
        return Cast<T>(Cached.Get());
    }

    // The object, loaded now when it is not in memory; null for an empty path, a missing asset or an
    // asset of another class.
    T* LoadSynchronous() const
    {
        if (T* Loaded = Get())
        {
            return Loaded;
        }
        if (Path.empty() || FAssetManager::Get() == nullptr)
        {
            return nullptr;
        }
        Cached = FAssetManager::Get()->LoadObject(Path);
        return Cast<T>(Cached.Get());
    }

    bool operator==(const TSoftObjectPtr& Other) const { return Path == Other.Path; }

private:
    std::string Path;
    mutable TWeakObjectPtr<UObject> Cached;
};

// A reference by path to a class, loaded (a class asset) or found (a C++ class) when it is used.
template <class T> class TSoftClassPtr
{
public:
    TSoftClassPtr() = default;
    explicit TSoftClassPtr(std::string InPath) : Path(std::move(InPath)) {}

    bool IsNull() const { return Path.empty(); }
    const std::string& ToString() const { return Path; }

    UClass* Get() const
    {
        if (Cached == nullptr && !Path.empty())
        {
            Cached = Accept(FindClass(Path));
        }
        return Cached;
    }

    // The class, loading its class asset when needed; null when missing or not derived from T.
    UClass* LoadSynchronous() const
    {
        if (Get() == nullptr && !Path.empty() && FAssetManager::Get() != nullptr)
        {
            Cached = Accept(FAssetManager::Get()->LoadClass(Path));
        }
        return Cached;
    }

    bool operator==(const TSoftClassPtr& Other) const { return Path == Other.Path; }

private:
    static UClass* Accept(UClass* Class)
    {
        return Class != nullptr && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
    }
    std::string Path;
    mutable UClass* Cached = nullptr;
};

namespace SoftReferenceDetail
{
// Reads a soft reference: a path string, checked but not loaded, or null for none.
bool ReadPath(std::string* Path, const FJson& Json, FPropertyReadContext& Context);
} // namespace SoftReferenceDetail

template <class T> struct TPropertyTraits<TSoftObjectPtr<T>>
{
    static std::string Describe() { return "soft reference to " + T::StaticClass()->GetName(); }
    static bool Read(TSoftObjectPtr<T>* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        std::string Path;
        if (!SoftReferenceDetail::ReadPath(&Path, Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = TSoftObjectPtr<T>(std::move(Path));
        }
        return true;
    }
};

template <class T> struct TPropertyTraits<TSoftClassPtr<T>>
{
    static std::string Describe()
    {
        return "soft reference to a class derived from " + T::StaticClass()->GetName();
    }
    static bool Read(TSoftClassPtr<T>* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        std::string Path;
        if (!SoftReferenceDetail::ReadPath(&Path, Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = TSoftClassPtr<T>(std::move(Path));
        }
        return true;
    }
};
