/*
 * Turns the 'data' field of a tile layer into 32-bit cells. ReadTiledLayerData chooses the route
 * from 'encoding' and 'compression': an array goes to ReadArray, text goes to ReadBase64, which
 * decodes it, inflates it if it is compressed and joins the bytes into ids. Both routes hold the
 * amount of data against CellCount, so a successful read yields exactly that many cells. A helper
 * that fails has already set the error through the layer's reader, so its callers only pass the
 * false on.
 */
#include "assets/TiledLayerData.h"

#include "core/Format.h"

#include <limits>
#include <string_view>
#include <zlib.h>

namespace
{
constexpr size_t BytesPerCell = 4;

bool ReadArray(const FTiledFieldReader& Layer, const FJson& Data, int32 Width, size_t CellCount,
               std::vector<uint32>& Cells)
{
    if (!Data.is_array())
    {
        return Layer.Fail(Format("'data' is {}, expected an array of tile ids", DescribeJsonKind(Data)));
    }
    // Comes before the reserve and the loop, which both rely on the array having CellCount
    // entries.
    if (Data.size() != CellCount)
    {
        return Layer.Fail(Format("data holds {} cells, expected {}", Data.size(), CellCount));
    }
    Cells.reserve(CellCount);
    for (size_t Index = 0; Index < CellCount; ++Index)
    {
        const FJson& Cell = Data[Index];
        // Negative and fractional numbers are not unsigned and fail here. The range is tested on
        // 64 bits because the cast below would wrap 4294967296 to 0, an empty cell.
        if (!Cell.is_number_unsigned() || Cell.get<uint64>() > std::numeric_limits<uint32>::max())
        {
            // A number is quoted as it stands, anything else only by its kind. The position
            // follows from the index: with a width of 10, index 23 is cell (3, 2).
            const std::string Found = Cell.is_number() ? Cell.dump() : DescribeJsonKind(Cell);
            return Layer.Fail(Format("cell ({}, {}) is {}, expected a tile id from 0 to {}", Index % Width,
                                     Index / Width, Found, std::numeric_limits<uint32>::max()));
        }
        Cells.push_back(static_cast<uint32>(Cell.get<uint64>()));
    }
    return true;
}

int32 Base64Digit(char Character)
{
    if (Character >= 'A' && Character <= 'Z')
    {
        return Character - 'A';
    }
    if (Character >= 'a' && Character <= 'z')
    {
        return Character - 'a' + 26;
    }
    if (Character >= '0' && Character <= '9')
    {
        return Character - '0' + 52;
    }
    // '=' counts as no digit, so padding anywhere but at the end is refused, as are spaces and
    // line breaks.
    return Character == '+' ? 62 : Character == '/' ? 63 : INDEX_NONE;
}

std::string DescribeCells(size_t Bytes)
{
    return Format("{} bytes ({} cells of {} bytes)", Bytes, Bytes / BytesPerCell, BytesPerCell);
}

// ExactSize, when given, is checked against the size the text decodes to before anything is decoded.
bool DecodeBase64(const FTiledFieldReader& Layer, std::string_view Text, const size_t* ExactSize,
                  std::vector<uint8>& Bytes)
{
    if (Text.size() % 4 != 0)
    {
        return Layer.Fail(
            Format("base64 data of {} characters is cut short (not a multiple of 4)", Text.size()));
    }
    size_t Padding = 0;
    // At most two '=' are padding; a third stays among the digits and is refused there. The size
    // test keeps empty text from being indexed.
    while (Padding < 2 && Padding < Text.size() && Text[Text.size() - 1 - Padding] == '=')
    {
        ++Padding;
    }
    // Four characters carry three bytes and each '=' takes one away: 8 characters ending in "=="
    // give 8 / 4 * 3 - 2 = 4 bytes, one cell.
    const size_t Size = Text.size() / 4 * 3 - Padding;
    if (ExactSize && Size != *ExactSize)
    {
        return Layer.Fail(
            Format("base64 data decodes to {} bytes, expected {}", Size, DescribeCells(*ExactSize)));
    }
    Bytes.reserve(Size);
    uint32 Pending = 0;
    int32 PendingBits = 0;
    for (size_t Index = 0; Index < Text.size() - Padding; ++Index)
    {
        const int32 Digit = Base64Digit(Text[Index]);
        if (Digit == INDEX_NONE)
        {
            return Layer.Fail(
                Format("base64 data holds a character that is not base64 at position {}", Index));
        }
        // Each digit adds 6 bits, and a byte leaves from the top once 8 are waiting. Over four
        // digits the waiting bits go 6, 12 to 4, 10 to 2, 8 to 0, which makes three bytes.
        Pending = (Pending << 6) | static_cast<uint32>(Digit);
        PendingBits += 6;
        if (PendingBits >= 8)
        {
            PendingBits -= 8;
            Bytes.push_back(static_cast<uint8>(Pending >> PendingBits));
            // Drops the bits just written, so Pending never holds more than 12 bits.
            Pending &= (1u << PendingBits) - 1;
        }
    }
    return true;
}

// Inflates in a single call, as input and output both lie whole in memory, then judges the
// outcome. The order of the tests below decides which message a bad layer gets.
bool Inflate(const FTiledFieldReader& Layer, const std::string& Compression, std::vector<uint8>& Packed,
             size_t ExpectedSize, std::vector<uint8>& Bytes)
{
    // Zeroed fields make zlib use its default allocators.
    z_stream Stream{};
    // Adding 16 to the window bits makes zlib read a gzip header and trailer in place of zlib's own.
    if (inflateInit2(&Stream, Compression == "gzip" ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
    {
        return Layer.Fail("cannot start decompressing");
    }
    // One byte of room beyond the layer's size tells data that inflates to more than the layer holds
    // (a bomb, or the wrong layer size) from data that fills it exactly; nothing beyond it is produced.
    Bytes.resize(ExpectedSize + 1);
    Stream.next_in = Packed.data();
    Stream.avail_in = static_cast<uInt>(Packed.size());
    Stream.next_out = Bytes.data();
    Stream.avail_out = static_cast<uInt>(Bytes.size());
    const int Result = inflate(&Stream, Z_FINISH);
    // What the checks need is copied before the stream is ended. The message may be null, which a
    // std::string must not be built from.
    const size_t Produced = Stream.total_out;
    const uInt Unread = Stream.avail_in;
    const std::string Message = Stream.msg ? Stream.msg : "";
    inflateEnd(&Stream);

    // Has to be the first test: when the output is full, inflate may stop short of the stream's
    // end, which would pass for data cut short below. A layer of 2 × 2 cells expects 16 bytes and
    // has room for 17, so 17 produced means too many.
    if (Produced > ExpectedSize)
    {
        return Layer.Fail(
            Format("{} data inflates to more than {}", Compression, DescribeCells(ExpectedSize)));
    }
    if (Result == Z_DATA_ERROR || Result == Z_NEED_DICT)
    {
        return Layer.Fail(Format("{} data is damaged: {}", Compression, Message));
    }
    if (Result == Z_MEM_ERROR)
    {
        return Layer.Fail(Format("not enough memory to inflate the {} data", Compression));
    }
    // The output cannot have run out at this point, so the stream ended before its end marker.
    if (Result != Z_STREAM_END)
    {
        return Layer.Fail(Format("{} data is cut short: it stops after {} of {} bytes", Compression, Produced,
                                 ExpectedSize));
    }
    // inflate stops at the end of the first stream, so anything appended to it, a second gzip
    // member included, is left unread.
    if (Unread != 0)
    {
        return Layer.Fail(Format("{} data is followed by {} stray bytes", Compression, Unread));
    }
    if (Produced != ExpectedSize)
    {
        return Layer.Fail(Format("{} data inflates to {} bytes, expected {}", Compression, Produced,
                                 DescribeCells(ExpectedSize)));
    }
    Bytes.resize(ExpectedSize);
    return true;
}

bool ReadBase64(const FTiledFieldReader& Layer, const FJson& Data, const std::string& Compression,
                size_t CellCount, std::vector<uint32>& Cells)
{
    if (!Data.is_string())
    {
        return Layer.Fail(Format("'data' is {}, expected base64 text", DescribeJsonKind(Data)));
    }
    const std::string& Text = Data.get_ref<const std::string&>();
    const size_t ExpectedSize = CellCount * BytesPerCell;
    std::vector<uint8> Bytes;
    // Plain text shows its decoded size by its length, so it is checked up front. The length of
    // packed data says nothing about the cells; there Inflate makes the check.
    if (Compression.empty())
    {
        if (!DecodeBase64(Layer, Text, &ExpectedSize, Bytes))
        {
            return false;
        }
    }
    else
    {
        std::vector<uint8> Packed;
        if (!DecodeBase64(Layer, Text, nullptr, Packed) ||
            !Inflate(Layer, Compression, Packed, ExpectedSize, Bytes))
        {
            return false;
        }
    }
    Cells.resize(CellCount);
    for (size_t Index = 0; Index < CellCount; ++Index)
    {
        // Bytes holds exactly CellCount × 4 bytes on either route. Shifting makes the result
        // independent of the machine's byte order: 01 01 00 80 becomes 0x80000101, tile id 257
        // with the horizontal flip bit.
        const uint8* Cell = &Bytes[Index * BytesPerCell];
        Cells[Index] = static_cast<uint32>(Cell[0]) | static_cast<uint32>(Cell[1]) << 8 |
                       static_cast<uint32>(Cell[2]) << 16 | static_cast<uint32>(Cell[3]) << 24;
    }
    return true;
}
} // namespace

bool ReadTiledLayerData(const FTiledFieldReader& Layer, int32 Width, size_t CellCount,
                        std::vector<uint32>& Cells)
{
    const FJson* Data = Layer.Find("data");
    std::string Encoding;
    std::string Compression;
    if (!Data)
    {
        return Layer.Fail("has no 'data'");
    }
    // A layer without 'encoding' is read as an array, one without 'compression' as not compressed.
    if (!Layer.ReadString("encoding", Encoding, "csv") || !Layer.ReadString("compression", Compression, ""))
    {
        return false;
    }
    if (Encoding == "csv")
    {
        return Compression.empty()
                   ? ReadArray(Layer, *Data, Width, CellCount, Cells)
                   : Layer.Fail(Format("compression '{}' needs base64 encoding", Compression));
    }
    if (Encoding != "base64")
    {
        return Layer.Fail(Format("encoding '{}' is not known, expected csv or base64", Encoding));
    }
    // Must come before ReadBase64, since Inflate takes every name other than gzip for zlib.
    if (!Compression.empty() && Compression != "zlib" && Compression != "gzip")
    {
        return Layer.Fail(
            Format("compression '{}' is not supported, expected zlib, gzip or none", Compression));
    }
    return ReadBase64(Layer, *Data, Compression, CellCount, Cells);
}
