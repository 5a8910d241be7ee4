#pragma once

#include "core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

// Builds the bytes of a save file: integers little-endian, strings as a 32-bit length and their bytes. Like
// FSaveReader it checks every length and count against a limit, so that nothing is written that the
// reader would refuse; after the first fault GetError says what was wrong. A counting writer keeps no
// bytes: it measures a slot without building it.
class FSaveWriter
{
public:
    static FSaveWriter Counting();

    void WriteU8(uint8 Value);
    void WriteU32(uint32 Value);
    void WriteI32(int32 Value) { WriteU32(static_cast<uint32>(Value)); }
    // False, with the error set and nothing written, for a text longer than MaxLength.
    bool WriteString(std::string_view Text, uint32 MaxLength);
    // False, with the error set and nothing written, for a count above MaxCount.
    bool WriteCount(size_t Count, uint32 MaxCount);
    // Overwrites four bytes written earlier: a size or checksum known only at the end.
    void PatchU32(size_t Offset, uint32 Value);

    size_t Num() const { return Size; }
    const std::vector<uint8>& GetBytes() const { return Bytes; }
    bool Fail(std::string Message);
    bool HasFailed() const { return !Error.empty(); }
    const std::string& GetError() const { return Error; }

private:
    bool bCounting = false;
    size_t Size = 0;
    std::vector<uint8> Bytes;
    std::string Error;
};
