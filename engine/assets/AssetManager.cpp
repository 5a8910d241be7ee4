/*
 * Turns content paths and content file names into objects and classes, using an index of the
 * content folder built once in the constructor. The public load calls first run a Begin method,
 * which checks a file and queues its properties, and then FinishPending, which empties the queue
 * and runs PostLoad. Paths are looked up by lower-case package key and objects by file name, so a
 * refusal can be stored under either kind of key. A new entry point has to keep the same order, or
 * its objects stay queued with their properties unread.
 */
#include "assets/AssetManager.h"

#include "assets/AssetPath.h"
#include "assets/JsonFile.h"
#include "assets/Texture2D.h"
#include "assets/TiledFiles.h"
#include "core/AsciiCase.h"
#include "core/Log.h"
#include "core/PropertyReader.h"

#include <algorithm>
#include <tuple>

namespace
{

// Extension must already be in lower case and include its dot. Being listed here only puts a file
// in the index; loading it still needs the JSON path or a registered loader.
bool IsContentExtension(const std::string& Extension)
{
    static const char* Known[] = {".json", ".png", ".wav", ".ogg", ".tmj", ".tsj"};
    return std::any_of(std::begin(Known), std::end(Known), [&](const char* Ext) { return Extension == Ext; });
}

// "/Game/Data/DA_GameData" gives "DA_GameData". Without a slash, rfind returns npos, and npos + 1
// wraps to 0, so the whole text comes back.
std::string LastPart(std::string_view Package)
{
    return std::string(Package.substr(Package.rfind('/') + 1));
}

std::string JoinLines(const std::vector<std::string>& Lines)
{
    std::string Joined;
    for (const std::string& Line : Lines)
    {
        Joined += (Joined.empty() ? "" : "\n") + Line;
    }
    return Joined;
}

// The is_string test has to come before get, because the file's contents are still unchecked when
// PreloadEntry asks.
bool IsLevel(const FJson& Json)
{
    return Json.contains("Class") && Json["Class"].is_string() &&
           ToLowerAscii(Json["Class"].get<std::string>()) == ToLowerAscii(FAssetManager::LevelClassPath);
}
} // namespace

// Resolves the references of one file: objects and classes through the manager, which only starts the
// referenced asset's first phase, so reading never recurses into another file's properties.
class FAssetManager::FReadContext : public FPropertyReadContext
{
public:
    FReadContext(FAssetManager& InManager, std::string Source, bool bValidateOnly)
        : FPropertyReadContext(std::move(Source), EPropertyTarget::Defaults, bValidateOnly),
          Manager(InManager)
    {
    }

    // Checks the form of the path and loads nothing, so validating a file does not start the
    // assets its object references name. Whether such an asset exists comes out later, in
    // ResolveObject.
    bool CheckObjectReference(std::string_view Reference, UClass*) override
    {
        std::string Error;
        if (!CheckContentAssetPath(Reference, &Error))
        {
            this->Error(Error);
            return false;
        }
        return true;
    }

    // Used when properties are really read. The object returned may itself still be waiting in
    // Pending, so its pointer can be stored but its properties cannot be relied on yet. An object
    // of the wrong class stays loaded; just this reference fails.
    UObject* ResolveObject(std::string_view Reference, UClass* Expected) override
    {
        std::string Error;
        UObject* Object = Manager.Begin(Reference, &Error);
        if (Object == nullptr)
        {
            this->Error(Format("cannot load '{}': {}", Reference, Error));
            return nullptr;
        }
        if (!Object->IsA(Expected))
        {
            this->Error(Format("'{}' is a {}, not a {}", Reference, Object->GetClass()->GetName(),
                               Expected->GetName()));
            return nullptr;
        }
        return Object;
    }

    // Unlike object references, a class is begun even during validation, because the properties of
    // an asset can be checked only against a class that exists.
    UClass* ResolveClass(std::string_view Path, UClass* Base) override
    {
        std::string Error;
        UClass* Class = Manager.BeginClass(Path, &Error);
        if (Class == nullptr)
        {
            this->Error(Error);
            return nullptr;
        }
        return AcceptClass(Class, Path, Base);
    }

private:
    FAssetManager& Manager;
};

FAssetManager::FAssetManager(std::filesystem::path InContentRoot) : ContentRoot(std::move(InContentRoot))
{
    RegisterLoader(".png", &UTexture2D::LoadPng);
    IndexContent();
}

// Tears down in dependency order: assets first, then class default objects, then the classes. Each
// object points at its class, so a class must outlive all its instances, and the two collections
// must both run before the deletes.
FAssetManager::~FAssetManager()
{
    // Assets live as long as the manager that loaded them; in the game that is the whole process.
    for (auto& [Key, Object] : Objects)
    {
        Object->MarkPendingKill();
    }
    CollectGarbage();
    for (auto& [Key, Class] : Classes)
    {
        // Asks first, so that GetDefaultObject is called just for classes that have a default
        // object.
        if (Class->HasDefaultObject())
        {
            Class->GetDefaultObject()->MarkPendingKill();
        }
    }
    CollectGarbage();
    for (auto& [Key, Class] : Classes)
    {
        // The manager owns these classes: BeginClassJson made them with new. Unregistering comes
        // first so that the registry does not keep a pointer to a deleted class.
        UnregisterClass(Class);
        delete Class;
    }
}

// A second loader for the same extension replaces the first. Register before any file of that kind
// is requested: BeginFile refuses a file that has no loader, and refusals are kept for the life of
// the manager.
void FAssetManager::RegisterLoader(std::string Extension, FFileAssetLoader Loader)
{
    Loaders[ToLowerAscii(Extension)] = std::move(Loader);
}

// Runs once, from the constructor; files added to the folder later are not indexed. An error
// during the walk ends it, but the files found up to then stay usable.
void FAssetManager::IndexContent()
{
    std::error_code Failure;
    if (!std::filesystem::is_directory(ContentRoot, Failure))
    {
        LogError("Assets", "content folder '{}' does not exist", ContentRoot.string());
        return;
    }
    for (auto Entry = std::filesystem::recursive_directory_iterator(ContentRoot, Failure);
         !Failure && Entry != std::filesystem::recursive_directory_iterator(); Entry.increment(Failure))
    {
        const std::string Extension = ToLowerAscii(Entry->path().extension().string());
        if (!Entry->is_regular_file(Failure) || !IsContentExtension(Extension))
        {
            continue;
        }
        FContentFile File = MakeContentFile(Entry->path().lexically_relative(ContentRoot));
        // The key has no extension and no upper case, so "Maps/Tiles.tsj" and "Maps/tiles.png"
        // both become "/game/maps/tiles" and are marked ambiguous. Which of them lands in Files
        // depends on the order the directory is walked.
        const std::string Key = ToLowerAscii(File.Package);
        auto [Found, bAdded] = Files.try_emplace(Key, std::move(File));
        if (!bAdded)
        {
            // try_emplace leaves File as it was when the key is taken.
            Found->second.bAmbiguous = true;
            File.bAmbiguous = true;
            NameSharers.push_back(std::move(File));
        }
    }
    if (Failure)
    {
        LogError("Assets", "cannot read the content folder '{}': {}", ContentRoot.string(),
                 Failure.message());
    }
}

// "Maps/Default.json" gives the name "Maps/Default.json" and the package "/Game/Maps/Default".
// Only the last extension is dropped, so "a.b.json" keeps "a.b".
FAssetManager::FContentFile FAssetManager::MakeContentFile(const std::filesystem::path& Relative) const
{
    std::filesystem::path Stem = Relative;
    Stem.replace_extension();
    return {ContentRoot / Relative, Relative.generic_string(), "/Game/" + Stem.generic_string()};
}

// Looks at the package part alone and ignores the object name. An empty result covers a malformed
// path, a /Script/ path, an unknown file and an ambiguous one alike.
std::filesystem::path FAssetManager::FindFile(std::string_view Path) const
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path);
    if (!Parsed || !Parsed->IsContent())
    {
        return {};
    }
    const auto Found = Files.find(ToLowerAscii(Parsed->Package));
    return Found == Files.end() || Found->second.bAmbiguous ? std::filesystem::path() : Found->second.File;
}

// Key must be a lower-case package path. The returned pointer goes into Files, which is filled
// only while the constructor runs, so it stays valid during nested loads.
const FAssetManager::FContentFile* FAssetManager::FindContentFile(const std::string& Key,
                                                                  std::string* Error) const
{
    const auto Found = Files.find(Key);
    if (Found == Files.end())
    {
        *Error = "there is no such file in the content";
        return nullptr;
    }
    if (Found->second.bAmbiguous)
    {
        *Error = Format("several files in the content are named '{}' (with different extensions)",
                        Found->second.Package);
        return nullptr;
    }
    return &Found->second;
}

// Compares the paths as text without touching the disk, so File should be spelled with the same
// root as ContentRoot.
std::string FAssetManager::DescribeFile(const std::filesystem::path& File) const
{
    return "content/" + File.lexically_relative(ContentRoot).generic_string();
}

bool FAssetManager::ReadJsonFile(const FContentFile& Entry, FJson* Json, std::string* Error) const
{
    return LoadJsonFile(Entry.File, DescribeFile(Entry), *Json, *Error);
}

// Never starts a load. It can return an object whose properties are still queued, and it gives
// null for a class asset, since those are kept in Classes, and for a file with an ambiguous path,
// even if LoadFile has loaded it.
UObject* FAssetManager::FindObject(std::string_view Path) const
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path);
    const auto File = Parsed ? Files.find(ToLowerAscii(Parsed->Package)) : Files.end();
    if (File == Files.end() || File->second.bAmbiguous)
    {
        return nullptr;
    }
    const auto Found = Objects.find(File->second.Name);
    return Found == Objects.end() ? nullptr : Found->second;
}

UObject* FAssetManager::LoadObject(std::string_view Path)
{
    std::string Error;
    UObject* Object = Begin(Path, &Error);
    // Needed even when Begin failed: checking the file may already have begun a class asset, whose
    // defaults are then waiting in the queue.
    FinishPending();
    if (Object == nullptr)
    {
        ReportOnce("", Path, Error);
    }
    return Object;
}

// Returns nullptr_t so that callers can return the result as either a UObject or a UClass pointer.
// Reason is taken by value because callers often pass *Error itself. If the key is already
// refused, try_emplace keeps the first reason and its reported flag.
std::nullptr_t FAssetManager::Refuse(const std::string& Key, std::string Reason, std::string* Error)
{
    *Error = Reason;
    Refused.try_emplace(Key, FRefusal{std::move(Reason)});
    return nullptr;
}

void FAssetManager::ReportOnce(std::string_view What, std::string_view Path, const std::string& Error)
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path);
    ReportOnce(Parsed ? ToLowerAscii(Parsed->Package) : std::string(),
               Format("cannot load {}'{}': {}", What, Path, Error));
}

// Only messages whose key was refused are limited to one. A failure that is not remembered, such
// as a wrong object name in a path, is logged each time it happens.
void FAssetManager::ReportOnce(const std::string& Key, const std::string& Message)
{
    if (const auto Found = Refused.find(Key); Found != Refused.end())
    {
        if (Found->second.bReported)
        {
            return;
        }
        Found->second.bReported = true;
    }
    LogWarning("Assets", "{}", Message);
}

// First phase for a content path. The refusal check comes before the file lookup, so a known bad
// package costs no disk access. A failure in BeginFile is stored twice: there under the file name,
// and here under the package key, which makes it apply to both ways of naming the file.
UObject* FAssetManager::Begin(std::string_view Path, std::string* Error)
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path, Error);
    if (!Parsed)
    {
        return nullptr;
    }
    if (!Parsed->IsContent())
    {
        *Error = "a /Script/ path names a class, not an asset";
        return nullptr;
    }
    const std::string Key = ToLowerAscii(Parsed->Package);
    if (const auto Found = Refused.find(Key); Found != Refused.end())
    {
        *Error = Found->second.Reason;
        return nullptr;
    }
    const FContentFile* Entry = FindContentFile(Key, Error);
    if (Entry == nullptr)
    {
        return Refuse(Key, *Error, Error);
    }
    if (ToLowerAscii(Parsed->Object) != ToLowerAscii(LastPart(Parsed->Package)))
    {
        // Not remembered: the fault is this path's, and the package's own object stays loadable.
        *Error = Format("the package holds '{}', not '{}'", LastPart(Entry->Package), Parsed->Object);
        return nullptr;
    }
    UObject* Object = BeginFile(*Entry, Error);
    return Object != nullptr ? Object : Refuse(Key, *Error, Error);
}

// Bypasses the package index, so an ambiguous path does not matter here. Errors go to the caller
// and are not logged by this method.
UObject* FAssetManager::LoadFile(const std::filesystem::path& File, UClass* Expected, std::string& Error)
{
    if (!IsInsideFolder(File, ContentRoot))
    {
        Error = "it lies outside the content folder";
        return nullptr;
    }
    std::error_code Failure;
    if (!std::filesystem::is_regular_file(File, Failure))
    {
        Error = "there is no such file in the content";
        return nullptr;
    }
    // Normalizing makes the name match the one from the index: "Maps/../Tiles/a.png" becomes
    // "Tiles/a.png". Without it, one file could be loaded as two objects under two names.
    const FContentFile Entry =
        MakeContentFile(File.lexically_normal().lexically_relative(ContentRoot.lexically_normal()));
    UObject* Object = BeginFile(Entry, &Error);
    FinishPending();
    // The mismatch concerns this request alone, so the object stays loaded and nothing is refused.
    // The template overload relies on this test, because it uses static_cast on the result.
    if (Object != nullptr && !Object->IsA(Expected))
    {
        Error = Format("it is a {}, not a {}", Object->GetClass()->GetName(), Expected->GetName());
        return nullptr;
    }
    return Object;
}

// The meeting point of loading by path and loading by file name. Looking in Objects first is what
// keeps one object per file. JSON files get their properties later through Pending, while a loader
// has to deliver its object within the call.
UObject* FAssetManager::BeginFile(const FContentFile& Entry, std::string* Error)
{
    if (const auto Found = Objects.find(Entry.Name); Found != Objects.end())
    {
        return Found->second;
    }
    if (const auto Found = Refused.find(Entry.Name); Found != Refused.end())
    {
        *Error = Found->second.Reason;
        return nullptr;
    }
    const std::string Extension = ToLowerAscii(Entry.File.extension().string());
    if (Extension == ".json")
    {
        FJson Json;
        if (!ReadJsonFile(Entry, &Json, Error))
        {
            return Refuse(Entry.Name, *Error, Error);
        }
        UObject* Object = BeginJson(Entry, Json, Error);
        return Object != nullptr ? Object : Refuse(Entry.Name, *Error, Error);
    }
    const auto Loader = Loaders.find(Extension);
    if (Loader == Loaders.end())
    {
        return Refuse(Entry.Name, Format("{}: files of this kind cannot be loaded here", DescribeFile(Entry)),
                      Error);
    }
    // A loader may call LoadFile for the files it uses and so arrive here again. Its own file is
    // not in Objects until the loader returns, so this list is what stops endless recursion.
    if (std::find(FilesInProgress.begin(), FilesInProgress.end(), Entry.Name) != FilesInProgress.end())
    {
        // Not remembered: the file is refused as a whole once its own loader gives up.
        *Error = Format("{}: refers back to itself", DescribeFile(Entry));
        return nullptr;
    }
    FilesInProgress.push_back(Entry.Name);
    UObject* Object = Loader->second(Entry.File, *Error);
    FilesInProgress.pop_back();
    if (Object == nullptr)
    {
        return Refuse(Entry.Name, *Error, Error);
    }
    SetAssetPath(Object, Entry.Package + "." + LastPart(Entry.Package));
    Objects.emplace(Entry.Name, Object);
    return Object;
}

// Checks the whole file before creating anything, so a failure leaves no object behind.
// Remembering the failure is left to the callers, BeginFile and PreloadEntry.
UObject* FAssetManager::BeginJson(const FContentFile& Entry, const FJson& Json, std::string* Error)
{
    const std::string Source = DescribeFile(Entry);
    if (Json.contains("ParentClass"))
    {
        *Error = Format("{}: is a class asset; name it as a class ({}.{}_C)", Source, Entry.Package,
                        LastPart(Entry.Package));
        return nullptr;
    }
    for (const auto& [Name, Value] : Json.items())
    {
        if (Name != "Class" && Name != "Properties")
        {
            *Error =
                Format("{}: unknown entry '{}' (an asset holds \"Class\" and \"Properties\")", Source, Name);
            return nullptr;
        }
    }
    if (!Json.contains("Class") || !Json["Class"].is_string())
    {
        *Error = Format("{}: needs \"Class\", the path of the asset's class", Source);
        return nullptr;
    }
    const std::string ClassPath = Json["Class"].get<std::string>();
    if (IsLevel(Json))
    {
        *Error = Format("{}: is a level, not an asset", Source);
        return nullptr;
    }
    // The last argument makes this a validating context: ReadProperties runs with a null object
    // and just collects errors, which are then reported together.
    FReadContext Validation(*this, Source, true);
    UClass* Class = Validation.ResolveClass(ClassPath, nullptr);
    if (Class != nullptr && (Class->HasAnyClassFlags(CLASS_Abstract) || Class->GetFactory() == nullptr))
    {
        Validation.Error(Format("class '{}' is abstract", ClassPath));
        Class = nullptr;
    }
    // Static, so that the reference below has something lasting to bind to when a file has no
    // "Properties"; such a file is treated as if it held an empty object.
    static const FJson NoProperties = FJson::object();
    const FJson& Properties = Json.contains("Properties") ? Json["Properties"] : NoProperties;
    if (Class != nullptr)
    {
        ReadProperties(nullptr, Class, Properties, Validation);
    }
    if (Validation.HasErrors())
    {
        *Error = JoinLines(Validation.GetErrors());
        return nullptr;
    }
    UObject* Object = NewObject(nullptr, Class, FName(LastPart(Entry.Package)));
    SetAssetPath(Object, Entry.Package + "." + LastPart(Entry.Package));
    // Registered before its properties are read, so that a reference back to this asset finds the
    // object instead of loading the file again.
    Objects.emplace(Entry.Name, Object);
    // Properties is copied into the queue, because the parsed file belongs to the caller and is
    // gone by the time FinishPending runs.
    Pending.push_back({Object, Class, Properties, Source});
    return Object;
}

UClass* FAssetManager::LoadClass(std::string_view Path)
{
    std::string Error;
    UClass* Class = BeginClass(Path, &Error);
    FinishPending();
    if (Class == nullptr)
    {
        ReportOnce("class ", Path, Error);
    }
    return Class;
}

// A /Script/ path must name a class that is already registered. A content path goes from the
// registry to the refusals, then the name check, and last the file itself.
UClass* FAssetManager::BeginClass(std::string_view Path, std::string* Error)
{
    const std::optional<FAssetPath> Parsed = ParseAssetPath(Path, Error);
    if (!Parsed)
    {
        return nullptr;
    }
    if (Parsed->IsScript())
    {
        UClass* Class = FindClass(Path);
        if (Class == nullptr)
        {
            *Error = Format("unknown class '{}'", Path);
        }
        return Class;
    }
    // Class assets already loaded, and content classes written in C++, are registered under their path.
    if (UClass* Registered = FindClass(Path))
    {
        return Registered;
    }
    const std::string Key = ToLowerAscii(Parsed->Package);
    if (const auto Found = Refused.find(Key); Found != Refused.end())
    {
        *Error = Found->second.Reason;
        return nullptr;
    }
    const std::string ClassName = LastPart(Parsed->Package) + "_C";
    if (ToLowerAscii(Parsed->Object) != ToLowerAscii(ClassName))
    {
        *Error = Format("'{}' is not a class path (a class asset is named {}.{})", Path, Parsed->Package,
                        ClassName);
        return nullptr;
    }
    // If A extends B and B extends A, beginning A begins B, which asks for A again and finds it
    // here. The error makes B fail, which makes A fail, and each caller then refuses its own key.
    if (std::find(ClassesInProgress.begin(), ClassesInProgress.end(), Key) != ClassesInProgress.end())
    {
        *Error = Format("class '{}' inherits from itself", Path);
        return nullptr;
    }
    const FContentFile* Entry = FindContentFile(Key, Error);
    if (Entry == nullptr)
    {
        return Refuse(Key, *Error, Error);
    }
    FJson Json;
    if (!ReadJsonFile(*Entry, &Json, Error))
    {
        return Refuse(Key, *Error, Error);
    }
    UClass* Class = BeginClassJson(Key, *Entry, Json, Error);
    return Class != nullptr ? Class : Refuse(Key, *Error, Error);
}

// Like BeginJson, creates nothing until the file has passed, and leaves refusing to its callers.
// It does not look for an existing class of this name, so both callers check that first.
UClass* FAssetManager::BeginClassJson(const std::string& Key, const FContentFile& Entry, const FJson& Json,
                                      std::string* Error)
{
    const std::string Source = DescribeFile(Entry);
    const std::string ClassName = LastPart(Entry.Package) + "_C";
    if (!Json.contains("ParentClass") || !Json["ParentClass"].is_string())
    {
        *Error = Format("{}: a class asset needs \"ParentClass\", the path of the class it extends", Source);
        return nullptr;
    }
    for (const auto& [Name, Value] : Json.items())
    {
        if (Name != "ParentClass" && Name != "Properties")
        {
            *Error = Format("{}: unknown entry '{}' (a class asset holds \"ParentClass\" and \"Properties\")",
                            Source, Name);
            return nullptr;
        }
    }
    // Key stays on the list just while the parent is resolved, since that call is the one that can
    // climb back up the inheritance chain.
    ClassesInProgress.push_back(Key);
    FReadContext Validation(*this, Source, true);
    UClass* Parent = Validation.ResolveClass(Json["ParentClass"].get<std::string>(), nullptr);
    ClassesInProgress.pop_back();
    static const FJson NoProperties = FJson::object();
    const FJson& Properties = Json.contains("Properties") ? Json["Properties"] : NoProperties;
    if (Parent != nullptr && Parent->GetFactory() == nullptr)
    {
        Validation.Error(Format("parent class '{}' is abstract", Parent->GetPathName()));
    }
    else if (Parent != nullptr)
    {
        // Checked against the parent because the new class does not exist yet. A class asset adds
        // no properties of its own; it gives new defaults to inherited ones.
        ReadProperties(nullptr, Parent, Properties, Validation);
    }
    if (Validation.HasErrors())
    {
        *Error = JoinLines(Validation.GetErrors());
        return nullptr;
    }
    // Takes over the parent's factory, so instances are built as the same C++ type as the
    // parent's. The manager keeps ownership through Classes.
    auto* Class = new UClass(Entry.Package + "." + ClassName, Parent, Parent->GetFactory(), CLASS_Asset);
    RegisterClass(Class);
    Classes.emplace(Key, Class);
    // The defaults start from the parent's and are finished with the other pending reads, parents first:
    // a parent class asset was begun, and so queued, before its child.
    UObject* Defaults = NewObject(nullptr, Class, FName("Default__" + ClassName), RF_ClassDefaultObject);
    Class->SetDefaultObject(Defaults);
    Pending.push_back({Defaults, Class, Properties, Source});
    return Class;
}

// Second phase, shared by all load calls. A nested call, made while a property is read or from
// PostLoad, returns at once and leaves the work to the outer one.
void FAssetManager::FinishPending()
{
    if (bFinishing)
    {
        return;
    }
    bFinishing = true;
    // Reading can append to the queue, hence a loop until it is empty. If A and B refer to each
    // other, reading A begins and queues B; reading B then finds A already in Objects, and the
    // loop ends.
    while (!Pending.empty())
    {
        FPendingRead Read = std::move(Pending.front());
        Pending.pop_front();
        if (Read.Object->IsClassDefaultObject() && Read.Class->GetSuperClass() != nullptr)
        {
            if (UObject* ParentDefaults = Read.Class->GetSuperClass()->GetDefaultObject())
            {
                // Copies the parent's defaults before the file's own values are read, so
                // properties the file does not mention keep the parent's value and those it does
                // mention override it.
                Read.Class->GetSuperClass()->CopyProperties(Read.Object, ParentDefaults);
            }
        }
        FReadContext Context(*this, Read.Source, false);
        Context.SetOuter(Read.Object);
        ReadProperties(Read.Object, Read.Class, Read.Properties, Context);
        // The file was checked whole before its object existed; what can still fail is a referenced asset.
        for (const std::string& Message : Context.GetErrors())
        {
            LogWarning("Assets", "{}", Message);
        }
        // PostLoad is held back until the queue is empty, so that an object can use the assets it
        // refers to with their properties already read.
        AwaitingPostLoad.push_back(Read.Object);
    }
    std::vector<UObject*> Loaded;
    Loaded.swap(AwaitingPostLoad);
    for (UObject* Object : Loaded)
    {
        Object->PostLoad();
    }
    bFinishing = false;
}

// Root is matched as a plain prefix without regard to case. "/Game/UI" would also take in
// "/Game/UIKit/Button", so end it with a slash to mean one folder. Assets that fail to load are
// left out of the result.
std::vector<UObject*> FAssetManager::LoadAllAssets(std::string_view Root)
{
    std::vector<std::pair<std::string, const FContentFile*>> Entries;
    const std::string Prefix = ToLowerAscii(Root);
    for (const auto& [Key, Entry] : Files)
    {
        if (Key.starts_with(Prefix))
        {
            Entries.emplace_back(Key, &Entry);
        }
    }
    for (const FContentFile& Entry : NameSharers)
    {
        if (std::string Key = ToLowerAscii(Entry.Package); Key.starts_with(Prefix))
        {
            Entries.emplace_back(std::move(Key), &Entry);
        }
    }
    // An unordered map has no dependable order, so entries are sorted by key. Files sharing a key
    // are ordered by name: "Maps/tiles.png" comes before "Maps/tiles.tsj".
    std::sort(Entries.begin(), Entries.end(),
              [](const auto& Left, const auto& Right) {
                  return std::tie(Left.first, Left.second->Name) < std::tie(Right.first, Right.second->Name);
              });
    std::vector<UObject*> Assets;
    for (const auto& [Key, Entry] : Entries)
    {
        if (UObject* Object = PreloadEntry(Key, *Entry))
        {
            Assets.push_back(Object);
        }
    }
    return Assets;
}

// Reads a JSON file once to find out whether it is a level, a class asset or an object asset, and
// passes the parsed contents on. Null can mean a level or a class as well as a failure.
UObject* FAssetManager::PreloadEntry(const std::string& Key, const FContentFile& Entry)
{
    if (Entry.bAmbiguous && ToLowerAscii(Entry.File.extension().string()) != ".json")
    {
        // No path names it, but Tiled files name such a file by its file name (a picture beside its tile
        // set), so it loads by that name. A data asset among such files stays refused below.
        std::string Error;
        UObject* Object = BeginFile(Entry, &Error);
        FinishPending();
        if (Object == nullptr)
        {
            ReportOnce(Entry.Name, Format("cannot load {}: {}", DescribeFile(Entry), Error));
        }
        return Object;
    }
    const std::string Path = Entry.Package + "." + LastPart(Entry.Package);
    // An entry loaded earlier, perhaps through a reference from another asset, or one already
    // refused must not be begun a second time.
    const bool bUnread = !Objects.contains(Entry.Name) && !Classes.contains(Key) && !Refused.contains(Key);
    FJson Json;
    std::string Error;
    if (bUnread && !Entry.bAmbiguous && ToLowerAscii(Entry.File.extension().string()) == ".json" &&
        ReadJsonFile(Entry, &Json, &Error))
    {
        if (IsLevel(Json))
        {
            // Levels are skipped without a refusal or a message, as finding one here is not a
            // failure.
            return nullptr;
        }
        if (Json.contains("ParentClass"))
        {
            UClass* Class = BeginClassJson(Key, Entry, Json, &Error);
            FinishPending();
            if (Class == nullptr)
            {
                // BeginClassJson was called directly, so the refusal that BeginClass would have
                // stored is made here. It has to come before ReportOnce, which keeps its reported
                // flag in that entry.
                Refuse(Key, Error, &Error);
                ReportOnce("class ", Path + "_C", Error);
            }
            return nullptr;
        }
        UObject* Object = BeginJson(Entry, Json, &Error);
        FinishPending();
        if (Object == nullptr)
        {
            Refuse(Key, Error, &Error);
            ReportOnce("", Path, Error);
        }
        return Object;
    }
    // Handles the rest: files of other kinds, assets already loaded or refused, ambiguous data
    // assets, and JSON that could not be read, which LoadObject refuses and reports. A loaded
    // class asset is kept away from LoadObject, which accepts object assets only.
    return Classes.contains(Key) ? nullptr : LoadObject(Path);
}
