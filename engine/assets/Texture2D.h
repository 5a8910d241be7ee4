#pragma once

#include "core/Class.h"

#include <filesystem>

// A picture from a PNG file. The engine only needs its size; a backend that draws decodes the file itself.
class UTexture2D : public UObject
{
    DECLARE_CLASS(UTexture2D, UObject)
public:
    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    const std::filesystem::path& GetSourceFile() const { return SourceFile; }

    // Reads the size from the file's header; Error says what is wrong with a file that is not a PNG.
    static UTexture2D* LoadPng(const std::filesystem::path& File, std::string& Error);

private:
    int32 SizeX = 0;
    int32 SizeY = 0;
    std::filesystem::path SourceFile;
};
