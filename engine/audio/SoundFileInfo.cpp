/*
 * Works out the format and length of a sound file from its headers, without decoding samples.
 * ReadSoundFileInfo opens the file, measures it and chooses a parser by extension. Both parsers
 * expect the stream at its start and run CheckFormat before they divide by the sample rate. Errors
 * are phrases without a subject, so that a caller can put the file's name in front. After a
 * failure Info may be partly filled.
 */
#include "audio/SoundFileInfo.h"

#include "core/Format.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
// Sounds of the game are short effects and a few minutes of music at most.
constexpr int32 MaxChannels = 8;
constexpr int32 MinSampleRate = 8000;
constexpr int32 MaxSampleRate = 192000;
// The last Ogg page lies within its maximum size (27 + 255 + 255 * 255 bytes) of the end.
constexpr std::streamoff OggTailBytes = 65536 + 1024;

// Builds a little-endian number from its highest byte down: 44 AC 00 00 (hex) gives 0xAC44, which
// is 44100. Count may be at most 4, or the upper bytes are shifted out.
uint32 ReadLE(const unsigned char* Bytes, int32 Count)
{
    uint32 Value = 0;
    for (int32 Index = Count - 1; Index >= 0; --Index)
    {
        Value = (Value << 8) | Bytes[Index];
    }
    return Value;
}

// The lower bounds also protect the divisions that follow, since neither value can be zero
// afterwards. A stored rate too large for int32 arrives here negative and is refused as well.
bool CheckFormat(int32 SampleRate, int32 NumChannels, std::string& Error)
{
    if (NumChannels < 1 || NumChannels > MaxChannels)
    {
        Error = Format("has {} channels, expected 1 to {}", NumChannels, MaxChannels);
        return false;
    }
    if (SampleRate < MinSampleRate || SampleRate > MaxSampleRate)
    {
        Error =
            Format("has a sample rate of {} Hz, expected {} to {}", SampleRate, MinSampleRate, MaxSampleRate);
        return false;
    }
    return true;
}

// Walks the RIFF chunks: "fmt " gives the format, "data" the length of the samples.
bool ReadWav(std::ifstream& Stream, std::streamoff FileSize, FSoundFileInfo& Info, std::string& Error)
{
    unsigned char Header[12];
    if (!Stream.read(reinterpret_cast<char*>(Header), sizeof(Header)) ||
        std::memcmp(Header, "RIFF", 4) != 0 || std::memcmp(Header + 8, "WAVE", 4) != 0)
    {
        Error = "is not a RIFF WAVE file";
        return false;
    }
    bool bFormat = false;
    int32 BlockAlign = 0;
    std::streamoff Offset = sizeof(Header);
    // A chunk header takes 8 bytes; fewer left over at the end finish the walk.
    while (Offset + 8 <= FileSize)
    {
        unsigned char Chunk[8];
        Stream.seekg(Offset);
        if (!Stream.read(reinterpret_cast<char*>(Chunk), sizeof(Chunk)))
        {
            break;
        }
        // Held in the wider stream offset type, so adding a size near 4 GB to Body does not wrap.
        const std::streamoff Size = ReadLE(Chunk + 4, 4);
        const std::streamoff Body = Offset + 8;
        if (std::memcmp(Chunk, "fmt ", 4) == 0)
        {
            unsigned char Fmt[16];
            // A longer format chunk is accepted: only its first 16 bytes are read, and the next
            // offset is computed from Size, not from the read position.
            if (Size < 16 || !Stream.read(reinterpret_cast<char*>(Fmt), sizeof(Fmt)))
            {
                Error = "has a truncated format chunk";
                return false;
            }
            const uint32 Encoding = ReadLE(Fmt, 2);
            const uint32 Bits = ReadLE(Fmt + 14, 2);
            // Encoding 1 is integer PCM and 3 is floating point; any other tag is refused, the
            // extensible one included.
            if (!((Encoding == 1 && (Bits == 8 || Bits == 16)) || (Encoding == 3 && Bits == 32)))
            {
                Error = Format("has encoding {} with {} bits, expected 8 or 16-bit PCM or 32-bit float",
                               Encoding, Bits);
                return false;
            }
            Info.NumChannels = static_cast<int32>(ReadLE(Fmt + 2, 2));
            Info.SampleRate = static_cast<int32>(ReadLE(Fmt + 4, 4));
            if (!CheckFormat(Info.SampleRate, Info.NumChannels, Error))
            {
                return false;
            }
            // Bytes for one sample of every channel, computed rather than taken from the file:
            // 16-bit stereo gives 2 * 2 = 4.
            BlockAlign = Info.NumChannels * static_cast<int32>(Bits / 8);
            bFormat = true;
        }
        else if (std::memcmp(Chunk, "data", 4) == 0)
        {
            // Without a format BlockAlign is still 0, and the duration below would divide by it.
            if (!bFormat)
            {
                Error = "has its data before its format chunk";
                return false;
            }
            if (Body + Size > FileSize)
            {
                Error =
                    Format("is truncated: its data needs {} bytes, the file has {}", Size, FileSize - Body);
                return false;
            }
            // The integer division drops an incomplete last frame. With 176400 bytes, 4 per frame
            // and 44100 Hz: 44100 frames, 1 second.
            Info.Duration = static_cast<float>(static_cast<double>(Size / BlockAlign) / Info.SampleRate);
            return true;
        }
        // Chunks are padded to an even length.
        Offset = Body + Size + (Size & 1);
    }
    Error = bFormat ? "has no data chunk" : "has no format chunk";
    return false;
}

// The identification header of the first page gives the format; the granule position of the last page
// is the number of samples per channel.
bool ReadOgg(std::ifstream& Stream, std::streamoff FileSize, FSoundFileInfo& Info, std::string& Error)
{
    // A page header has 27 fixed bytes and a segment table whose length is a single byte, so 255
    // entries always fit.
    unsigned char Page[27 + 255];
    if (!Stream.read(reinterpret_cast<char*>(Page), 27) || std::memcmp(Page, "OggS", 4) != 0)
    {
        Error = "is not an Ogg file";
        return false;
    }
    const int32 Segments = Page[26];
    unsigned char Ident[30];
    // The table is read just to get past it: the identification packet starts right behind it,
    // with packet type 1 and the codec's name.
    if (!Stream.read(reinterpret_cast<char*>(Page + 27), Segments) ||
        !Stream.read(reinterpret_cast<char*>(Ident), sizeof(Ident)) || Ident[0] != 1 ||
        std::memcmp(Ident + 1, "vorbis", 6) != 0)
    {
        Error = "is not an Ogg Vorbis file";
        return false;
    }
    Info.NumChannels = Ident[11];
    Info.SampleRate = static_cast<int32>(ReadLE(Ident + 12, 4));
    if (!CheckFormat(Info.SampleRate, Info.NumChannels, Error))
    {
        return false;
    }
    // A file shorter than the tail is read whole, from offset 0.
    const std::streamoff TailStart = std::max<std::streamoff>(0, FileSize - OggTailBytes);
    std::vector<char> Tail(static_cast<size_t>(FileSize - TailStart));
    Stream.seekg(TailStart);
    if (!Stream.read(Tail.data(), static_cast<std::streamsize>(Tail.size())))
    {
        Error = "cannot be read to its end";
        return false;
    }
    // Searches backwards so that the last page is met first. The body sees Index from size - 15
    // down to 0, which keeps the granule position, bytes 6 to 13 of a page, inside the buffer; a
    // tail of 14 bytes or fewer is not searched.
    for (size_t Index = Tail.size() >= 14 ? Tail.size() - 14 : 0; Index-- > 0;)
    {
        if (std::memcmp(Tail.data() + Index, "OggS", 4) == 0)
        {
            const auto* Granule = reinterpret_cast<const unsigned char*>(Tail.data() + Index + 6);
            const uint64 Samples =
                static_cast<uint64>(ReadLE(Granule, 4)) | (static_cast<uint64>(ReadLE(Granule + 4, 4)) << 32);
            // For example, 441000 samples at 44100 Hz last 10 seconds.
            Info.Duration = static_cast<float>(static_cast<double>(Samples) / Info.SampleRate);
            return true;
        }
    }
    Error = "has no last page";
    return false;
}
} // namespace

bool ReadSoundFileInfo(const std::filesystem::path& File, FSoundFileInfo& Info, std::string& Error)
{
    std::ifstream Stream(File, std::ios::binary | std::ios::ate);
    if (!Stream)
    {
        Error = "cannot be opened";
        return false;
    }
    // The stream was opened at its end, so its position is the file's size; the parsers then need
    // it back at the start.
    const std::streamoff FileSize = Stream.tellg();
    Stream.seekg(0);
    Info = FSoundFileInfo();
    std::string Extension = File.extension().string();
    // Lower-cased so that .OGG is recognised too. The unsigned parameter matters because tolower
    // is undefined for negative values.
    std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    if (Extension == ".ogg")
    {
        return ReadOgg(Stream, FileSize, Info, Error);
    }
    // Every other extension is tried as WAV, where the RIFF check turns away foreign files.
    return ReadWav(Stream, FileSize, Info, Error);
}
