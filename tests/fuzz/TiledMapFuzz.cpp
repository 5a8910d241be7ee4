// Tiled maps (CSV and base64 layers, plain, zlib or gzip): the input is one more map of the content,
// loaded as a tile map asset with the real tile set and picture it names.
#include "FuzzContent.h"

#include "assets/AssetManager.h"
#include "core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    const FFuzzContent& Content = FFuzzContent::Get();
    Content.Write("Maps/Fuzz.tmj", Data, Size);
    Content.Mount()->LoadObject("/Game/Maps/Fuzz");
    return 0;
}
