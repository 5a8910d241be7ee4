/*
 * Swaps an environment variable for as long as an object lives: the constructor keeps the old
 * value and the destructor restores it. The file helpers handle whole files as raw bytes.
 */
#pragma once

#include "core/CoreTypes.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Points the save folder (PELLMAR_SAVE_DIR) at a fresh temporary folder for one test, and back afterwards.
class FScopedSaveFolder
{
public:
    FScopedSaveFolder()
    {
        // Copied before setenv runs, because changing the variable may invalidate the pointer
        // getenv returned.
        if (const char* Value = std::getenv("PELLMAR_SAVE_DIR"))
        {
            Previous = Value;
            // Tells a variable that was set but empty from one that was not set, which must be
            // unset again.
            bHadPrevious = true;
        }
        setenv("PELLMAR_SAVE_DIR", Folder.Path().c_str(), 1);
    }
    ~FScopedSaveFolder()
    {
        if (bHadPrevious)
        {
            setenv("PELLMAR_SAVE_DIR", Previous.c_str(), 1);
        }
        else
        {
            unsetenv("PELLMAR_SAVE_DIR");
        }
    }
    FScopedSaveFolder(const FScopedSaveFolder&) = delete;
    FScopedSaveFolder& operator=(const FScopedSaveFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder.Path(); }

    // Everything under the folder, sorted.
    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> Found;
        // Subfolders are listed too, and the iteration order is unspecified, hence the sort.
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder.Path()))
        {
            Found.push_back(Entry.path());
        }
        std::sort(Found.begin(), Found.end());
        return Found;
    }

    static std::vector<uint8> ReadBytes(const std::filesystem::path& File)
    {
        // A file that cannot be opened reads as empty.
        std::ifstream In(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& File, const std::vector<uint8>& Bytes)
    {
        // Replaces existing content; the temporary stream closes at the end of the statement.
        std::ofstream(File, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    }

private:
    // Destroyed after the destructor's body, so the variable is restored before the folder goes.
    FTempFolder Folder;
    std::string Previous;
    bool bHadPrevious = false;
};
