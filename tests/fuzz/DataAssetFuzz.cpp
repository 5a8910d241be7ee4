// Data assets and class assets: the input is one more JSON file of the content, loaded through the asset
// manager as the game loads its data, with every asset it refers to.
#include "FuzzContent.h"

#include "assets/AssetManager.h"
#include "core/Json.h"
#include "core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    const FFuzzContent& Content = FFuzzContent::Get();
    Content.Write("Data/DA_Fuzz.json", Data, Size);
    const std::unique_ptr<FAssetManager> Assets = Content.Mount();
    // A class asset is named as a class; loading it as an object is refused before its parent is read.
    const FJson Json = FJson::parse(Data, Data + Size, nullptr, false);
    if (Json.is_object() && Json.contains("ParentClass"))
    {
        Assets->LoadClass("/Game/Data/DA_Fuzz.DA_Fuzz_C");
    }
    else
    {
        Assets->LoadObject("/Game/Data/DA_Fuzz");
    }
    return 0;
}
