/*
 * Describes a small enum, struct and class to the reflection tables, then reads JSON into them by
 * property name and checks the values and the error texts. ReadProperties matches the JSON against
 * the class's table, while the context brings the file name used in messages and collects the
 * errors. The last test builds two classes at run time to check ancestry.
 */
#include "core/Class.h"
#include "core/Log.h"

#include <gtest/gtest.h>

enum class ETestMood : int32
{
    Calm,
    Busy,
};
// The names stand in the order of the enumerators, so "Busy" in a file reads as ETestMood::Busy.
DECLARE_ENUM_NAMES(ETestMood, "Calm", "Busy")

struct FTestPoint
{
    DECLARE_STRUCT(FTestPoint)
    int32 Score = 7;
    ETestMood Mood = ETestMood::Calm;
};
IMPLEMENT_STRUCT(FTestPoint, "TestPoint")
void FTestPoint::DescribeStruct(TStructBuilder<FTestPoint>& Struct)
{
    Struct.Property<&FTestPoint::Score>("Score");
    Struct.Property<&FTestPoint::Mood>("Mood");
}

class UTestThing : public UObject
{
    DECLARE_CLASS(UTestThing, UObject)
public:
    float Speed = 2.5f;
    std::string Label = "thing";
    std::vector<FTestPoint> Points;
    TOrderedMap<ETestMood, float> Weights;
    int32 Calls = 0;
    void Poke() { ++Calls; }
};
IMPLEMENT_CLASS(UTestThing, "/Script/Tests.TestThing")
void UTestThing::DescribeClass(TClassBuilder<UTestThing>& Class)
{
    Class.Property<&UTestThing::Speed>("Speed");
    // With this flag the property belongs to instances: a read whose target is
    // EPropertyTarget::Defaults reports it as an error, as the second test expects.
    Class.Property<&UTestThing::Label>("Label", CPF_EditInstance);
    Class.Property<&UTestThing::Points>("Points");
    Class.Property<&UTestThing::Weights>("Weights");
    Class.Function<&UTestThing::Poke>("Poke");
}

TEST(Reflection, ReadsPropertiesThroughTheClassTable)
{
    auto* Thing = NewObject<UTestThing>();
    FPropertyReadContext Context("thing.json", EPropertyTarget::Defaults, false);
    const FJson Json = FJson::parse(R"({"Speed": 4, "Points": [{"Score": 3, "Mood": "Busy"}],
                                        "Weights": [["Busy", 1.5], ["Calm", 2]]})");
    EXPECT_TRUE(ReadProperties(Thing, UTestThing::StaticClass(), Json, Context));
    EXPECT_EQ(Thing->Speed, 4.f);
    ASSERT_EQ(Thing->Points.size(), 1u);
    EXPECT_EQ(Thing->Points[0].Mood, ETestMood::Busy);
    // A map is written as a list of key and value pairs and keeps the order of the file, so Busy
    // comes first although Calm is the lower enumerator.
    EXPECT_EQ(Thing->Weights.begin()->Key, ETestMood::Busy);
    // The function was described as "Poke"; the lookup by name ignores case.
    EXPECT_TRUE(Thing->CallFunctionByName("poke"));
    EXPECT_EQ(Thing->Calls, 1);
}

TEST(Reflection, ReportsEveryFaultOfAFile)
{
    FPropertyReadContext Context("thing.json", EPropertyTarget::Defaults, true);
    // Five faults, one under each property. A read that stopped at the first would return a
    // shorter list.
    const FJson Json = FJson::parse(R"({"Speed": "fast", "Label": "x", "Colour": 1,
                                        "Points": [{"Mood": "Sleepy"}], "Weights": [["Calm", 1], ["Calm", 2]]})");
    // With a null object there is nowhere to store values, so this read only checks the file
    // against the class table.
    EXPECT_FALSE(ReadProperties(nullptr, UTestThing::StaticClass(), Json, Context));
    // The errors are expected in the order of the JSON's entries, and a nested fault carries its
    // whole path, such as Points[0].Mood.
    const std::vector<std::string> Expected = {
        "thing.json: property Speed: expected a number, found a string",
        "thing.json: property Label: cannot be set on an asset",
        "thing.json: property Colour: TestThing has no such property",
        "thing.json: property Points[0].Mood: unknown ETestMood value 'Sleepy' (expected one of Calm, Busy)",
        "thing.json: property Weights[1]: key \"Calm\" appears twice",
    };
    EXPECT_EQ(Context.GetErrors(), Expected);
}

// Ancestry is kept per class: a class is a child of itself and of every class above it, of nothing beside
// or below it, and of no null class.
TEST(Reflection, TellsAClassItsBases)
{
    // Both derive directly from UTestThing: they share their bases, yet neither is a base of the
    // other.
    UClass Leaf("/Game/Tests/Leaf.Leaf_C", UTestThing::StaticClass(), nullptr, CLASS_Asset);
    UClass Sibling("/Game/Tests/Sibling.Sibling_C", UTestThing::StaticClass(), nullptr, CLASS_Asset);
    const std::tuple<const UClass*, const UClass*, bool> Cases[] = {
        {&Leaf, &Leaf, true},
        {&Leaf, UTestThing::StaticClass(), true},
        {&Leaf, UObject::StaticClass(), true},
        {UTestThing::StaticClass(), &Leaf, false},
        {UObject::StaticClass(), UTestThing::StaticClass(), false},
        {&Leaf, &Sibling, false},
        {&Leaf, nullptr, false},
    };
    for (const auto& [Class, Base, bExpected] : Cases)
    {
        EXPECT_EQ(Class->IsChildOf(Base), bExpected)
            << Class->GetName() << " of " << (Base != nullptr ? Base->GetName() : "null");
    }
}
