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

void RoundTrip(std::span<const uint8> Bytes)
{
    std::string Error;
    USaveGame* Loaded = DecodeSaveGame(Bytes, Error);
    if (Loaded == nullptr)
    {
        return;
    }
    const std::optional<std::vector<uint8>> Written = EncodeSaveGame(*Loaded, Error);
    Loaded->MarkPendingKill();
    Require(Written.has_value(), "a slot that was read cannot be written", Error);
    USaveGame* Reread = DecodeSaveGame(*Written, Error);
    Require(Reread != nullptr, "a slot that was written cannot be read", Error);
    const std::optional<std::vector<uint8>> Rewritten = EncodeSaveGame(*Reread, Error);
    Reread->MarkPendingKill();
    Require(Rewritten == Written, "writing the slot read back gives other bytes", Error);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FLogCapture Quiet;
    RoundTrip(std::span(Data, Size));
    // A refused slot's half-read object is marked pending kill too: every object of the run goes now, as
    // the game's end of frame frees them, and none is left for the next input.
    CollectGarbage();
    return 0;
}
