/*
 * Tests the class when it is wrapped, so what is read back is null or derived from T.
 */
#pragma once

#include "core/Class.h"

// A class reference limited to T and the classes derived from it.
template <class T> class TSubclassOf
{
public:
    TSubclassOf() = default;
    // Not explicit, so plain assignment of a UClass* is tested too; a class outside T becomes null
    // with no message.
    TSubclassOf(UClass* InClass)
        : Class(InClass != nullptr && InClass->IsChildOf(T::StaticClass()) ? InClass : nullptr)
    {
    }
    UClass* Get() const { return Class; }
    operator UClass*() const { return Class; }
    UClass* operator->() const { return Class; }
    explicit operator bool() const { return Class != nullptr; }
    T* GetDefaultObject() const { return Class ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }
    bool operator==(const TSubclassOf&) const = default;

private:
    UClass* Class = nullptr;
};
