/*
 * Turns a save object into the bytes of a slot and back. Encoding and measuring run the same walk
 * over the object, one with a writer that stores bytes and one with a writer that only counts, so
 * a limit or layout changed in the walk holds for both. Decoding checks the header and checksum
 * first, then resolves the class, and only then makes the object and fills its properties by name.
 */
#include "save/SaveGameFormat.h"

#include "core/Class.h"
#include "core/Format.h"
#include "save/SaveGame.h"
#include "save/SaveLimits.h"
#include "save/SavePropertyCodec.h"
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <algorithm>
#include <set>
#include <zlib.h>

namespace
{
constexpr char Magic[8] = {'P', 'E', 'L', 'L', 'S', 'A', 'V', 'E'};
constexpr uint32 FormatVersion = 1;
// 8 + 12 = 20 bytes: the version stands at 8, the body's size at 12, its checksum at 16, and the
// body starts at 20.
constexpr size_t HeaderSize = sizeof(Magic) + 3 * 4;
// Where the header keeps the body's size; its checksum follows.
constexpr size_t SizeOffset = sizeof(Magic) + 4;
// A key in a message: enough to recognise it, not a whole page of text.
constexpr size_t QuotedKeyLength = 40;
// A name, a type name and at least one byte of value.
constexpr size_t MinPropertyBytes = 4 + 4 + 1;

uint32 Checksum(std::span<const uint8> Bytes)
{
    return static_cast<uint32>(::crc32(0L, Bytes.data(), static_cast<uInt>(Bytes.size())));
}

bool ReadHeader(FSaveReader& Reader, std::span<const uint8> Bytes, std::string& Error)
{
    // The size test must come first, as std::equal would read past the end of a shorter span. It
    // also guarantees the 20 bytes that the unchecked reads below consume.
    if (Bytes.size() < HeaderSize || !std::equal(std::begin(Magic), std::end(Magic), Bytes.begin()))
    {
        Error = Bytes.empty() ? "the file is empty" : "the file is not a save file (no save header)";
        return false;
    }
    uint8 Skipped = 0;
    // The magic was compared through the span, so the reader still stands at byte 0 and has to be
    // moved to the version.
    for (size_t Index = 0; Index < sizeof(Magic); ++Index)
    {
        Reader.ReadU8(Skipped);
    }
    uint32 Version = 0, BodySize = 0, BodyChecksum = 0;
    Reader.ReadU32(Version);
    Reader.ReadU32(BodySize);
    Reader.ReadU32(BodyChecksum);
    // Judged before size and checksum, so that a file of another version is reported as such and
    // not as damaged.
    if (Version != FormatVersion)
    {
        Error = Format("the file has format version {}; this build reads version {}", Version, FormatVersion);
        return false;
    }
    // The reader now stands at byte 20, so what remains is the body: a file of 120 bytes has to
    // state 100.
    if (BodySize != Reader.Remaining())
    {
        Error = Format("the file should hold {} bytes after its header but holds {} (cut short or extended)",
                       BodySize, Reader.Remaining());
        return false;
    }
    if (Checksum(Bytes.subspan(HeaderSize)) != BodyChecksum)
    {
        Error = "the file's checksum does not match its content";
        return false;
    }
    return true;
}

// Null comes about in two ways: the reader failed and holds the message itself, or the class is
// unusable and Error is set here. DecodeSaveGame tells them apart with HasFailed.
UClass* ReadClass(FSaveReader& Reader, std::string& Error)
{
    std::string Path;
    if (!Reader.ReadString(Path, MaxSaveNameLength))
    {
        return nullptr;
    }
    UClass* Class = FindClass(Path);
    // The base-class test is what makes the cast to USaveGame in DecodeSaveGame valid, and without
    // a factory no object could be made.
    if (Class == nullptr || !Class->IsChildOf(USaveGame::StaticClass()) || Class->GetFactory() == nullptr)
    {
        Error = Format("it holds an object of class '{}', which is not a save-game class of this game", Path);
        return nullptr;
    }
    return Class;
}

// Where names the property being read when the bytes turn out wrong.
bool ReadProperties(FSaveReader& Reader, UClass& Class, USaveGame& Object, std::string& Where)
{
    uint32 Count = 0;
    // With 90 bytes left at most 10 properties of 9 bytes fit, so a count of 11 is refused before
    // the loop starts.
    if (!Reader.ReadCount(Count, MinPropertyBytes, MaxSaveProperties))
    {
        return false;
    }
    std::set<std::string> Seen;
    for (uint32 Index = 0; Index < Count; ++Index)
    {
        std::string Name, TypeName;
        if (!Reader.ReadString(Name, MaxSaveNameLength) || !Reader.ReadString(TypeName, MaxSaveNameLength))
        {
            return false;
        }
        // Properties are matched by name, so their order in the file is free, and one that the
        // file lacks keeps the value the new object started with.
        const FProperty* Property = Class.FindProperty(Name);
        const FSavePropertyCodec* Codec =
            Property != nullptr ? FindSavePropertyCodec(Property->Type) : nullptr;
        // The value's layout follows from its type, so the type name has to match before any byte
        // of the value is read.
        if (Codec == nullptr || TypeName != Codec->TypeName)
        {
            return Reader.Fail(
                Format("class {} has no property '{}' of type '{}'", Class.GetName(), Name, TypeName));
        }
        if (!Seen.insert(Name).second)
        {
            return Reader.Fail(Format("the property '{}' appears twice", Name));
        }
        // Set only while the value is read: the messages above name the property themselves, and a
        // fault in the next entry's name must not be blamed on this one.
        Where = Name;
        if (!Codec->Read(Property->ValuePtr(&Object), Reader))
        {
            return false;
        }
        Where.clear();
    }
    if (Reader.Remaining() != 0)
    {
        return Reader.Fail(Format("{} bytes follow the last property", Reader.Remaining()));
    }
    return true;
}

// A key of 100 bytes is shown as its first 40, an ellipsis and "(100 bytes)".
std::string QuoteKey(const FName& Key)
{
    const std::string& Spelling = Key.ToString();
    if (Spelling.size() <= QuotedKeyLength)
    {
        return Format("'{}'", Spelling);
    }
    return Format("'{}...' ({} bytes)", std::string_view(Spelling).substr(0, QuotedKeyLength),
                  Spelling.size());
}

// The bytes of Object, with the size and checksum left for the caller to patch. False, with Error naming
// the property, for a class or value that a slot cannot hold or that takes the slot past its limits.
bool WriteSaveGame(const USaveGame& Object, FSaveWriter& Writer, std::string& Error)
{
    UClass* Class = Object.GetClass();
    for (const char Byte : Magic)
    {
        Writer.WriteU8(static_cast<uint8>(Byte));
    }
    Writer.WriteU32(FormatVersion);
    // Places for the size and checksum, which are unknown until the body is written. The counting
    // writer passes them too, so its total includes the header.
    Writer.WriteU32(0);
    Writer.WriteU32(0);
    if (!Writer.WriteString(Class->GetPathName(), MaxSaveNameLength))
    {
        Error = Format("the class path of {}: {}", Class->GetName(), Writer.GetError());
        return false;
    }
    // The count stands before the properties in the file, so the class is walked once to count and
    // once to write. Both walks have to visit the same properties, or the reader would stop early
    // or run out of bytes.
    uint32 Count = 0;
    Class->ForEachProperty([&](const FProperty&) { ++Count; });
    if (!Writer.WriteCount(Count, MaxSaveProperties))
    {
        Error = Format("class {}: {}", Class->GetName(), Writer.GetError());
        return false;
    }
    // The first property that cannot be written; the rest are passed over.
    std::string Fault;
    // The callback returns nothing and so cannot end the walk; once Fault is set, each later call
    // does nothing.
    Class->ForEachProperty(
        [&](const FProperty& Property)
        {
            if (!Fault.empty())
            {
                return;
            }
            // Name, type name and value go out in the order in which ReadProperties takes them.
            // The chain of || stops at the first failure, so the writer's error belongs to the
            // property named in Fault. The const_cast only serves to obtain the address, as the
            // codec takes the value as const.
            const FSavePropertyCodec* Codec = FindSavePropertyCodec(Property.Type);
            if (Codec == nullptr)
            {
                Fault = Format("{}.{} is a {}, which a save slot cannot hold", Class->GetName(),
                               Property.Name, Property.Type->Describe());
            }
            else if (!Writer.WriteString(Property.Name, MaxSaveNameLength) ||
                     !Writer.WriteString(Codec->TypeName, MaxSaveNameLength) ||
                     !Codec->Write(Property.ValuePtr(const_cast<USaveGame*>(&Object)), Writer))
            {
                Fault = Format("{}.{}: {}", Class->GetName(), Property.Name, Writer.GetError());
            }
        });
    if (!Fault.empty())
    {
        Error = std::move(Fault);
        return false;
    }
    // The limit counts the header as well, since loading applies the same limit to the whole file.
    if (Writer.Num() > MaxSaveFileSize)
    {
        Error =
            Format("the slot would take {} bytes, more than the limit of {}", Writer.Num(), MaxSaveFileSize);
        return false;
    }
    return true;
}
} // namespace

std::optional<std::vector<uint8>> EncodeSaveGame(const USaveGame& Object, std::string& Error)
{
    FSaveWriter Writer;
    if (!WriteSaveGame(Object, Writer, Error))
    {
        return std::nullopt;
    }
    // The checksum covers only the bytes from 20 on, so patching the header afterwards does not
    // change it. The size fits in 32 bits because WriteSaveGame has held the total to
    // MaxSaveFileSize.
    const std::span<const uint8> Body = std::span(Writer.GetBytes()).subspan(HeaderSize);
    Writer.PatchU32(SizeOffset, static_cast<uint32>(Body.size()));
    Writer.PatchU32(SizeOffset + 4, Checksum(Body));
    return Writer.GetBytes();
}

std::optional<size_t> MeasureSaveGame(const USaveGame& Object, std::string& Error)
{
    FSaveWriter Writer = FSaveWriter::Counting();
    if (!WriteSaveGame(Object, Writer, Error))
    {
        return std::nullopt;
    }
    return Writer.Num();
}

// Adds the size of the new pair to the size of the object as it stands. That sum is exact for a
// new key, because the map's count takes four bytes whatever its value: the key "Gold" with an
// int32 adds 4 + 4 + 4 = 12 bytes.
bool CanAddSaveMapEntry(const USaveGame& Object, int32 Entries, const FName& Key,
                        const FPropertyType* ValueType, const void* Value, std::string& Error)
{
    const auto Refuse = [&](std::string_view Reason)
    {
        Error = Format("the key {} is not saved: {}", QuoteKey(Key), Reason);
        return false;
    };
    // Equality already refuses: a map of 65536 entries would grow to 65537, which the reader
    // rejects.
    if (Entries >= static_cast<int32>(MaxSaveMapEntries))
    {
        return Refuse(Format("its map holds {} entries, the most a slot keeps", MaxSaveMapEntries));
    }
    FSaveWriter Entry = FSaveWriter::Counting();
    // Writing to a counter applies the codec's own limits, such as the key's length, and yields
    // the pair's size. The lookup is used without a null test, so ValueType has to be a type with
    // a codec.
    if (!FindSavePropertyCodec(GetPropertyType<FName>())->Write(&Key, Entry) ||
        !FindSavePropertyCodec(ValueType)->Write(Value, Entry))
    {
        return Refuse(Entry.GetError());
    }
    const std::optional<size_t> Size = MeasureSaveGame(Object, Error);
    // The object cannot be saved even without the new key; Error already tells why.
    if (!Size)
    {
        return false;
    }
    if (*Size + Entry.Num() > MaxSaveFileSize)
    {
        return Refuse(Format("the slot would take {} bytes, more than the limit of {}", *Size + Entry.Num(),
                             MaxSaveFileSize));
    }
    return true;
}

USaveGame* DecodeSaveGame(std::span<const uint8> Bytes, std::string& Error)
{
    FSaveReader Reader(Bytes);
    if (!ReadHeader(Reader, Bytes, Error))
    {
        return nullptr;
    }
    UClass* Class = ReadClass(Reader, Error);
    if (Class == nullptr)
    {
        // A failed reader has left Error unset, so its message is taken over here.
        if (Reader.HasFailed())
        {
            Error = Reader.GetError();
        }
        return nullptr;
    }
    auto* Object = static_cast<USaveGame*>(NewObject(nullptr, Class));
    if (Object == nullptr)
    {
        Error = Format("an object of class {} could not be made", Class->GetName());
        return nullptr;
    }
    std::string Where;
    // Properties are filled one by one, so a fault can leave the object half read. It is then
    // marked for destruction, and the caller gets a complete object or null.
    if (!ReadProperties(Reader, *Class, *Object, Where))
    {
        Error = Where.empty() ? Reader.GetError() : Format("{} (in property '{}')", Reader.GetError(), Where);
        Object->MarkPendingKill();
        return nullptr;
    }
    return Object;
}
