/*
 * Writes that add bytes also advance Size, in a keeping and in a counting writer alike, so Num
 * gives the same total in both. WriteString and WriteCount test their limit before the first byte
 * and report through Fail, which returns false for them to pass on. A failure does not stop later
 * writes; it only stays in Error.
 */
#include "save/SaveWriter.h"

#include "core/Format.h"

FSaveWriter FSaveWriter::Counting()
{
    FSaveWriter Writer;
    Writer.bCounting = true;
    return Writer;
}

void FSaveWriter::WriteU8(uint8 Value)
{
    ++Size;
    if (!bCounting)
    {
        Bytes.push_back(Value);
    }
}

void FSaveWriter::WriteU32(uint32 Value)
{
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    for (int Shift = 0; Shift < 32; Shift += 8)
    {
        WriteU8(static_cast<uint8>(Value >> Shift));
    }
}

bool FSaveWriter::WriteString(std::string_view Text, uint32 MaxLength)
{
    if (Text.size() > MaxLength)
    {
        return Fail(Format("a string of {} bytes is longer than the limit of {}", Text.size(), MaxLength));
    }
    WriteU32(static_cast<uint32>(Text.size()));
    Size += Text.size();
    if (!bCounting)
    {
        Bytes.insert(Bytes.end(), Text.begin(), Text.end());
    }
    return true;
}

bool FSaveWriter::WriteCount(size_t Count, uint32 MaxCount)
{
    if (Count > MaxCount)
    {
        return Fail(Format("a count of {} items is more than the limit of {}", Count, MaxCount));
    }
    WriteU32(static_cast<uint32>(Count));
    return true;
}

// The four bytes from Offset on must exist already: indexing neither checks nor grows Bytes.
void FSaveWriter::PatchU32(size_t Offset, uint32 Value)
{
    if (bCounting)
    {
        return;
    }
    for (int Shift = 0; Shift < 32; Shift += 8)
    {
        Bytes[Offset++] = static_cast<uint8>(Value >> Shift);
    }
}

bool FSaveWriter::Fail(std::string Message)
{
    if (Error.empty())
    {
        Error = std::move(Message);
    }
    return false;
}
