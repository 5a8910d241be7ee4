#include "game/services/SaveGameSubsystem.h"

#include "core/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/services/VantorSaveGame.h"
#include "save/SaveGameFormat.h"
#include "save/SaveGameStatics.h"
#include "world/GameInstance.h"
#include "world/GameplayStatics.h"

IMPLEMENT_CLASS(USaveGameSubsystem, "/Script/Vantor.SaveGameSubsystem")
void USaveGameSubsystem::DescribeClass(TClassBuilder<USaveGameSubsystem>& Class)
{
    // Transient: the service's state, never read from content or configuration.
    Class.Property<&USaveGameSubsystem::SaveGame>("SaveGame", CPF_None);
}

namespace
{
// The slot is named by the root data asset, read each time the slot is touched.
constexpr int32 UserIndex = 0;
} // namespace

void USaveGameSubsystem::Initialize(FSubsystemCollectionBase&)
{
    const UGameData* GameData = GetGameData();
    if (GameData == nullptr)
    {
        return;
    }
    USaveGameStatics::RemoveUnfinishedWrites();
    const std::string& SlotName = GameData->GetSaveGameName();
    if (USaveGameStatics::DoesSaveGameExist(SlotName, UserIndex))
    {
        USaveGame* Loaded = USaveGameStatics::LoadGameFromSlot(SlotName, UserIndex);
        SaveGame = Cast<UVantorSaveGame>(Loaded);
        if (Loaded != nullptr && SaveGame == nullptr)
        {
            LogWarning("SaveGame", "save slot '{}' holds a {}, not a VantorSaveGame; it is left alone",
                       SlotName, Loaded->GetClass()->GetName());
            Loaded->MarkPendingKill();
        }
        if (SaveGame == nullptr)
        {
            LogWarning("SaveGame", "the game runs without saving: nothing it stores survives this run");
        }
        return;
    }
    SaveGame = Cast<UVantorSaveGame>(USaveGameStatics::CreateSaveGameObject(UVantorSaveGame::StaticClass()));
    if (SaveGame.IsValid())
    {
        // Written at once, so that the slot exists from the first run on; a failure was reported.
        USaveGameStatics::SaveGameToSlot(SaveGame.Get(), SlotName, UserIndex);
    }
}

void USaveGameSubsystem::Deinitialize()
{
    UVantorSaveGame* Object = SaveGame.Get();
    SaveGame.Reset();
    if (Object == nullptr)
    {
        return;
    }
    const UGameData* GameData = GetGameData();
    // A slot removed while the game ran is not made again: the player chose to drop it.
    if (GameData != nullptr && USaveGameStatics::DoesSaveGameExist(GameData->GetSaveGameName(), UserIndex))
    {
        USaveGameStatics::SaveGameToSlot(Object, GameData->GetSaveGameName(), UserIndex);
    }
    // The save object has no outer; it ends with the service that owns it.
    Object->MarkPendingKill();
}

UVantorSaveGame* USaveGameSubsystem::GetSaveGame() const
{
    return SaveGame.Get();
}

template <class T> TOrderedMap<FName, T>* USaveGameSubsystem::FindMap() const
{
    UVantorSaveGame* Object = SaveGame.Get();
    if (Object == nullptr)
    {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, int32>)
    {
        return &Object->GetIntData();
    }
    else
    {
        return &Object->GetBoolData();
    }
}

template <class T>
requires std::same_as<T, int32> || std::same_as<T, bool>
bool USaveGameSubsystem::LoadFromMap(const std::string& Name, T& Value) const
{
    const TOrderedMap<FName, T>* Map = FindMap<T>();
    const T* Found = Map != nullptr ? Map->Find(FName(Name)) : nullptr;
    if (Found == nullptr)
    {
        return false;
    }
    Value = *Found;
    return true;
}

template <class T>
requires std::same_as<T, int32> || std::same_as<T, bool>
void USaveGameSubsystem::SaveToMap(const std::string& Name, T Value)
{
    TOrderedMap<FName, T>* Map = FindMap<T>();
    if (Map == nullptr)
    {
        return;
    }
    const FName Key(Name);
    std::string Error;
    // A new key that the next start could not read back would cost the whole slot then; refused now, the
    // object and so the slot keep their last good state. A replaced value is of fixed size.
    if (!Map->Contains(Key) && !CanAddSaveMapEntry(*SaveGame.Get(), *Map, Key, Value, Error))
    {
        LogError("SaveGame", "{}, so that the save slot stays readable", Error);
        return;
    }
    Map->Add(Key, Value);
}

template <class T> void USaveGameSubsystem::ClearFromMap(const std::string& Name)
{
    if (TOrderedMap<FName, T>* Map = FindMap<T>())
    {
        Map->Remove(FName(Name));
    }
}

template bool USaveGameSubsystem::LoadFromMap<int32>(const std::string&, int32&) const;
template bool USaveGameSubsystem::LoadFromMap<bool>(const std::string&, bool&) const;
template void USaveGameSubsystem::SaveToMap<int32>(const std::string&, int32);
template void USaveGameSubsystem::SaveToMap<bool>(const std::string&, bool);
template void USaveGameSubsystem::ClearFromMap<int32>(const std::string&);
template void USaveGameSubsystem::ClearFromMap<bool>(const std::string&);

USaveGameSubsystem* GetSaveGameSubsystem(const UObject* WorldContext)
{
    const UGameInstance* GameInstance = UGameplayStatics::GetGameInstance(WorldContext);
    return GameInstance != nullptr ? GameInstance->GetSubsystem<USaveGameSubsystem>() : nullptr;
}
