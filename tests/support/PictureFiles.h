#pragma once

#include <cstdint>
#include <string>

// The first bytes of a square PNG picture of Size pixels: the signature and the header chunk up to its
// size, which is all that reading a texture's size looks at.
inline std::string MakePngHeader(uint8_t Size)
{
    const unsigned char Header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    Size, 0, 0, 0, Size};
    return std::string(reinterpret_cast<const char*>(Header), sizeof(Header));
}
