#pragma once

#include "core/Class.h"

#include <string>

class USaveGame;

// The save slots: one object each, in a file of the save folder (GetSaveGameFolder), named by slot name and
// user index. The world's UGameplayStatics knows nothing of saves (the world layer does not see this one),
// so the functions that the commercial-engine API keeps there live here. Game thread only; every call
// touches the disk synchronously.
class USaveGameStatics
{
public:
    USaveGameStatics() = delete;

    // A new object of a save-game class, owned by no outer (the caller destroys it); null for null or a
    // class that is not a non-abstract save-game class.
    static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);

    // Whether the slot's file exists, readable or not.
    static bool DoesSaveGameExist(const std::string& SlotName, int32 UserIndex);

    // The object stored in the slot, made fresh and owned by no outer; null when the slot is missing or
    // cannot be read. A slot that cannot be read is reported by file name and left exactly as it is.
    static USaveGame* LoadGameFromSlot(const std::string& SlotName, int32 UserIndex);

    // Replaces the slot's file atomically (see WriteSaveFile): after a failure, reported, the old slot is
    // still whole. An object past a limit of the slot (SaveLimits.h) is refused, so the slot stays readable.
    static bool SaveGameToSlot(const USaveGame* SaveGameObject, const std::string& SlotName, int32 UserIndex);

    // Removes the slot's file; false when there was none or it could not be removed.
    static bool DeleteGameInSlot(const std::string& SlotName, int32 UserIndex);

    // Removes the temporary files that slot writes killed midway (a crash, a power loss) left in the save
    // folder; no other file is touched. Each removal is reported.
    static void RemoveUnfinishedWrites();
};
