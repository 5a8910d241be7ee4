#pragma once

#include "core/Class.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Makes the object of one content file that is not a JSON object asset (a texture, a sound, a tile map).
// Reports through Error and returns null when the file cannot be read.
using FFileAssetLoader = std::function<UObject*(const std::filesystem::path& File, std::string& Error)>;

// The content of the game, mounted as "/Game/". Each path names one object for the life of the manager;
// assets are never unloaded. Loading is synchronous and runs in two phases: a file is first checked whole
// and its object made, then its properties are read; references met while reading only start the
// referenced asset's first phase. So assets that refer to each other, in a cycle or not, load without
// recursion, and a bad file is refused before anything can point at it.
class FAssetManager
{
public:
    // Mounts ContentRoot and becomes the current manager until destroyed.
    explicit FAssetManager(std::filesystem::path ContentRoot);
    ~FAssetManager();
    FAssetManager(const FAssetManager&) = delete;
    FAssetManager& operator=(const FAssetManager&) = delete;

    static FAssetManager* Get();

    // Extension with its dot: ".png".
    void RegisterLoader(std::string Extension, FFileAssetLoader Loader);

    // The object at Path, loading it if needed; null, with a message naming the path, when it cannot be.
    UObject* LoadObject(std::string_view Path);
    template <class T> T* LoadObject(std::string_view Path) { return Cast<T>(LoadObject(Path)); }
    // The object at Path if it is in memory.
    UObject* FindObject(std::string_view Path) const;
    // A C++ class, or the class of a class asset, loading it if needed.
    UClass* LoadClass(std::string_view Path);

    // Loads every asset under Root ("/Game/" for all content) and returns the objects in a stable order
    // (by path). Class assets are loaded as classes and not returned.
    std::vector<UObject*> LoadAllAssets(std::string_view Root = "/Game/");

    const std::filesystem::path& GetContentRoot() const { return ContentRoot; }
    // The file of a content path, if there is one ("/Game/Maps/Default" gives content/Maps/Default.json).
    std::filesystem::path FindFile(std::string_view Path) const;

private:
    class FReadContext;
    struct FPendingRead;

    void IndexContent();
    UObject* Begin(std::string_view Path);
    UObject* BeginJson(const std::string& Key, const std::filesystem::path& File);
    UClass* BeginClassAsset(const std::string& Key, const std::filesystem::path& File, const FJson& Json);
    void FinishPending();
    void Refuse(const std::string& Key, const std::string& Message);

    std::filesystem::path ContentRoot;
    FAssetManager* PreviousManager;
    // Content file by lower-case package path ("/game/maps/default").
    std::unordered_map<std::string, std::filesystem::path> Files;
    std::unordered_map<std::string, FFileAssetLoader> Loaders;
    std::unordered_map<std::string, UObject*> Objects;
    std::unordered_map<std::string, UClass*> Classes;
    std::unordered_map<std::string, bool> Refused;
    std::deque<FPendingRead> Pending;
    bool bFinishing = false;
};
