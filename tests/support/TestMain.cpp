#include "core/Object.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Every game instance a test starts may write its save slot: never into the player's own saves.
    const FTempFolder SaveFolder;
    setenv("PELLMAR_SAVE_DIR", SaveFolder.Path().c_str(), 1);
    const int Result = RUN_ALL_TESTS();
    DestroyAllObjects();
    return Result;
}
