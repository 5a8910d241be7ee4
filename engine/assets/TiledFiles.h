#pragma once

#include <filesystem>
#include <string>

// How messages name a file of a Tiled map: "content/Maps/Board.tmj" for a file in the content, the
// path itself otherwise.
std::string DescribeTiledFile(const std::filesystem::path& File, const std::filesystem::path& ContentRoot);

// Whether File, with symbolic links followed, lies inside Folder. A map names its tile sets and images
// by relative paths; one that leads out of the content must not reach the file system.
bool IsInsideFolder(const std::filesystem::path& File, const std::filesystem::path& Folder);
