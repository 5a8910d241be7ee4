#pragma once

#include "core/OrderedMap.h"
#include "world/GameInstanceSubsystem.h"

#include <concepts>
#include <string>

class UVantorSaveGame;

// Keeps the game's save object for the life of the game instance: reads the slot named by
// UGameData::SaveGameName at start (or makes and writes an empty one when there is none), serves loads and
// saves in memory, and writes the slot back at shutdown while it still exists. Before it reads the slot it
// removes what killed writes left in the save folder. A save of a new key that would take the slot past
// what a start can read back (SaveLimits.h) is refused with a message naming the key. Without a root data
// asset, or with a slot that cannot be read or holds another class, it runs without a save object: loads give
// false, saves are dropped and the slot is never written, so such a file stays exactly as it was.
class USaveGameSubsystem : public UGameInstanceSubsystem
{
    DECLARE_CLASS(USaveGameSubsystem, UGameInstanceSubsystem)

public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    // The Load functions leave Value as it is and return false when there is no save object or no entry.
    bool LoadInt(const std::string& Name, int32& Value) const { return LoadFromMap<int32>(Name, Value); }
    bool LoadBool(const std::string& Name, bool& Value) const { return LoadFromMap<bool>(Name, Value); }
    // In memory only; the slot is written at shutdown. A new key past a limit of the slot is refused.
    void SaveInt(const std::string& Name, int32 Value) { SaveToMap<int32>(Name, Value); }
    void SaveBool(const std::string& Name, bool Value) { SaveToMap<bool>(Name, Value); }
    void ClearInt(const std::string& Name) { ClearFromMap<int32>(Name); }
    void ClearBool(const std::string& Name) { ClearFromMap<bool>(Name); }

    // One instance per map: int32 reaches IntData, bool BoolData.
    template <class T>
    requires std::same_as<T, int32> || std::same_as<T, bool>
    bool LoadFromMap(const std::string& Name, T& Value) const;
    template <class T>
    requires std::same_as<T, int32> || std::same_as<T, bool>
    void SaveToMap(const std::string& Name, T Value);

    // Out of line: reading the weak pointer needs the save class complete, which this header only names.
    UVantorSaveGame* GetSaveGame() const;

private:
    template <class T> void ClearFromMap(const std::string& Name);
    template <class T> TOrderedMap<FName, T>* FindMap() const;

    // Weak, so that a save object destroyed by anyone reads as none instead of dangling.
    TWeakObjectPtr<UVantorSaveGame> SaveGame;
};

// The save service of the game instance of the context's world; null, after the world lookup's message, for
// a context without world, or when the world has no game instance.
USaveGameSubsystem* GetSaveGameSubsystem(const UObject* WorldContext);
