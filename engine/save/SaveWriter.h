#pragma once

#include "core/CoreTypes.h"

#include <string_view>
#include <vector>

// Builds the bytes of a save file: integers little-endian, strings as a 32-bit length and their bytes.
class FSaveWriter
{
public:
    void WriteU8(uint8 Value) { Bytes.push_back(Value); }
    void WriteU32(uint32 Value)
    {
        for (int Shift = 0; Shift < 32; Shift += 8)
        {
            Bytes.push_back(static_cast<uint8>(Value >> Shift));
        }
    }
    void WriteI32(int32 Value) { WriteU32(static_cast<uint32>(Value)); }
    void WriteString(std::string_view Text)
    {
        WriteU32(static_cast<uint32>(Text.size()));
        Bytes.insert(Bytes.end(), Text.begin(), Text.end());
    }
    // Overwrites four bytes written earlier: a size or checksum known only at the end.
    void PatchU32(size_t Offset, uint32 Value)
    {
        for (int Shift = 0; Shift < 32; Shift += 8)
        {
            Bytes[Offset++] = static_cast<uint8>(Value >> Shift);
        }
    }

    size_t Num() const { return Bytes.size(); }
    const std::vector<uint8>& GetBytes() const { return Bytes; }

private:
    std::vector<uint8> Bytes;
};
