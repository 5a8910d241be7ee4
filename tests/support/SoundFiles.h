#pragma once

#include <cstdint>
#include <string>

// The bytes of a silent 16-bit PCM WAV file of Seconds at Rate, for tests that need a sound file.
inline std::string MakeWav(float Seconds, uint32_t Rate = 8000, uint16_t Channels = 1)
{
    const auto DataSize = static_cast<uint32_t>(Seconds * static_cast<float>(Rate)) * Channels * 2u;
    std::string Bytes;
    const auto Put = [&Bytes](uint32_t Value, int Count)
    {
        for (int Index = 0; Index < Count; ++Index)
        {
            Bytes.push_back(static_cast<char>((Value >> (8 * Index)) & 0xFFu));
        }
    };
    Bytes += "RIFF";
    Put(36 + DataSize, 4);
    Bytes += "WAVEfmt ";
    Put(16, 4);
    Put(1, 2);
    Put(Channels, 2);
    Put(Rate, 4);
    Put(Rate * Channels * 2u, 4);
    Put(Channels * 2u, 2);
    Put(16, 2);
    Bytes += "data";
    Put(DataSize, 4);
    Bytes.append(DataSize, '\0');
    return Bytes;
}
