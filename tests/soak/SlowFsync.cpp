// A slow disk for the save soak (tools/save-soak.sh). Loaded with LD_PRELOAD, it makes every fsync and
// fdatasync wait PELLMAR_FSYNC_DELAY_MS milliseconds (100 when unset) before it flushes: a slot write
// then spends most of its time between writing its temporary file and renaming it, and after the rename,
// so that kills at random moments land inside the write instead of around it.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace
{
constexpr long DefaultDelayMilliseconds = 100;

long DelayMilliseconds()
{
    const char* Text = std::getenv("PELLMAR_FSYNC_DELAY_MS");
    char* End = nullptr;
    const long Value = Text != nullptr ? std::strtol(Text, &End, 10) : -1;
    return Text != nullptr && *End == '\0' && Value >= 0 ? Value : DefaultDelayMilliseconds;
}

void Wait()
{
    static const long Milliseconds = DelayMilliseconds();
    timespec Left = {Milliseconds / 1000, (Milliseconds % 1000) * 1000000};
    while (nanosleep(&Left, &Left) != 0 && errno == EINTR)
    {
    }
}

using FSync = int (*)(int);

// The C library's own function of that name, which this one stands in front of.
FSync Next(const char* Name)
{
    return reinterpret_cast<FSync>(dlsym(RTLD_NEXT, Name));
}
} // namespace

extern "C" int fsync(int File)
{
    static const FSync Real = Next("fsync");
    Wait();
    return Real(File);
}

extern "C" int fdatasync(int File)
{
    static const FSync Real = Next("fdatasync");
    Wait();
    return Real(File);
}
