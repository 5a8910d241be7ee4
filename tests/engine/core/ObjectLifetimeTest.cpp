/*
 * Pins down how objects die: MarkPendingKill makes weak pointers and IsValid answer no at once,
 * while the destructor waits for CollectGarbage. A static counter of live UTracked objects tells
 * the two moments apart, and the tests that read it compare with the count they started from. The
 * comparison of names and the slot reuse of TOrderedMap are checked here as well.
 */
#include "core/Class.h"
#include "core/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
class UTracked : public UObject
{
    DECLARE_CLASS(UTracked, UObject)
public:
    // Follows the constructor and the destructor, so it drops when an object is really freed, not
    // when it is marked.
    static inline int32 Alive = 0;
    // Not described to the class table; what ties a child to its parent in these tests is the
    // owner passed to NewObject.
    UTracked* Child = nullptr;
    UTracked() { ++Alive; }
    ~UTracked() override { --Alive; }
};
} // namespace

IMPLEMENT_CLASS(UTracked, "/Script/Tests.Tracked")
void UTracked::DescribeClass(TClassBuilder<UTracked>&) {}

TEST(ObjectLifetime, DestroyIsSeenAtOnceAndMemoryIsFreedAtCollection)
{
    const int32 AliveBefore = UTracked::Alive;
    auto* Parent = NewObject<UTracked>();
    Parent->Child = NewObject<UTracked>(Parent);
    const TWeakObjectPtr<UTracked> WeakParent(Parent);
    const TWeakObjectPtr<UTracked> WeakChild(Parent->Child);

    Parent->MarkPendingKill();
    EXPECT_FALSE(WeakParent.IsValid());
    EXPECT_FALSE(WeakChild.IsValid()) << "owned objects go with their owner";
    EXPECT_FALSE(IsValid(Parent));
    EXPECT_EQ(UTracked::Alive, AliveBefore + 2) << "memory stays valid until the frame's collection";

    CollectGarbage();
    EXPECT_EQ(UTracked::Alive, AliveBefore);
    EXPECT_TRUE(WeakParent.IsStale());

    // A new object may take the freed slot; the old weak pointer must not find it.
    auto* Successor = NewObject<UTracked>();
    EXPECT_EQ(WeakParent.Get(), nullptr);
    EXPECT_EQ(WeakChild.Get(), nullptr);
    Successor->MarkPendingKill();
    CollectGarbage();
}

TEST(ObjectLifetime, AnOwnerAndWhatItOwnsCanBothBeQueued)
{
    const int32 AliveBefore = UTracked::Alive;
    auto* Parent = NewObject<UTracked>();
    auto* Child = NewObject<UTracked>(Parent);
    // The child is marked first, so marking the parent meets an owned object that is already
    // queued. A child destroyed twice would leave the count below its start, one forgotten would
    // leave it above.
    Child->MarkPendingKill();
    Parent->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(UTracked::Alive, AliveBefore);
}

TEST(Names, CompareWithoutCaseAndKeepTheirSpelling)
{
    const FName Upper("ScoreSystem_BestScore");
    const FName Lower("scoresystem_bestscore");
    EXPECT_EQ(Upper, Lower);
    EXPECT_EQ(Upper.ToString(), "ScoreSystem_BestScore");
    EXPECT_EQ(Lower.ToString(), "scoresystem_bestscore");
    EXPECT_NE(FName("Texture"), FName("Textures"));
    EXPECT_TRUE(FName().IsNone());
    EXPECT_FALSE(FText::FromString("Gem") == FText::FromString("gem")) << "texts compare exactly";
}

TEST(OrderedMap, ANewKeyTakesTheMostRecentlyFreedSlot)
{
    TOrderedMap<int32, char> Map;
    for (int32 Key = 0; Key < 5; ++Key)
    {
        Map.Add(Key, static_cast<char>('a' + Key));
    }
    // Keys 0 to 4 fill slots 0 to 4. After the two removals 10 takes slot 3, 11 takes slot 1, and
    // 12 finds no free slot and goes last.
    Map.Remove(1);
    Map.Remove(3);
    Map.Add(10, 'x');
    Map.Add(11, 'y');
    Map.Add(12, 'z');
    Map.Add(0, 'A');
    std::string Order;
    for (const auto& [Key, Value] : Map)
    {
        Order += Value;
    }
    EXPECT_EQ(Order, "Aycxez") << "3's slot is reused first, then 1's; replacing 0 keeps its slot";
    EXPECT_EQ(Map.Num(), 6);
    EXPECT_EQ(*Map.Find(12), 'z');
    EXPECT_EQ(Map.Find(1), nullptr);
}

// A name made for an object created without one goes back to its class when the object is freed, so that
// making and freeing objects for as long as the game runs does not grow the name table.
TEST(ObjectLifetime, AFreedObjectsMadeNameIsGivenToTheNextObjectOfItsClass)
{
    auto* First = NewObject<UTracked>();
    auto* Second = NewObject<UTracked>();
    EXPECT_NE(First->GetFName(), Second->GetFName()) << "objects alive at once have names of their own";
    const FName FirstName = First->GetFName();
    First->MarkPendingKill();
    // The name returns when the object is freed, so the collection must come before Next is made.
    CollectGarbage();

    auto* Next = NewObject<UTracked>();
    EXPECT_EQ(Next->GetFName(), FirstName);
    auto* Named = NewObject<UTracked>(nullptr, nullptr, FName("TrackedByName"));
    Named->MarkPendingKill();
    CollectGarbage();
    auto* AfterNamed = NewObject<UTracked>();
    EXPECT_NE(AfterNamed->GetFName(), FName("TrackedByName")) << "a given name is not handed on";

    for (UTracked* Object : {Second, Next, AfterNamed})
    {
        Object->MarkPendingKill();
    }
    CollectGarbage();
}
