// Save slots: the input is the bytes of a slot. Whatever the reader accepts must write back, and writing
// what was read back and reading it again must give the same bytes: the game reads its slot at start and
// writes the object back at shutdown, so a slot that changes on the way would drift from run to run.
#include "core/Log.h"
#include "save/SaveGame.h"
#include "save/SaveGameFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void Require(bool bHolds, const char* What, const std::string& Error)
{
    if (!bHolds)
    {
        std::fprintf(stderr, "save slot round trip: %s: %s\n", What, Error.c_str());
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    std::string Error;
    USaveGame* Loaded = DecodeSaveGame(std::span(Data, Size), Error);
    if (Loaded == nullptr)
    {
        return 0;
    }
    const std::optional<std::vector<uint8>> Written = EncodeSaveGame(*Loaded, Error);
    Require(Written.has_value(), "a slot that was read cannot be written", Error);
    USaveGame* Reread = DecodeSaveGame(*Written, Error);
    Require(Reread != nullptr, "a slot that was written cannot be read", Error);
    const std::optional<std::vector<uint8>> Rewritten = EncodeSaveGame(*Reread, Error);
    Require(Rewritten == Written, "writing the slot read back gives other bytes", Error);
    Loaded->MarkPendingKill();
    Reread->MarkPendingKill();
    CollectGarbage();
    return 0;
}
