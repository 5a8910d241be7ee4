/*
 * Pairs each property type that a slot can hold with a type name and two functions that write and
 * read its value. A template specialised by C++ type does the work; a table searched by type
 * pointer hides it behind untyped functions, so the format code moves values without knowing their
 * types. The map form is composed from the key and value forms. A new type needs a specialisation
 * and a table row.
 */
#include "save/SavePropertyCodec.h"

#include "core/Class.h"
#include "core/Format.h"
#include "save/SaveLimits.h"
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <array>

namespace
{
// Declared without a body, so a table row for a type that has no specialisation fails to compile.
template <class T> struct TSaveValue;

template <> struct TSaveValue<int32>
{
    // The fewest bytes a value can take in the file. The map reader adds those of key and value to
    // bound its count.
    static constexpr size_t MinBytes = 4;
    static bool Write(const int32& Value, FSaveWriter& Writer)
    {
        Writer.WriteI32(Value);
        return true;
    }
    static bool Read(int32& Value, FSaveReader& Reader) { return Reader.ReadI32(Value); }
};

template <> struct TSaveValue<bool>
{
    static constexpr size_t MinBytes = 1;
    static bool Write(const bool& Value, FSaveWriter& Writer)
    {
        Writer.WriteU8(Value ? 1 : 0);
        return true;
    }
    static bool Read(bool& Value, FSaveReader& Reader)
    {
        uint8 Byte = 0;
        if (!Reader.ReadU8(Byte))
        {
            return false;
        }
        // Taking any nonzero byte as true would let damage pass, so 2 is refused instead of read
        // as true.
        if (Byte > 1)
        {
            return Reader.Fail(Format("a switch holds {}, not 0 or 1", static_cast<int>(Byte)));
        }
        Value = Byte == 1;
        return true;
    }
};

// No map holds strings, so unlike the key and value types it needs no least size.
template <> struct TSaveValue<std::string>
{
    static bool Write(const std::string& Value, FSaveWriter& Writer)
    {
        return Writer.WriteString(Value, MaxSaveStringLength);
    }
    static bool Read(std::string& Value, FSaveReader& Reader)
    {
        return Reader.ReadString(Value, MaxSaveStringLength);
    }
};

template <> struct TSaveValue<FName>
{
    // An empty name still takes the four bytes of its length.
    static constexpr size_t MinBytes = 4;
    static bool Write(const FName& Value, FSaveWriter& Writer)
    {
        return Writer.WriteString(Value.ToString(), MaxSaveStringLength);
    }
    static bool Read(FName& Value, FSaveReader& Reader)
    {
        std::string Text;
        if (!Reader.ReadString(Text, MaxSaveStringLength))
        {
            return false;
        }
        Value = FName(Text);
        return true;
    }
};

// A count, then the pairs in the map's order.
template <class K, class V> struct TSaveValue<TOrderedMap<K, V>>
{
    // An empty map is just its count.
    static constexpr size_t MinBytes = 4;
    static bool Write(const TOrderedMap<K, V>& Map, FSaveWriter& Writer)
    {
        // A map past the limit is refused here, before any of its pairs is written.
        if (!Writer.WriteCount(static_cast<size_t>(Map.Num()), MaxSaveMapEntries))
        {
            return false;
        }
        for (const auto& Pair : Map)
        {
            if (!TSaveValue<K>::Write(Pair.Key, Writer) || !TSaveValue<V>::Write(Pair.Value, Writer))
            {
                return false;
            }
        }
        return true;
    }
    static bool Read(TOrderedMap<K, V>& Map, FSaveReader& Reader)
    {
        uint32 Count = 0;
        // A pair of name and int32 takes at least 4 + 4 = 8 bytes, so 80 bytes left allow at most
        // 10 pairs; name and bool take at least 5.
        if (!Reader.ReadCount(Count, TSaveValue<K>::MinBytes + TSaveValue<V>::MinBytes, MaxSaveMapEntries))
        {
            return false;
        }
        // Filled apart and moved over at the end: a failed read leaves Map as it was, and a
        // successful one replaces its entries instead of adding to them.
        TOrderedMap<K, V> Read;
        for (uint32 Index = 0; Index < Count; ++Index)
        {
            K Key{};
            V Value{};
            if (!TSaveValue<K>::Read(Key, Reader) || !TSaveValue<V>::Read(Value, Reader))
            {
                return false;
            }
            // Keys that compare equal (names differing only in case) would silently drop a value.
            if (Read.Contains(Key))
            {
                return Reader.Fail(Format("the key '{}' appears twice", Key));
            }
            Read.Add(Key, std::move(Value));
        }
        Map = std::move(Read);
        return true;
    }
};

// The lambdas capture nothing, so they convert to plain function pointers. Each casts its untyped
// pointer to T without a check; the caller has to pass the address of a T, which holds when the
// codec was looked up by the property's own type.
template <class T> FSavePropertyCodec MakeCodec(const char* TypeName)
{
    return {TypeName,
            [](const void* Value, FSaveWriter& Writer)
            { return TSaveValue<T>::Write(*static_cast<const T*>(Value), Writer); },
            [](void* Value, FSaveReader& Reader)
            { return TSaveValue<T>::Read(*static_cast<T*>(Value), Reader); }};
}

struct FCodecEntry
{
    const FPropertyType* Type;
    FSavePropertyCodec Codec;
};

// Taking the type pointer and the codec from the same T keeps a row from pairing a type with
// another type's functions.
template <class T> FCodecEntry Entry(const char* TypeName)
{
    return {GetPropertyType<T>(), MakeCodec<T>(TypeName)};
}
} // namespace

const FSavePropertyCodec* FindSavePropertyCodec(const FPropertyType* Type)
{
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid. The names are part of the file format: ReadProperties compares them with those in the
    // file, so renaming one makes existing slots with such a property unreadable.
    static const std::array Codecs = {
        Entry<int32>("int32"),
        Entry<bool>("bool"),
        Entry<std::string>("string"),
        Entry<FName>("name"),
        Entry<TOrderedMap<FName, int32>>("map name int32"),
        Entry<TOrderedMap<FName, bool>>("map name bool"),
    };
    for (const FCodecEntry& Candidate : Codecs)
    {
        // Types are compared by address, so this relies on one type object for each C++ type.
        if (Candidate.Type == Type)
        {
            return &Candidate.Codec;
        }
    }
    return nullptr;
}
