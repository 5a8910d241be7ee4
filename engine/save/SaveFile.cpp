#include "save/SaveFile.h"

#include "core/Format.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Marks the writer's own temporary files, so that those a killed write leaves behind are told apart from
// anything else in the folder. mkostemp replaces the six X.
constexpr std::string_view TemporaryMark = ".partial-";
constexpr std::string_view TemporaryTemplate = "XXXXXX";

std::string Describe(const char* Step, const std::filesystem::path& Path)
{
    return Format("{} {} failed: {}", Step, Path.string(), std::strerror(errno));
}

bool WriteAll(int File, std::span<const uint8> Bytes)
{
    size_t Written = 0;
    while (Written < Bytes.size())
    {
        const ssize_t Count = ::write(File, Bytes.data() + Written, Bytes.size() - Written);
        if (Count < 0 && errno == EINTR)
        {
            continue;
        }
        if (Count <= 0)
        {
            errno = Count == 0 ? EIO : errno;
            return false;
        }
        Written += static_cast<size_t>(Count);
    }
    return true;
}

// False with errno set on a read error, or with errno 0 when the file ends early.
bool ReadAll(int File, std::span<uint8> Bytes)
{
    size_t Done = 0;
    while (Done < Bytes.size())
    {
        const ssize_t Count = ::read(File, Bytes.data() + Done, Bytes.size() - Done);
        if (Count < 0 && errno == EINTR)
        {
            continue;
        }
        if (Count <= 0)
        {
            errno = Count == 0 ? 0 : errno;
            return false;
        }
        Done += static_cast<size_t>(Count);
    }
    return true;
}

// Makes a finished rename durable. The new file is complete either way, so a folder that cannot be
// flushed only weakens the guarantee after a power loss.
bool SyncFolder(const std::filesystem::path& Folder)
{
    const int Handle = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Handle < 0)
    {
        return false;
    }
    const bool bSynced = ::fsync(Handle) == 0;
    ::close(Handle);
    return bSynced;
}
} // namespace

bool WriteSaveFile(const std::filesystem::path& Path, std::span<const uint8> Bytes, std::string& Error)
{
    std::string Temporary = Path.string();
    Temporary.append(TemporaryMark).append(TemporaryTemplate);
    const int File = ::mkostemp(Temporary.data(), O_CLOEXEC);
    if (File < 0)
    {
        Error = Describe("creating a temporary file beside", Path);
        return false;
    }
    const auto Fail = [&](std::string Message)
    {
        Error = std::move(Message);
        ::unlink(Temporary.c_str());
        return false;
    };
    // The new file replaces the old one by rename, so it carries the old one's permissions over itself; a
    // new slot keeps mkostemp's owner-only mode.
    struct stat Replaced = {};
    if (::stat(Path.c_str(), &Replaced) == 0 && S_ISREG(Replaced.st_mode) &&
        ::fchmod(File, Replaced.st_mode & 07777) != 0)
    {
        const std::string Message = Describe("setting the permissions of", Temporary);
        ::close(File);
        return Fail(Message);
    }
    if (!WriteAll(File, Bytes) || ::fsync(File) != 0)
    {
        const std::string Message = Describe("writing", Temporary);
        ::close(File);
        return Fail(Message);
    }
    if (::close(File) != 0)
    {
        return Fail(Describe("closing", Temporary));
    }
    if (::rename(Temporary.c_str(), Path.c_str()) != 0)
    {
        return Fail(Describe(Format("renaming {} to", Temporary).c_str(), Path));
    }
    if (!SyncFolder(Path.parent_path()))
    {
        Error = Describe("flushing the folder of", Path);
    }
    return true;
}

std::optional<std::string_view> FindUnfinishedSaveTarget(std::string_view FileName)
{
    const size_t MarkedLength = TemporaryMark.size() + TemporaryTemplate.size();
    if (FileName.size() <= MarkedLength)
    {
        return std::nullopt;
    }
    const std::string_view Target = FileName.substr(0, FileName.size() - MarkedLength);
    const std::string_view Mark = FileName.substr(Target.size(), TemporaryMark.size());
    const std::string_view Random = FileName.substr(FileName.size() - TemporaryTemplate.size());
    const auto IsTemplateCharacter = [](char Character)
    {
        return (Character >= 'A' && Character <= 'Z') || (Character >= 'a' && Character <= 'z') ||
               (Character >= '0' && Character <= '9');
    };
    const bool bRandom = std::all_of(Random.begin(), Random.end(), IsTemplateCharacter);
    if (Mark != TemporaryMark || !bRandom)
    {
        return std::nullopt;
    }
    return Target;
}

bool ReadSaveFile(const std::filesystem::path& Path, size_t MaxSize, std::vector<uint8>& Bytes,
                  std::string& Error)
{
    // Non-blocking, so that a pipe in the slot's place is refused instead of waiting for a writer.
    const int File = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (File < 0)
    {
        Error = Describe("opening", Path);
        return false;
    }
    struct stat Status = {};
    bool bRead = false;
    if (::fstat(File, &Status) != 0)
    {
        Error = Describe("reading the size of", Path);
    }
    else if (!S_ISREG(Status.st_mode) || static_cast<uint64>(Status.st_size) > MaxSize)
    {
        Error = Format("{} is not a save file of at most {} bytes", Path.string(), MaxSize);
    }
    else
    {
        Bytes.resize(static_cast<size_t>(Status.st_size));
        bRead = ReadAll(File, Bytes);
        if (!bRead)
        {
            Error =
                errno != 0 ? Describe("reading", Path) : Format("{} shrank while it was read", Path.string());
        }
    }
    ::close(File);
    return bRead;
}
