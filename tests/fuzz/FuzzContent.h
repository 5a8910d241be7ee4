#pragma once

#include "core/CoreTypes.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string_view>

class FAssetManager;

// A copy of the project's content in a temporary folder, made once per process. A fuzz target writes its
// input there as one more file, so that the reader meets it among the real files it refers to, and the
// project's own content is never touched.
class FFuzzContent
{
public:
    static const FFuzzContent& Get();

    const std::filesystem::path& Root() const { return Folder.Path(); }
    // Replaces the bytes of the file at Relative (inside the copy) with the input.
    std::filesystem::path Write(std::string_view Relative, const uint8* Data, size_t Size) const;
    // A fresh asset manager over the copy with the engine's file loaders, as the engine mounts content.
    // Destroying it frees every asset it loaded, so nothing of one input outlives its run.
    std::unique_ptr<FAssetManager> Mount() const;

private:
    FFuzzContent();

    FTempFolder Folder;
};
