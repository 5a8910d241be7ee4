/*
 * Turns a C++ type into a description, a JSON reader and a copier at compile time. GetPropertyType
 * hands out the FPropertyType for T, whose virtual calls cast the untyped pointer and go on to
 * TPropertyTraits<T>. Arrays and maps call the traits of their elements; structures and inline
 * objects go back to the property tables through PropertyReader. A null Value runs the same checks
 * with no place to store, and has to stay null on the way down. Flags come from the property and
 * pass through arrays and maps to the pointers inside.
 */
#pragma once

// The property types the reflection knows. Included by Class.h; a layer adds its own types by
// specialising TPropertyTraits (assets adds soft references).

#include "core/Class.h"
#include "core/Enum.h"
#include "core/Format.h"
#include "core/MathTypes.h"
#include "core/OrderedMap.h"
#include "core/PropertyReader.h"
#include "core/Text.h"
#include "core/WeakObjectPtr.h"

#include <algorithm>
#include <limits>
#include <vector>

// Declared without a body, so a property of a type with no specialisation fails to compile. Enable
// is there for specialisations picked by enable_if, such as those for integers and object
// pointers.
template <class T, class Enable = void> struct TPropertyTraits;

// Joins the virtual interface to the static traits. The casts from void* are unchecked, so a
// property's Type and Address must speak of the same T.
template <class T> class TPropertyType final : public FPropertyType
{
public:
    std::string Describe() const override { return TPropertyTraits<T>::Describe(); }
    bool Read(void* Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags) const override
    {
        return TPropertyTraits<T>::Read(static_cast<T*>(Value), Json, Context, Flags);
    }
    void Copy(void* Destination, const void* Source) const override
    {
        *static_cast<T*>(Destination) = *static_cast<const T*>(Source);
    }
};

template <class T> const FPropertyType* GetPropertyType()
{
    static_assert(!std::is_same_v<T, std::vector<bool>>, "std::vector<bool> has no addressable elements");
    static const TPropertyType<T> Instance;
    return &Instance;
}

namespace PropertyDetail
{
bool Expect(bool bCondition, const FJson& Json, const char* Expected, FPropertyReadContext& Context);
bool ReadFloat(float* Value, const FJson& Json, FPropertyReadContext& Context);
bool ReadInteger(int64* Value, int64 Min, int64 Max, const FJson& Json, FPropertyReadContext& Context);
// Reads a JSON array of exactly Count numbers.
bool ReadFloats(float* Values, size_t Count, const FJson& Json, FPropertyReadContext& Context);
bool ReadString(std::string* Value, const FJson& Json, FPropertyReadContext& Context);
} // namespace PropertyDetail

template <> struct TPropertyTraits<bool>
{
    static std::string Describe() { return "bool"; }
    static bool Read(bool* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        if (!PropertyDetail::Expect(Json.is_boolean(), Json, "true or false", Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = Json.get<bool>();
        }
        return true;
    }
};

// One reader for the integer types: the limits of T are the range, so an int8 takes -128 to 127
// and refuses 200. bool is integral too and is kept out because it has its own specialisation.
template <class T>
struct TPropertyTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static std::string Describe() { return std::is_signed_v<T> ? "integer" : "unsigned integer"; }
    static bool Read(T* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        // A real local even in validation, because ReadInteger writes its result without testing
        // for null.
        int64 Read = 0;
        if (!PropertyDetail::ReadInteger(&Read, std::numeric_limits<T>::min(),
                                         static_cast<int64>(std::numeric_limits<T>::max()), Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = static_cast<T>(Read);
        }
        return true;
    }
};

template <> struct TPropertyTraits<float>
{
    static std::string Describe() { return "number"; }
    static bool Read(float* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        return PropertyDetail::ReadFloat(Value, Json, Context);
    }
};

template <> struct TPropertyTraits<std::string>
{
    static std::string Describe() { return "string"; }
    static bool Read(std::string* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        return PropertyDetail::ReadString(Value, Json, Context);
    }
};

template <> struct TPropertyTraits<FName>
{
    static std::string Describe() { return "name"; }
    static bool Read(FName* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        std::string Text;
        if (!PropertyDetail::ReadString(&Text, Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = FName(Text);
        }
        return true;
    }
};

template <> struct TPropertyTraits<FText>
{
    static std::string Describe() { return "text"; }
    static bool Read(FText* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        std::string Text;
        if (!PropertyDetail::ReadString(&Text, Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            *Value = FText::FromString(std::move(Text));
        }
        return true;
    }
};

// Fixed-size float tuples, written as JSON arrays: [X, Y, Z], [R, G, B, A], [Pitch, Yaw, Roll].
template <class T, size_t Count> struct TFloatTupleTraits
{
    // The numbers go into a local array first, so a tuple with one bad number leaves Value as it
    // was. [1, 2] for an FVector is refused for its length, not filled up with zeros.
    static bool Read(T* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        float Values[Count] = {};
        if (!PropertyDetail::ReadFloats(Values, Count, Json, Context))
        {
            return false;
        }
        if (Value != nullptr)
        {
            // The copy treats T as Count floats in a row. This catches a different size, not a
            // different order: the members must be declared in the order the array is written.
            static_assert(sizeof(T) == sizeof(Values));
            std::copy(std::begin(Values), std::end(Values), reinterpret_cast<float*>(Value));
        }
        return true;
    }
};
template <> struct TPropertyTraits<FVector> : TFloatTupleTraits<FVector, 3>
{
    static std::string Describe() { return "vector [X, Y, Z]"; }
};
template <> struct TPropertyTraits<FVector2D> : TFloatTupleTraits<FVector2D, 2>
{
    static std::string Describe() { return "2-D vector [X, Y]"; }
};
template <> struct TPropertyTraits<FRotator> : TFloatTupleTraits<FRotator, 3>
{
    static std::string Describe() { return "rotation [Pitch, Yaw, Roll]"; }
};
template <> struct TPropertyTraits<FLinearColor> : TFloatTupleTraits<FLinearColor, 4>
{
    static std::string Describe() { return "colour [R, G, B, A]"; }
};

// Enum values are written by name; a number is refused as not a string. The name is looked up in
// validation too, so a misspelt one is found before anything is stored.
template <ReflectedEnum E> struct TPropertyTraits<E>
{
    static std::string Describe() { return std::string(TEnumInfo<E>::Name); }
    static bool Read(E* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        std::string Text;
        if (!PropertyDetail::ReadString(&Text, Json, Context))
        {
            return false;
        }
        const std::optional<E> Found = EnumFromString<E>(Text);
        if (!Found)
        {
            Context.Error(Format("unknown {} value '{}' (expected one of {})", TEnumInfo<E>::Name, Text,
                                 EnumNameList<E>()));
            return false;
        }
        if (Value != nullptr)
        {
            *Value = *Found;
        }
        return true;
    }
};

template <class T>
concept ReflectedStruct = requires
{
    T::StaticStruct();
};

template <ReflectedStruct T> struct TPropertyTraits<T>
{
    static std::string Describe() { return "structure " + T::StaticStruct().GetName(); }
    static bool Read(T* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        // The fields are written straight into Value, so those that fit stay written when another
        // fails. The enclosing property's flags are not passed on, since fields carry their own.
        return ReadStruct(Value, T::StaticStruct(), Json, Context);
    }
};

// Takes null, an inline object or a reference string. Null is tested first, so it clears a
// property of either kind. The downcasts to T rely on the class given to ReadInlineObject and
// ResolveObject as the limit.
template <class T> struct TPropertyTraits<T*, std::enable_if_t<std::is_base_of_v<UObject, T>>>
{
    static std::string Describe() { return "reference to " + T::StaticClass()->GetName(); }
    static bool Read(T** Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags)
    {
        if (Json.is_null())
        {
            if (Value != nullptr)
            {
                *Value = nullptr;
            }
            return true;
        }
        if ((Flags & CPF_Instanced) != 0)
        {
            // Stays null when reading stops before an object is made, and then null is stored. If
            // a property of the new object fails, the object is stored and false is returned.
            UObject* Made = nullptr;
            const bool bRead =
                ReadInlineObject(Value != nullptr ? &Made : nullptr, T::StaticClass(), Json, Context);
            if (Value != nullptr)
            {
                *Value = static_cast<T*>(Made);
            }
            return bRead;
        }
        std::string Reference;
        if (!PropertyDetail::ReadString(&Reference, Json, Context))
        {
            return false;
        }
        if (Context.IsValidateOnly())
        {
            return Context.CheckObjectReference(Reference, T::StaticClass());
        }
        if (Value != nullptr)
        {
            *Value = static_cast<T*>(Context.ResolveObject(Reference, T::StaticClass()));
        }
        // True even when ResolveObject gave null; that failure shows in the context's errors and
        // not in this result.
        return true;
    }
};

// A reference that does not keep its object alive: placed actors refer to each other this way, so that one
// destroyed first leaves an empty reference, never a dangling one.
template <class T> struct TPropertyTraits<TWeakObjectPtr<T>>
{
    static std::string Describe() { return TPropertyTraits<T*>::Describe(); }
    static bool Read(TWeakObjectPtr<T>* Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags)
    {
        T* Object = nullptr;
        // CPF_Instanced is taken out, so flags of 9 (CPF_Edit and CPF_Instanced) become 1 and the
        // value is read as a reference. A weak pointer would not keep an inline object alive.
        const bool bRead = TPropertyTraits<T*>::Read(Value != nullptr ? &Object : nullptr, Json, Context,
                                                     Flags & ~uint32(CPF_Instanced));
        if (Value != nullptr)
        {
            *Value = Object;
        }
        return bRead;
    }
};

template <class T> struct TPropertyTraits<TSubclassOf<T>>
{
    static std::string Describe() { return "class derived from " + T::StaticClass()->GetName(); }
    static bool Read(TSubclassOf<T>* Value, const FJson& Json, FPropertyReadContext& Context, uint32)
    {
        if (Json.is_null())
        {
            if (Value != nullptr)
            {
                *Value = nullptr;
            }
            return true;
        }
        std::string Path;
        if (!PropertyDetail::ReadString(&Path, Json, Context))
        {
            return false;
        }
        // Resolved in validation as well. A class that is unknown or not derived from T comes back
        // null, which is stored and returned as false.
        UClass* Class = Context.ResolveClass(Path, T::StaticClass());
        if (Value != nullptr)
        {
            *Value = Class;
        }
        return Class != nullptr;
    }
};

template <class T> struct TPropertyTraits<std::vector<T>>
{
    static std::string Describe() { return "array of " + TPropertyTraits<T>::Describe(); }
    static bool Read(std::vector<T>* Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags)
    {
        if (!PropertyDetail::Expect(Json.is_array(), Json, "an array", Context))
        {
            return false;
        }
        // Built apart and moved in at the end, so the file's array replaces the old contents and
        // is not appended to them; JSON of another kind leaves the old ones.
        std::vector<T> Elements;
        bool bAllRead = true;
        for (size_t Index = 0; Index < Json.size(); ++Index)
        {
            FPropertyReadContext::FScope Scope(Context, Format("[{}]", Index));
            T Element{};
            bAllRead &=
                TPropertyTraits<T>::Read(Value != nullptr ? &Element : nullptr, Json[Index], Context, Flags);
            // A bad element keeps its place with what its reader left in it, so later elements
            // keep the index they have in the file.
            Elements.push_back(std::move(Element));
        }
        if (Value != nullptr)
        {
            *Value = std::move(Elements);
        }
        return bAllRead;
    }
};

// Maps are arrays of [key, value] pairs, in the order the map keeps them.
template <class K, class V> struct TPropertyTraits<TOrderedMap<K, V>>
{
    static std::string Describe()
    {
        return "map of " + TPropertyTraits<K>::Describe() + " to " + TPropertyTraits<V>::Describe();
    }
    static bool Read(TOrderedMap<K, V>* Value, const FJson& Json, FPropertyReadContext& Context, uint32 Flags)
    {
        if (!PropertyDetail::Expect(Json.is_array(), Json, "an array of [key, value] pairs", Context))
        {
            return false;
        }
        TOrderedMap<K, V> Map;
        bool bAllRead = true;
        for (size_t Index = 0; Index < Json.size(); ++Index)
        {
            FPropertyReadContext::FScope Scope(Context, Format("[{}]", Index));
            const FJson& Pair = Json[Index];
            if (!PropertyDetail::Expect(Pair.is_array() && Pair.size() == 2, Pair, "a [key, value] pair",
                                        Context))
            {
                bAllRead = false;
                continue;
            }
            // Compares raw JSON keys with the earlier pairs of the file, not with Map, so it works
            // in validation too, and a pair whose value was refused still counts. For [["a", 1],
            // ["b", 2], ["a", 3]] the third pair is refused and "a" stays 1.
            const bool bDuplicate =
                std::any_of(Json.begin(), Json.begin() + static_cast<std::ptrdiff_t>(Index),
                            [&](const FJson& Earlier)
                            { return Earlier.is_array() && Earlier.size() == 2 && Earlier[0] == Pair[0]; });
            if (bDuplicate)
            {
                Context.Error(Format("key {} appears twice", Pair[0].dump()));
                bAllRead = false;
                continue;
            }
            K Key{};
            V Element{};
            // Key and value are both read before the results are joined, so faults in both are
            // reported in one pass.
            const bool bKey =
                TPropertyTraits<K>::Read(Value != nullptr ? &Key : nullptr, Pair[0], Context, Flags);
            const bool bValue =
                TPropertyTraits<V>::Read(Value != nullptr ? &Element : nullptr, Pair[1], Context, Flags);
            bAllRead &= bKey && bValue;
            // In validation a pointer key is always null, so the entries are skipped here after
            // both halves were checked; Map is then dropped.
            if constexpr (std::is_pointer_v<K>)
            {
                // A key whose asset could not be found was reported; the entry is left out.
                if (Key == nullptr)
                {
                    continue;
                }
            }
            Map.Add(Key, std::move(Element));
        }
        if (Value != nullptr)
        {
            *Value = std::move(Map);
        }
        return bAllRead;
    }
};
