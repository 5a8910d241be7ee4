/*
 * Creates texture objects from the first bytes of a PNG file. LoadPng checks the signature and the
 * header chunk, reads the size and remembers the file's path; the pixel data is not looked at, so
 * damage further on goes unnoticed here.
 */
#include "assets/Texture2D.h"

#include "core/Format.h"

#include <array>
#include <fstream>

IMPLEMENT_CLASS(UTexture2D, "/Script/Engine.Texture2D")
void UTexture2D::DescribeClass(TClassBuilder<UTexture2D>&) {}

namespace
{
// Textures beyond this edge are refused: no backend draws them and a damaged header could claim anything.
constexpr uint32 MaxTextureEdge = 16384;

uint32 ReadBigEndian(const unsigned char* Bytes)
{
    // PNG stores the highest byte first: 0, 0, 1, 0 is 256. The casts come before the shifts
    // because a byte of 0x80 or more shifted by 24 would overflow an int.
    return (uint32(Bytes[0]) << 24) | (uint32(Bytes[1]) << 16) | (uint32(Bytes[2]) << 8) | uint32(Bytes[3]);
}
} // namespace

UTexture2D* UTexture2D::LoadPng(const std::filesystem::path& File, std::string& Error)
{
    static constexpr std::array<unsigned char, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Holds the 8-byte signature, the chunk's length and type at 8 and 12, then width at 16 and
    // height at 20.
    std::array<unsigned char, 24> Header{};
    std::ifstream Stream(File, std::ios::binary);
    // A file that cannot be opened fails here too, with the same message.
    if (!Stream.read(reinterpret_cast<char*>(Header.data()), Header.size()))
    {
        Error = Format("{}: too short to be a PNG file", File.string());
        return nullptr;
    }
    if (!std::equal(Signature.begin(), Signature.end(), Header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(&Header[12]), 4) != "IHDR")
    {
        Error = Format("{}: not a PNG file", File.string());
        return nullptr;
    }
    const uint32 Width = ReadBigEndian(&Header[16]);
    const uint32 Height = ReadBigEndian(&Header[20]);
    if (Width == 0 || Height == 0 || Width > MaxTextureEdge || Height > MaxTextureEdge)
    {
        Error = Format("{}: size {} x {} is outside 1 .. {}", File.string(), Width, Height, MaxTextureEdge);
        return nullptr;
    }
    auto* Texture = NewObject<UTexture2D>(nullptr, nullptr, FName(File.stem().string()));
    Texture->SizeX = static_cast<int32>(Width);
    Texture->SizeY = static_cast<int32>(Height);
    Texture->SourceFile = File;
    return Texture;
}
