#pragma once

#include "core/Class.h"
#include "core/CurrentInstance.h"

#include "core/Json.h"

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

// The content of the game, mounted as "/Game/". Each file is one object for the life of the manager,
// whether a path or its file name reaches it; assets are never unloaded. Loading is synchronous and runs
// in two phases: a file is first checked whole and its object made, then its properties are read;
// references met while reading only start the referenced asset's first phase. So assets that refer to
// each other, in a cycle or not, load without recursion, and a bad file is refused before anything can
// point at it.
class FAssetManager : public TCurrentInstance<FAssetManager>
{
public:
    // Mounts ContentRoot and becomes the current manager until destroyed or until a newer one is made.
    explicit FAssetManager(std::filesystem::path ContentRoot);
    ~FAssetManager();

    // Extension with its dot: ".png".
    void RegisterLoader(std::string Extension, FFileAssetLoader Loader);

    // The object at Path, loading it if needed; null, with a message naming the path, when it cannot be.
    UObject* LoadObject(std::string_view Path);
    template <class T> T* LoadObject(std::string_view Path) { return Cast<T>(LoadObject(Path)); }
    // The object at Path if it is in memory.
    UObject* FindObject(std::string_view Path) const;
    // The object of one content file, named by the file itself rather than by a path: Tiled files name
    // the files they use that way, and a tile set often shares its name with its picture (tiles.tsj beside
    // tiles.png), which leaves the path without extension ambiguous. A file whose path is not ambiguous
    // gives the same object both ways. Null, with Error saying why, for a file outside the content, one
    // that cannot be loaded and an object of another class than Expected.
    UObject* LoadFile(const std::filesystem::path& File, UClass* Expected, std::string& Error);
    template <class T> T* LoadFile(const std::filesystem::path& File, std::string& Error)
    {
        return static_cast<T*>(LoadFile(File, T::StaticClass(), Error));
    }
    // A C++ class, or the class of a class asset, loading it if needed.
    UClass* LoadClass(std::string_view Path);

    // Loads every asset under Root ("/Game/" for all content) and returns the objects in a stable order
    // (by path). Class assets are loaded as classes and not returned. Files that share a path load by
    // their file names, as Tiled files name them, except data assets, which stay refused.
    std::vector<UObject*> LoadAllAssets(std::string_view Root = "/Game/");

    const std::filesystem::path& GetContentRoot() const { return ContentRoot; }
    // How messages name a content file: "content/Maps/Default.json".
    std::string DescribeFile(const std::filesystem::path& File) const;
    // The file of a content path, if there is one ("/Game/Maps/Default" gives content/Maps/Default.json).
    std::filesystem::path FindFile(std::string_view Path) const;

    // The class path of level files, which the level loader reads; they are not objects.
    static constexpr std::string_view LevelClassPath = "/Script/Engine.World";

private:
    class FReadContext;
    struct FContentFile
    {
        std::filesystem::path File;
        // The file's name in the content, which keys its object: "Data/DA_GameData.json".
        std::string Name;
        // The package path as the file system spells it: "/Game/Data/DA_GameData".
        std::string Package;
        bool bAmbiguous = false;
    };
    // Properties still to be read: an asset's, or a class asset's defaults.
    struct FPendingRead
    {
        UObject* Object;
        UClass* Class;
        FJson Properties;
        std::string Source;
    };

    void IndexContent();
    // Relative is the file's path inside the content folder.
    FContentFile MakeContentFile(const std::filesystem::path& Relative) const;
    const FContentFile* FindContentFile(const std::string& Key, std::string* Error) const;
    UObject* Begin(std::string_view Path, std::string* Error);
    UObject* BeginFile(const FContentFile& Entry, std::string* Error);
    UObject* BeginJson(const FContentFile& Entry, const FJson& Json, std::string* Error);
    UClass* BeginClass(std::string_view Path, std::string* Error);
    UClass* BeginClassJson(const std::string& Key, const FContentFile& Entry, const FJson& Json,
                           std::string* Error);
    // Remembers why a path (by its package key) or a file (by its name) cannot be loaded, so that it is
    // reported once and not read again.
    std::nullptr_t Refuse(const std::string& Key, std::string Reason, std::string* Error);
    void ReportOnce(std::string_view What, std::string_view Path, const std::string& Error);
    // Key is a package key or a file name, as Refuse took it.
    void ReportOnce(const std::string& Key, const std::string& Message);
    void FinishPending();
    UObject* PreloadEntry(const std::string& Key, const FContentFile& Entry);
    bool ReadJsonFile(const FContentFile& Entry, FJson* Json, std::string* Error) const;
    std::string DescribeFile(const FContentFile& Entry) const { return "content/" + Entry.Name; }

    std::filesystem::path ContentRoot;
    // Content files by lower-case package path ("/game/maps/default"); of files that share a package, the
    // first found.
    std::unordered_map<std::string, FContentFile> Files;
    // The other files of shared packages: no path names them, but their file names do.
    std::vector<FContentFile> NameSharers;
    std::unordered_map<std::string, FFileAssetLoader> Loaders;
    // By file name: one object per file, however it was named.
    std::unordered_map<std::string, UObject*> Objects;
    std::unordered_map<std::string, UClass*> Classes;
    struct FRefusal
    {
        std::string Reason;
        bool bReported = false;
    };
    std::unordered_map<std::string, FRefusal> Refused;
    // Class assets whose parent chain is being resolved; a class that inherits from itself meets itself here.
    std::vector<std::string> ClassesInProgress;
    // Files whose loader is running; a tile set whose picture is the tile set itself meets itself here.
    std::vector<std::string> FilesInProgress;
    std::deque<FPendingRead> Pending;
    std::vector<UObject*> AwaitingPostLoad;
    bool bFinishing = false;
};
