/*
 * Builds the actors of a level from a JSON map file in two passes over the same data. CheckLevel
 * first reads the whole level without creating an actor and fills the list of entries; an error
 * there ends the load before anything is spawned. LoadLevel then spawns the actors with
 * construction deferred, reads their properties and those of their components, and finishes the
 * spawns last. Both passes read through an FLevelReadContext, which looks up actor names in the
 * shared list, so a property can name an actor that stands later in the file.
 */
#include "world/LevelLoader.h"

#include "assets/AssetManager.h"
#include "assets/AssetPath.h"
#include "assets/JsonFile.h"
#include "core/Log.h"
#include "core/PropertyReader.h"
#include "world/Actor.h"
#include "world/ActorComponent.h"
#include "world/World.h"

#include <unordered_map>

namespace
{
// One actor of the file on its way into the world: CheckLevel fills in the name, class and JSON,
// and LoadLevel sets Actor once it is spawned.
struct FActorEntry
{
    std::string Name;
    UClass* Class = nullptr;
    // Points into the parsed level, which must stay alive and unchanged as long as the entries are
    // used.
    const FJson* Json = nullptr;
    AActor* Actor = nullptr;
};

// Properties of placed actors: a reference to an actor names another actor of the level; any other
// reference is an asset path.
class FLevelReadContext : public FPropertyReadContext
{
public:
    FLevelReadContext(std::string Source, bool bValidateOnly, const std::vector<FActorEntry>& InActors)
        : FPropertyReadContext(std::move(Source), EPropertyTarget::Instance, bValidateOnly), Actors(InActors)
    {
    }

    // Judges a reference without producing an object. An actor name needs only a matching entry in
    // the list, so this works before any actor is spawned.
    bool CheckObjectReference(std::string_view Reference, UClass* Expected) override
    {
        if (Expected->IsChildOf(AActor::StaticClass()))
        {
            return FindActor(Reference, Expected) != nullptr;
        }
        std::string Failure;
        if (!CheckContentAssetPath(Reference, &Failure))
        {
            Error(Failure);
            return false;
        }
        return true;
    }

    UObject* ResolveObject(std::string_view Reference, UClass* Expected) override
    {
        if (Expected->IsChildOf(AActor::StaticClass()))
        {
            const FActorEntry* Entry = FindActor(Reference, Expected);
            // Still null while the actor is not spawned, which is why LoadLevel spawns the whole
            // list before it reads properties.
            return Entry != nullptr ? Entry->Actor : nullptr;
        }
        UObject* Object = FAssetManager::Get()->LoadObject(Reference);
        // Only an object that did load can be of the wrong class; a null one is passed on as it
        // is.
        if (Object != nullptr && !Object->IsA(Expected))
        {
            Error(Format("'{}' is a {}, not a {}", Reference, Object->GetClass()->GetName(),
                         Expected->GetName()));
            return nullptr;
        }
        return Object;
    }

    UClass* ResolveClass(std::string_view Path, UClass* Base) override
    {
        // A class asset that cannot load says why itself; a C++ class is only looked up.
        return AcceptClass(
            Path.starts_with("/Game/") ? FAssetManager::Get()->LoadClass(Path) : FindClass(Path), Path, Base);
    }

private:
    const FActorEntry* FindActor(std::string_view Name, UClass* Expected)
    {
        // The first match wins. CheckLevel refuses a level with repeated names, so during the real
        // load a name stands for one actor.
        for (const FActorEntry& Entry : Actors)
        {
            if (Entry.Name == Name)
            {
                // Class is null for an entry whose class was refused. The entry stays in the list,
                // so a reference to it is reported as a wrong class and not as a missing actor.
                if (Entry.Class == nullptr || !Entry.Class->IsChildOf(Expected))
                {
                    Error(Format("actor '{}' is not a {}", Name, Expected->GetName()));
                    return nullptr;
                }
                return &Entry;
            }
        }
        Error(Format("the level has no actor named '{}'", Name));
        return nullptr;
    }

    // A reference and not a copy: LoadLevel makes the checking context while the list is still
    // empty, and lookups must see the entries CheckLevel adds later.
    const std::vector<FActorEntry>& Actors;
};

const FJson* Member(const FJson& Object, const char* Key)
{
    const auto Found = Object.find(Key);
    // The pointer leads into Object and is good only as long as that value stays in place.
    return Found == Object.end() ? nullptr : &*Found;
}

// The actor's own component of that name, on the class default object when no actor exists yet.
UActorComponent* FindComponent(AActor& Actor, std::string_view Name)
{
    for (UActorComponent* Component : Actor.GetComponents())
    {
        if (Component->GetName() == Name)
        {
            return Component;
        }
    }
    return nullptr;
}

// Overwrites only the parts that Json holds: with just a Location of 100, 0, 50, the rotation and
// scale in Transform stay as they were. A part that cannot be read is left alone too, the
// remaining parts are still read, and the result is false.
bool ReadTransform(const FJson& Json, FTransform& Transform, FPropertyReadContext& Context)
{
    bool bRead = true;
    static const std::pair<const char*, int> Parts[] = {{"Location", 0}, {"Rotation", 1}, {"Scale", 2}};
    for (const auto& [Key, Part] : Parts)
    {
        const FJson* Value = Member(Json, Key);
        if (Value == nullptr)
        {
            continue;
        }
        FPropertyReadContext::FScope Scope(Context, Key);
        float Numbers[3] = {};
        if (!PropertyDetail::ReadFloats(Numbers, 3, *Value, Context))
        {
            bRead = false;
            continue;
        }
        if (Part == 0)
        {
            Transform.Translation = {Numbers[0], Numbers[1], Numbers[2]};
        }
        else if (Part == 1)
        {
            Transform.Rotation = {Numbers[0], Numbers[1], Numbers[2]};
        }
        else
        {
            Transform.Scale3D = {Numbers[0], Numbers[1], Numbers[2]};
        }
    }
    return bRead;
}

// Reads one actor's properties and its components' properties; Actor is null while validating.
void ReadActor(const FActorEntry& Entry, AActor* Actor, FLevelReadContext& Context)
{
    FPropertyReadContext::FScope ActorScope(Context, Entry.Name);
    static const FJson NoProperties = FJson::object();
    const FJson* Properties = Member(*Entry.Json, "Properties");
    Context.SetOuter(Actor);
    // An actor without "Properties" takes the same path with an empty object, so ReadProperties
    // runs for it as well.
    ReadProperties(Actor, Entry.Class, Properties != nullptr ? *Properties : NoProperties, Context);
    const FJson* Components = Member(*Entry.Json, "Components");
    if (Components == nullptr)
    {
        return;
    }
    if (!Components->is_object())
    {
        Context.Error("Components: expected an object of component names");
        return;
    }
    auto* Defaults = static_cast<AActor*>(Entry.Class->GetDefaultObject());
    for (const auto& [Name, ComponentProperties] : Components->items())
    {
        FPropertyReadContext::FScope Scope(Context, Name);
        // No actor exists during the check, so the component is then looked up on the class
        // default object.
        UActorComponent* Component = FindComponent(Actor != nullptr ? *Actor : *Defaults, Name);
        if (Component == nullptr)
        {
            Context.Error(Format("{} has no component named '{}'", Entry.Class->GetName(), Name));
            continue;
        }
        // Moves the outer from the actor to the component whose properties are read next.
        Context.SetOuter(Component);
        // The target must be null during the check: Component then belongs to the class default
        // object, and writing to it would change the defaults of the class.
        ReadProperties(Actor != nullptr ? Component : nullptr, Component->GetClass(), ComponentProperties,
                       Context);
    }
}

// Fills Actors in file order and keeps going after most faults, so that one run reports many of
// them. Only a missing "Actors" array ends it early, as there is nothing more to look at.
bool CheckLevel(const FJson& Level, std::vector<FActorEntry>& Actors, FLevelReadContext& Context)
{
    for (const auto& [Key, Value] : Level.items())
    {
        if (Key != "Class" && Key != "Actors")
        {
            Context.Error(Format("unknown entry '{}' (a level holds \"Class\" and \"Actors\")", Key));
        }
    }
    const FJson* Class = Member(Level, "Class");
    if (Class == nullptr || !Class->is_string() || Class->get<std::string>() != FAssetManager::LevelClassPath)
    {
        Context.Error(Format("a level's \"Class\" is \"{}\"", FAssetManager::LevelClassPath));
    }
    const FJson* List = Member(Level, "Actors");
    if (List == nullptr || !List->is_array())
    {
        Context.Error("a level needs \"Actors\", an array");
        return false;
    }
    for (size_t Index = 0; Index < List->size(); ++Index)
    {
        const FJson& Json = (*List)[Index];
        FPropertyReadContext::FScope Scope(Context, Format("Actors[{}]", Index));
        const FJson* Name = Json.is_object() ? Member(Json, "Name") : nullptr;
        const FJson* ClassPath = Json.is_object() ? Member(Json, "Class") : nullptr;
        // The null tests stand before the type tests, and those before the reads, because each
        // relies on the one before it.
        if (Name == nullptr || !Name->is_string() || Name->get<std::string>().empty() ||
            ClassPath == nullptr || !ClassPath->is_string())
        {
            Context.Error("an actor needs a \"Name\" and a \"Class\"");
            // The entry is not listed, so a property that refers to this actor is reported as
            // well.
            continue;
        }
        for (const auto& Item : Json.items())
        {
            // A name, not a structured binding: clang 14 cannot capture a binding in a lambda.
            const std::string& Key = Item.key();
            // Catches misspelt entries. ReadTransform passes over a part it does not find, so
            // "Locations" would otherwise leave the actor at the default place without a word.
            static const char* Known[] = {"Name",  "Class",      "Location",  "Rotation",
                                          "Scale", "Properties", "Components"};
            if (std::find_if(std::begin(Known), std::end(Known), [&](const char* K) { return Key == K; }) ==
                std::end(Known))
            {
                Context.Error(Format("unknown entry '{}' of an actor", Key));
            }
        }
        FActorEntry Entry{Name->get<std::string>(), nullptr, &Json};
        // Properties refer to actors by name, so a name must be unique. The repeated entry is
        // still added below, and three actors named A give two errors.
        if (std::any_of(Actors.begin(), Actors.end(),
                        [&](const FActorEntry& Other) { return Other.Name == Entry.Name; }))
        {
            Context.Error(Format("two actors are named '{}'", Entry.Name));
        }
        Entry.Class = Context.ResolveClass(ClassPath->get<std::string>(), AActor::StaticClass());
        // A class without a factory cannot be spawned. Clearing Class makes the property loop
        // below skip the entry, while its name can still be found.
        if (Entry.Class != nullptr && Entry.Class->GetFactory() == nullptr)
        {
            Context.Error(Format("class '{}' is abstract", ClassPath->get<std::string>()));
            Entry.Class = nullptr;
        }
        // Read only for the errors it may add to Context; LoadLevel reads the transform again when
        // it spawns the actor.
        FTransform Ignored;
        ReadTransform(Json, Ignored, Context);
        Actors.push_back(Entry);
    }
    // A loop of its own, because the list must be complete before references are checked: the
    // first actor may name the last one.
    for (const FActorEntry& Entry : Actors)
    {
        if (Entry.Class != nullptr)
        {
            ReadActor(Entry, nullptr, Context);
        }
    }
    // The errors gathered in Context decide, which is why the result of ReadTransform can be
    // ignored above.
    return !Context.HasErrors();
}
} // namespace

bool LoadLevel(UWorld& World, std::string_view MapPath)
{
    FAssetManager* Assets = FAssetManager::Get();
    const std::filesystem::path File =
        Assets != nullptr ? Assets->FindFile(MapPath) : std::filesystem::path();
    // File is also empty when there is no asset manager, so Assets needs no further test after
    // this.
    if (File.empty() || File.extension() != ".json")
    {
        LogError("Level", "there is no level '{}' in the content", MapPath);
        return false;
    }
    const std::string Source = Assets->DescribeFile(File);
    FJson Level;
    std::string Failure;
    if (!LoadJsonFile(File, Source, Level, Failure))
    {
        LogError("Level", "{}", Failure);
        return false;
    }
    std::vector<FActorEntry> Actors;
    FLevelReadContext Check(Source, true, Actors);
    if (!CheckLevel(Level, Actors, Check))
    {
        for (const std::string& Message : Check.GetErrors())
        {
            LogError("Level", "{}", Message);
        }
        LogError("Level", "level '{}' was not loaded", MapPath);
        return false;
    }
    FLevelReadContext Context(Source, false, Actors);
    // The whole list is spawned before any property is read, so a reference finds its actor
    // whether that stands earlier or later in the file.
    for (FActorEntry& Entry : Actors)
    {
        FTransform Transform;
        ReadTransform(*Entry.Json, Transform, Context);
        FActorSpawnParameters Parameters;
        Parameters.Name = FName(Entry.Name);
        Parameters.bDeferConstruction = true;
        Entry.Actor = World.SpawnActor<AActor>(Entry.Class, Transform, Parameters);
        if (Entry.Actor == nullptr)
        {
            LogError("Level", "{}: actor '{}' could not be spawned", Source, Entry.Name);
            return false;
        }
    }
    for (const FActorEntry& Entry : Actors)
    {
        ReadActor(Entry, Entry.Actor, Context);
    }
    // These errors come too late to refuse the level, since its actors already exist. They are
    // logged as warnings and the load goes on; an asset of the wrong class is one that shows up
    // only now.
    for (const std::string& Message : Context.GetErrors())
    {
        LogWarning("Level", "{}", Message);
    }
    // Construction finishes only after all properties are read, so an actor can already see the
    // loaded values of the actors it refers to. It goes in file order, so those further down are
    // not finished yet.
    for (const FActorEntry& Entry : Actors)
    {
        // Passes the transform the actor has now, not the one read from the file, so a change made
        // since the spawn is kept.
        Entry.Actor->FinishSpawning(Entry.Actor->GetActorTransform());
    }
    LogDisplay("Level", "loaded {} with {} actors", MapPath, Actors.size());
    return true;
}
