/*
 * Refers to an object by its index in the global object array and a serial number, not by its
 * address. Reset records the pair from an object, and each access resolves it again through
 * FObjectArray, so the answer can turn null between two calls. Two weak pointers are compared by
 * their pairs without resolving either, while a comparison with a raw pointer resolves first.
 */
#pragma once

#include "core/Object.h"
#include "core/ObjectArray.h"

// A reference that does not keep its object alive and reads as null once the object is pending kill.
template <class T> class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    TWeakObjectPtr(const T* Object) { Reset(Object); }
    template <class U>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Index(Other.Index), Serial(Other.Serial)
    {
        static_assert(std::is_convertible_v<U*, T*>);
    }

    T* Get() const
    {
        return Index == INDEX_NONE ? nullptr : static_cast<T*>(FObjectArray::Get().Resolve(Index, Serial));
    }
    T* operator->() const { return Get(); }
    // The caller must have checked for null: an empty or stale pointer has nothing to dereference.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    // Set once, and its object since gone.
    bool IsStale() const { return Index != INDEX_NONE && Get() == nullptr; }
    bool IsExplicitlyNull() const { return Index == INDEX_NONE; }

    void Reset(const T* Object = nullptr)
    {
        const UObject* Base = Object;
        if (Base == nullptr)
        {
            Index = INDEX_NONE;
            Serial = 0;
            return;
        }
        Index = Base->GetUniqueID();
        Serial = FObjectArray::Get().GetSerial(Index);
    }

    bool operator==(const TWeakObjectPtr& Other) const
    {
        // A stale pointer therefore differs from an empty one, though Get returns null for both.
        return Index == Other.Index && Serial == Other.Serial;
    }
    bool operator==(const T* Object) const { return Get() == Object; }

private:
    template <class U> friend class TWeakObjectPtr;
    int32 Index = INDEX_NONE;
    int32 Serial = 0;
};
