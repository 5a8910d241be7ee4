#pragma once

#include "core/CoreTypes.h"
#include "core/Name.h"
#include "core/Object.h"
#include "core/Property.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum EClassFlags : uint32
{
    CLASS_None = 0,
    // No objects of it are made; content cannot pick it.
    CLASS_Abstract = 1u << 0,
    // Made from a class asset in content, not from C++.
    CLASS_Asset = 1u << 1,
};

using FNativeFunction = void (*)(UObject*);

// A class: C++ ("/Script/Package.Name") or a class asset ("/Game/Dir/Name.Name_C") that names a parent
// class and overrides its defaults. Classes are registered once and live as long as the process.
class UClass
{
public:
    using FFactory = UObject* (*)();

    UClass(std::string PathName, UClass* SuperClass, FFactory Factory, uint32 ClassFlags);
    UClass(const UClass&) = delete;
    UClass& operator=(const UClass&) = delete;

    const std::string& GetPathName() const { return PathName; }
    // The path's last part: "GameData", "BP_Figure_C".
    const std::string& GetName() const { return ShortName; }
    UClass* GetSuperClass() const { return SuperClass; }
    // One comparison, whatever the depth: Cast runs for every component of every frame.
    bool IsChildOf(const UClass* Base) const
    {
        return Base != nullptr && Base->Ancestry.size() <= Ancestry.size() &&
               Ancestry[Base->Ancestry.size() - 1] == Base;
    }
    bool HasAnyClassFlags(uint32 Mask) const { return (ClassFlags & Mask) != 0; }
    bool IsNative() const { return !HasAnyClassFlags(CLASS_Asset); }
    // The factory of the closest C++ class; null for an abstract C++ class.
    FFactory GetFactory() const { return Factory; }

    // The class default object, made on first request (C++ classes) or by the asset loader (class assets).
    UObject* GetDefaultObject();
    void SetDefaultObject(UObject* Object) { DefaultObject = Object; }
    bool HasDefaultObject() const { return DefaultObject != nullptr; }

    // The configuration a settings class reads ("Game", "Engine"); empty for other classes.
    const std::string& GetConfigName() const { return ConfigName; }
    void SetConfigName(std::string Name) { ConfigName = std::move(Name); }

    void AddProperty(FProperty Property) { Properties.push_back(std::move(Property)); }
    // Searches this class, then its parents.
    const FProperty* FindProperty(std::string_view Name) const;
    // Parents' properties first, each class in declaration order.
    template <class F> void ForEachProperty(F&& Visit) const
    {
        if (SuperClass != nullptr)
        {
            SuperClass->ForEachProperty(Visit);
        }
        for (const FProperty& Property : Properties)
        {
            Visit(Property);
        }
    }
    // Copies every property value from one object of this class to another.
    void CopyProperties(UObject* Destination, UObject* Source) const;

    void AddFunction(FName Name, FNativeFunction Function);
    FNativeFunction FindFunction(FName Name) const;

private:
    std::string PathName;
    std::string ShortName;
    UClass* SuperClass;
    // The root class first, this class last: a base class sits at the index of its own depth.
    std::vector<const UClass*> Ancestry;
    FFactory Factory;
    uint32 ClassFlags;
    std::string ConfigName;
    UObject* DefaultObject = nullptr;
    std::vector<FProperty> Properties;
    std::vector<std::pair<FName, FNativeFunction>> Functions;
};

// Every class by path, compared without regard to case. Class assets are added when they load.
UClass* FindClass(std::string_view PathName);
void RegisterClass(UClass* Class);
void UnregisterClass(UClass* Class);
void ForEachClass(void (*Visit)(UClass*, void*), void* State);
template <class F> void ForEachClass(F&& Visit)
{
    ForEachClass([](UClass* Class, void* State) { (*static_cast<F*>(State))(Class); }, &Visit);
}

// The layout of a reflected structure.
class FStructInfo
{
public:
    explicit FStructInfo(std::string InName) : Name(std::move(InName)) {}
    const std::string& GetName() const { return Name; }
    void AddProperty(FProperty Property) { Properties.push_back(std::move(Property)); }
    const FProperty* FindProperty(std::string_view PropertyName) const;
    const std::vector<FProperty>& GetProperties() const { return Properties; }

private:
    std::string Name;
    std::vector<FProperty> Properties;
};

template <class T> const FPropertyType* GetPropertyType();

namespace ReflectionDetail
{
template <class M> struct TMemberTraits;
template <class C, class V> struct TMemberTraits<V C::*>
{
    using Owner = C;
    using Value = V;
};
} // namespace ReflectionDetail

// Handed to a class's DescribeClass to list its properties and functions.
template <class T> class TClassBuilder
{
public:
    explicit TClassBuilder(UClass& InClass) : Class(InClass) {}

    template <auto Member> void Property(const char* Name, uint32 Flags = CPF_Edit)
    {
        Class.AddProperty(Describe<Member>(Name, Flags));
    }

    // An integer property that files may not set below Minimum.
    template <auto Member> void Property(const char* Name, uint32 Flags, int64 Minimum)
    {
        static_assert(std::is_integral_v<typename ReflectionDetail::TMemberTraits<decltype(Member)>::Value>,
                      "only integer properties have a least value");
        FProperty Described = Describe<Member>(Name, Flags);
        Described.Minimum = Minimum;
        Class.AddProperty(std::move(Described));
    }

    template <auto Method> void Function(const char* Name)
    {
        Class.AddFunction(Name, [](UObject* Object) { (static_cast<T*>(Object)->*Method)(); });
    }

    void Config(const char* ConfigName) { Class.SetConfigName(ConfigName); }

private:
    template <auto Member> static FProperty Describe(const char* Name, uint32 Flags)
    {
        using Traits = ReflectionDetail::TMemberTraits<decltype(Member)>;
        return {Name, GetPropertyType<typename Traits::Value>(),
                [](void* Container) -> void*
                {
                    auto* Object = static_cast<typename Traits::Owner*>(static_cast<UObject*>(Container));
                    return &(Object->*Member);
                },
                Flags, std::nullopt};
    }

    UClass& Class;
};

template <class T> class TStructBuilder
{
public:
    explicit TStructBuilder(FStructInfo& InStruct) : Struct(InStruct) {}

    template <auto Member> void Property(const char* Name, uint32 Flags = CPF_Edit)
    {
        using Traits = ReflectionDetail::TMemberTraits<decltype(Member)>;
        Struct.AddProperty({Name, GetPropertyType<typename Traits::Value>(),
                            [](void* Container) -> void* { return &(static_cast<T*>(Container)->*Member); },
                            Flags, std::nullopt});
    }

private:
    FStructInfo& Struct;
};

namespace ReflectionDetail
{
std::string ClassNameFromPath(std::string_view PathName);

template <class T>
UClass* MakeNativeClass(const char* PathName, uint32 Flags, void (*Describe)(TClassBuilder<T>&))
{
    UClass::FFactory Factory = nullptr;
    if constexpr (!std::is_abstract_v<T>)
    {
        Factory = []() -> UObject* { return new T(); };
    }
    UClass* Super = nullptr;
    if constexpr (!std::is_same_v<T, UObject>)
    {
        Super = T::Super::StaticClass();
    }
    auto* Class = new UClass(PathName, Super, Factory, Flags);
    TClassBuilder<T> Builder(*Class);
    Describe(Builder);
    RegisterClass(Class);
    return Class;
}

struct FClassRegistrar
{
    explicit FClassRegistrar(UClass* (*StaticClass)()) { StaticClass(); }
};
} // namespace ReflectionDetail

// In the class body: the class's reflection entry points.
#define DECLARE_CLASS(TClass, TSuperClass)                                                                   \
public:                                                                                                      \
    using Super = TSuperClass;                                                                               \
    using ThisClass = TClass;                                                                                \
    static UClass* StaticClass();                                                                            \
                                                                                                             \
private:                                                                                                     \
    static void DescribeClass(TClassBuilder<TClass>& Class);                                                 \
    friend class TClassBuilder<TClass>;                                                                      \
                                                                                                             \
public:

// In one source file: registers the class under its path at start-up. DescribeClass must be defined
// beside it (empty for a class without properties).
#define IMPLEMENT_CLASS_FLAGS(TClass, PathName, Flags)                                                       \
    UClass* TClass::StaticClass()                                                                            \
    {                                                                                                        \
        static UClass* Class =                                                                               \
            ReflectionDetail::MakeNativeClass<TClass>(PathName, Flags, &TClass::DescribeClass);              \
        return Class;                                                                                        \
    }                                                                                                        \
    static const ReflectionDetail::FClassRegistrar TClass##Registrar(&TClass::StaticClass);

#define IMPLEMENT_CLASS(TClass, PathName) IMPLEMENT_CLASS_FLAGS(TClass, PathName, CLASS_None)

#define DECLARE_STRUCT(TStruct)                                                                              \
    static const FStructInfo& StaticStruct();                                                                \
    static void DescribeStruct(TStructBuilder<TStruct>& Struct);

#define IMPLEMENT_STRUCT(TStruct, Name)                                                                      \
    const FStructInfo& TStruct::StaticStruct()                                                               \
    {                                                                                                        \
        static const FStructInfo Info = []                                                                   \
        {                                                                                                    \
            FStructInfo Made(Name);                                                                          \
            TStructBuilder<TStruct> Builder(Made);                                                           \
            DescribeStruct(Builder);                                                                         \
            return Made;                                                                                     \
        }();                                                                                                 \
        return Info;                                                                                         \
    }

// A class reference limited to T and the classes derived from it.
template <class T> class TSubclassOf
{
public:
    TSubclassOf() = default;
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

#include "core/PropertyTypes.h"
