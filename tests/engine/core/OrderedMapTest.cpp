/*
 * Checks that KeySort orders a TOrderedMap by the caller's rule, keeps ties as they were and
 * closes the gaps of removed keys. Order joins the values as they are iterated, so one string
 * shows both the sort and the slot a later key takes.
 */
#include "core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Keys are cells written as row * 10 + column; the lower row (the greater tens) comes first, as the
// falling figures are moved.
bool IsLowerRow(int32 A, int32 B)
{
    // The division drops the column: 22 and 21 tie at 2, and neither comes before the other.
    return A / 10 > B / 10;
}

std::string Order(const TOrderedMap<int32, char>& Map)
{
    std::string Values;
    for (const auto& [Key, Value] : Map)
    {
        Values += Value;
    }
    return Values;
}
} // namespace

TEST(OrderedMap, KeySortKeepsTiesInOrderAndDropsTheFreeSlots)
{
    TOrderedMap<int32, char> Map;
    Map.Add(1, 'a');
    Map.Add(22, 'b');
    Map.Add(13, 'c');
    Map.Add(5, 'd');
    Map.Add(21, 'e');
    Map.Add(30, 'f');
    Map.Remove(5);
    Map.Remove(30);

    Map.KeySort(IsLowerRow);
    EXPECT_EQ(Order(Map), "beca") << "row 2 first, then 1, then 0; within a row the earlier entry first";
    EXPECT_EQ(*Map.Find(13), 'c');
    EXPECT_EQ(*Map.Find(1), 'a');
    EXPECT_EQ(Map.Num(), 4);

    Map.Add(40, 'g');
    EXPECT_EQ(Order(Map), "becag") << "the slots freed before the sort are gone: a new key goes last";
    Map.Remove(13);
    Map.Add(2, 'h');
    EXPECT_EQ(Order(Map), "behag") << "a slot freed after the sort is taken again";

    Map.KeySort(IsLowerRow);
    // 40 leads as row 4. Keys 2 and 1 tie in row 0, and h stays ahead because it took the earlier
    // slot.
    EXPECT_EQ(Order(Map), "gbeha");
    Map.Add(22, 'B');
    EXPECT_EQ(Order(Map), "gBeha") << "replacing a value keeps the sorted slot";
}

TEST(OrderedMap, KeySortOfAnEmptyOrSortedMapChangesNothing)
{
    TOrderedMap<int32, char> Map;
    Map.KeySort(IsLowerRow);
    EXPECT_TRUE(Map.IsEmpty());
    Map.Add(30, 'a');
    Map.Add(20, 'b');
    Map.Add(21, 'c');
    Map.Add(0, 'd');
    Map.KeySort(IsLowerRow);
    Map.KeySort(IsLowerRow);
    EXPECT_EQ(Order(Map), "abcd");
}
