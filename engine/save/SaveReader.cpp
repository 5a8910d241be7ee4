/*
 * Steps through a span of bytes, turning little-endian numbers and length-prefixed text into
 * values. Each read goes through Take, which refuses when a fault is already recorded or too few
 * bytes are left, so a caller may chain reads and look at the error once.
 */
#include "save/SaveReader.h"

#include "core/Format.h"

// Keeps the first message, as later faults may only follow from it. The constant false lets
// callers write "return Fail(...)".
bool FSaveReader::Fail(std::string Message)
{
    if (Error.empty())
    {
        Error = Format("at byte {}: {}", Position, Message);
    }
    return false;
}

// Only checks; the caller moves Position. Comparing with what is left avoids a sum of Position and
// Count that could overflow.
bool FSaveReader::Take(size_t Count, const char* What)
{
    if (HasFailed())
    {
        return false;
    }
    if (Count > Remaining())
    {
        return Fail(Format("the file ends inside {} ({} bytes needed, {} left)", What, Count, Remaining()));
    }
    return true;
}

bool FSaveReader::ReadU8(uint8& Value)
{
    if (!Take(1, "a byte"))
    {
        return false;
    }
    Value = Bytes[Position++];
    return true;
}

bool FSaveReader::ReadU32(uint32& Value)
{
    if (!Take(4, "a 32-bit number"))
    {
        return false;
    }
    Value = 0;
    // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (int Shift = 0; Shift < 32; Shift += 8)
    {
        Value |= static_cast<uint32>(Bytes[Position++]) << Shift;
    }
    return true;
}

bool FSaveReader::ReadI32(int32& Value)
{
    uint32 Raw = 0;
    if (!ReadU32(Raw))
    {
        return false;
    }
    // The bits are kept: 0xFFFFFFFF becomes -1.
    Value = static_cast<int32>(Raw);
    return true;
}

bool FSaveReader::ReadString(std::string& Text, uint32 MaxLength)
{
    uint32 Length = 0;
    if (!ReadU32(Length))
    {
        return false;
    }
    if (Length > MaxLength)
    {
        return Fail(Format("a string of {} bytes is longer than the limit of {}", Length, MaxLength));
    }
    if (!Take(Length, "a string"))
    {
        return false;
    }
    Text.assign(reinterpret_cast<const char*>(Bytes.data() + Position), Length);
    Position += Length;
    return true;
}

bool FSaveReader::ReadCount(uint32& Count, size_t MinBytesEach, uint32 MaxCount)
{
    if (!ReadU32(Count))
    {
        return false;
    }
    // Multiplied in 64 bits, since in 32 bits 0x40000000 items of 4 bytes would wrap to 0.
    if (Count > MaxCount || Count * static_cast<uint64>(MinBytesEach) > Remaining())
    {
        return Fail(
            Format("a count of {} items cannot fit (limit {}, {} bytes left)", Count, MaxCount, Remaining()));
    }
    return true;
}
