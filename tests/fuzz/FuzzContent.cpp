/*
 * Fills the content copy when it is first asked for, then writes inputs into it and opens it
 * through new asset managers.
 */
#include "FuzzContent.h"

#include "assets/AssetManager.h"
#include "audio/AudioAssets.h"
#include "paper2d/Paper2DAssets.h"

const FFuzzContent& FFuzzContent::Get()
{
    // Constructed on the first call only, so files written for earlier inputs remain in the
    // folder.
    static const FFuzzContent Content;
    return Content;
}

FFuzzContent::FFuzzContent()
{
    std::filesystem::copy(std::filesystem::path(PELLMAR_SOURCE_DIR) / "content", Folder.Path(),
                          std::filesystem::copy_options::recursive);
}

std::filesystem::path FFuzzContent::Write(std::string_view Relative, const uint8* Data, size_t Size) const
{
    return Folder.Write(Relative, std::string_view(reinterpret_cast<const char*>(Data), Size));
}

std::unique_ptr<FAssetManager> FFuzzContent::Mount() const
{
    auto Assets = std::make_unique<FAssetManager>(Folder.Path());
    // Registered before the manager is handed out, so no load can come too early.
    RegisterPaper2DAssetLoaders(*Assets);
    RegisterAudioAssetLoaders(*Assets);
    return Assets;
}
