#pragma once

#include "core/CoreTypes.h"

#include <span>
#include <string>

// Reads what FSaveWriter wrote, trusting nothing: every length and count is checked against the bytes
// left and a limit before anything is allocated. After the first fault every read fails and GetError
// says what was wrong.
class FSaveReader
{
public:
    explicit FSaveReader(std::span<const uint8> InBytes) : Bytes(InBytes) {}

    bool ReadU8(uint8& Value);
    bool ReadU32(uint32& Value);
    bool ReadI32(int32& Value);
    bool ReadString(std::string& Text, uint32 MaxLength);
    // A count of items that take at least MinBytesEach bytes each: no more than MaxCount, and no more
    // than the bytes left can hold.
    bool ReadCount(uint32& Count, size_t MinBytesEach, uint32 MaxCount);

    size_t Remaining() const { return Bytes.size() - Position; }
    bool Fail(std::string Message);
    bool HasFailed() const { return !Error.empty(); }
    const std::string& GetError() const { return Error; }

private:
    bool Take(size_t Count, const char* What);

    std::span<const uint8> Bytes;
    size_t Position = 0;
    std::string Error;
};
