#include "save/SaveFile.h"

#include "core/Format.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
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
    std::string Temporary = Path.string() + ".XXXXXX";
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
