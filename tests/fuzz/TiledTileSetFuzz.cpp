// Tiled tile sets: the input is one more .tsj file beside the board's, loaded as a tile set asset with
// the picture it names.
#include "FuzzContent.h"

#include "assets/AssetManager.h"
#include "core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    const FFuzzContent& Content = FFuzzContent::Get();
    Content.Write("Maps/Tiles/Fuzz.tsj", Data, Size);
    Content.Mount()->LoadObject("/Game/Maps/Tiles/Fuzz");
    return 0;
}
