/*
 * Carries save objects between memory and the files of the save folder. Each slot call first
 * resolves slot name and user index to a path; loading and saving then pass bytes between the
 * format functions and the file functions. No state is held between calls, so the disk alone
 * decides which slots exist. Loading, saving and deleting report faults in the log and return null
 * or false.
 */
#include "save/SaveGameStatics.h"

#include "core/Log.h"
#include "save/SaveFile.h"
#include "save/SaveGame.h"
#include "save/SaveGameFolder.h"
#include "save/SaveGameFormat.h"
#include "save/SaveLimits.h"

#include <optional>
#include <system_error>

namespace
{
// Both ways to fail are already logged, the name here and the folder by GetSaveGameFolder, so
// callers return without a message of their own.
std::optional<std::filesystem::path> SlotPath(const std::string& SlotName, int32 UserIndex)
{
    std::string Error;
    const std::optional<std::string> FileName = EncodeSlotFileName(SlotName, UserIndex, Error);
    if (!FileName)
    {
        LogError("SaveGame", "save slot '{}': {}", SlotName, Error);
        return std::nullopt;
    }
    std::filesystem::path Folder = GetSaveGameFolder();
    if (Folder.empty())
    {
        return std::nullopt;
    }
    return Folder / *FileName;
}
} // namespace

USaveGame* USaveGameStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
    if (!SaveGameClass)
    {
        LogError("SaveGame", "no save-game class to make an object of");
        return nullptr;
    }
    return NewObject<USaveGame>(nullptr, SaveGameClass);
}

bool USaveGameStatics::DoesSaveGameExist(const std::string& SlotName, int32 UserIndex)
{
    const std::optional<std::filesystem::path> Path = SlotPath(SlotName, UserIndex);
    // The overload with an error code does not throw for a file system error; a path that cannot
    // be examined counts as absent.
    std::error_code Ignored;
    return Path && std::filesystem::exists(*Path, Ignored);
}

USaveGame* USaveGameStatics::LoadGameFromSlot(const std::string& SlotName, int32 UserIndex)
{
    const std::optional<std::filesystem::path> Path = SlotPath(SlotName, UserIndex);
    std::error_code Ignored;
    // An empty slot is an ordinary answer and gives null without a message. Failures past this
    // point are logged.
    if (!Path || !std::filesystem::exists(*Path, Ignored))
    {
        return nullptr;
    }
    std::vector<uint8> Bytes;
    std::string Error;
    // Stays null if either reading or decoding fails. Both put their reason in Error, so one
    // message below serves for both.
    USaveGame* Loaded = nullptr;
    if (ReadSaveFile(*Path, MaxSaveFileSize, Bytes, Error))
    {
        Loaded = DecodeSaveGame(Bytes, Error);
    }
    if (Loaded == nullptr)
    {
        LogError("SaveGame", "the save file {} cannot be read and is left as it is: {}", Path->string(),
                 Error);
    }
    return Loaded;
}

bool USaveGameStatics::SaveGameToSlot(const USaveGame* SaveGameObject, const std::string& SlotName,
                                      int32 UserIndex)
{
    if (!IsValid(SaveGameObject))
    {
        LogError("SaveGame", "save slot '{}': there is no save object to write", SlotName);
        return false;
    }
    const std::optional<std::filesystem::path> Path = SlotPath(SlotName, UserIndex);
    if (!Path)
    {
        return false;
    }
    std::string Error;
    // Encoding comes before any change on disk, so an object that is refused creates no folder and
    // touches no file.
    const std::optional<std::vector<uint8>> Bytes = EncodeSaveGame(*SaveGameObject, Error);
    if (!Bytes)
    {
        LogError("SaveGame", "save slot '{}' is not written: {}", SlotName, Error);
        return false;
    }
    std::error_code FolderError;
    // The return value is false also when the folder already exists, so only the error code tells
    // of a failure.
    std::filesystem::create_directories(Path->parent_path(), FolderError);
    if (FolderError)
    {
        LogError("SaveGame", "the save folder {} cannot be made: {}", Path->parent_path().string(),
                 FolderError.message());
        return false;
    }
    if (!WriteSaveFile(*Path, *Bytes, Error))
    {
        LogError("SaveGame", "the save file {} is not written and keeps its old content: {}", Path->string(),
                 Error);
        return false;
    }
    // Text in Error after a successful write is a lesser problem: the file is in place, so the
    // result stays true. This relies on EncodeSaveGame leaving Error empty when it succeeds.
    if (!Error.empty())
    {
        LogWarning("SaveGame", "the save file {} is written, but {}", Path->string(), Error);
    }
    return true;
}

bool USaveGameStatics::DeleteGameInSlot(const std::string& SlotName, int32 UserIndex)
{
    const std::optional<std::filesystem::path> Path = SlotPath(SlotName, UserIndex);
    std::error_code Error;
    // remove gives false without an error code for a file that was not there, so only a set code
    // is logged. With no path it is not called and the code stays clear.
    if (!Path || !std::filesystem::remove(*Path, Error))
    {
        if (Error)
        {
            LogError("SaveGame", "the save file {} cannot be removed: {}", Path->string(), Error.message());
        }
        return false;
    }
    return true;
}

void USaveGameStatics::RemoveUnfinishedWrites()
{
    const std::filesystem::path Folder = GetSaveGameFolder();
    std::error_code ListError;
    // Before the first save there may be no folder, which is no fault and is not reported.
    if (Folder.empty() || !std::filesystem::is_directory(Folder, ListError))
    {
        return;
    }
    // The constructor and increment report through ListError, where a range-based for would throw
    // on a failed step. The loop ends on an error, which is logged after it.
    for (std::filesystem::directory_iterator Entry(Folder, ListError), End; !ListError && Entry != End;
         Entry.increment(ListError))
    {
        // Target is a view, so the name is kept in a variable that lasts as long as the loop body.
        const std::string Name = Entry->path().filename().string();
        const std::optional<std::string_view> Target = FindUnfinishedSaveTarget(Name);
        // symlink_status below examines the entry itself, so a link to a plain file does not pass
        // as one.
        std::error_code Error;
        // Only plain files: the writer makes no links or folders, so those belong to someone else.
        if (!Target || !IsSlotFileName(*Target) ||
            !std::filesystem::is_regular_file(Entry->symlink_status(Error)))
        {
            continue;
        }
        // If the file has vanished in the meantime, remove gives false with no error and neither
        // message is logged.
        if (std::filesystem::remove(Entry->path(), Error))
        {
            LogDisplay("SaveGame", "removed {}, left by a save that was cut off", Entry->path().string());
        }
        else if (Error)
        {
            LogError("SaveGame", "{}, left by a save that was cut off, cannot be removed: {}",
                     Entry->path().string(), Error.message());
        }
    }
    if (ListError)
    {
        LogError("SaveGame", "the save folder {} cannot be listed: {}", Folder.string(), ListError.message());
    }
}
