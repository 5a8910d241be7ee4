/*
 * Pins down which texture the random and the event-based texture data return for known random
 * numbers. Read builds a data object from JSON text, and FScriptedRand replaces the random source
 * for as long as it lives, handing out a fixed list of values. A draw beyond the list fails the
 * test, and IsSpent tells whether the whole list was used, so the number of draws is checked along
 * with the results.
 */
#include "core/Math.h"
#include "core/PropertyReader.h"
#include "game/data/FigureVisualTextureEventBasedData.h"
#include "game/data/FigureVisualTextureRandomData.h"

#include <gtest/gtest.h>

#include <deque>

namespace
{
// A property that can't be read fails the test but doesn't end it; the object is returned in
// either case.
template <class T> T* Read(const char* Properties)
{
    auto* Data = NewObject<T>();
    FPropertyReadContext Context("Textures.json", EPropertyTarget::Defaults, false);
    EXPECT_TRUE(ReadProperties(Data, T::StaticClass(), FJson::parse(Properties), Context));
    return Data;
}

// Answers rand() with the given values, in order.
class FScriptedRand
{
public:
    explicit FScriptedRand(std::deque<int32> InValues)
        : Values(std::move(InValues)), Source(
                                           [this]
                                           {
                                               if (Values.empty())
                                               {
                                                   // The failure is recorded and 0 is returned, so the
                                                   // code that asked for a number can run to its end.
                                                   ADD_FAILURE() << "rand() called more often than scripted";
                                                   return 0;
                                               }
                                               const int32 Value = Values.front();
                                               Values.pop_front();
                                               return Value;
                                           })
    {
    }
    bool IsSpent() const { return Values.empty(); }

private:
    // Values is declared before Source because Source's function reads it: it is built first and
    // destroyed last. That function also captures this, so the object has to stay where it was
    // created.
    std::deque<int32> Values;
    FScopedRandomSource Source;
};
} // namespace

TEST(FigureVisualTexture, RandomTexturesAreDrawnFromTheLow15BitsOnEveryCall)
{
    const auto* Data = Read<UFigureVisualTextureRandomData>(
        R"({"Textures": ["/Game/Textures/A", "/Game/Textures/B", "/Game/Textures/C"]})");
    // 10922 / 32767 * 3 stays below 1 and 10923 reaches it; 0x7FFF reaches the end and is held to the last
    // index; the bits above the lowest 15 are ignored.
    FScriptedRand Rand({0, 10922, 10923, 0x7FFF, 0x10000 | 10923});
    const char* const Expected[] = {"/Game/Textures/A", "/Game/Textures/A", "/Game/Textures/B",
                                    "/Game/Textures/C", "/Game/Textures/B"};
    for (const char* Path : Expected)
    {
        EXPECT_EQ(Data->GetTexture().ToString(), Path);
    }
    // Five values for five calls: a call that skipped its draw would leave one behind.
    EXPECT_TRUE(Rand.IsSpent());
}

TEST(FigureVisualTexture, EventBasedFallbackPicksAnEntryInMapOrder)
{
    const auto* Data = Read<UFigureVisualTextureEventBasedData>(
        R"({"Textures": [["BombPowerLarge", "/Game/Textures/Large"], ["Default", "/Game/Textures/Default"]]})");
    // With two entries, 0 gives index 0, and 0x7FFF gives 1 * 2 = 2, which is held to index 1.
    // Large stands first in the JSON, so the order is that of the entries and Default gets no
    // preference.
    FScriptedRand Rand({0, 0x7FFF});
    EXPECT_EQ(Data->GetTexture().ToString(), "/Game/Textures/Large");
    EXPECT_EQ(Data->GetTexture().ToString(), "/Game/Textures/Default");
}

TEST(FigureVisualTexture, NoTexturesGiveAnEmptyReferenceWithoutADraw)
{
    // With an empty script even a single draw fails the test.
    FScriptedRand Rand({});
    EXPECT_TRUE(NewObject<UFigureVisualTextureRandomData>()->GetTexture().IsNull());
    EXPECT_TRUE(NewObject<UFigureVisualTextureEventBasedData>()->GetTexture().IsNull());
}
