/*
 * Checks curve evaluation directly on FRichCurve, then through curve assets loaded from JSON. Both
 * paths rely on keys being in time order before Eval runs: the first test sorts them by hand, the
 * second expects loading to have done it.
 */
#include "assets/AssetManager.h"
#include "assets/CurveFloat.h"
#include "assets/CurveVector.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(RichCurve, RunsStraightBetweenKeysAndHoldsTheEndsOutside)
{
    FRichCurve Curve;
    EXPECT_EQ(Curve.Eval(0.5f), 0.f) << "a curve without keys";
    // A step at 0.5: the later key of the pair takes over once the time passes it.
    Curve.Keys = {{1.f, 4.f}, {0.f, 2.f}, {0.5f, 3.f}, {0.5f, 10.f}};
    // Sorting must keep the two keys at 0.5 in their given order, 3 before 10. Then 0.25 lies
    // halfway from 2 to 3 and gives 2.5, while 0.75 lies halfway from 10 to 4 and gives 7.
    Curve.SortKeys();
    const struct
    {
        float Time;
        float Value;
    } Cases[] = {{-1.f, 2.f}, {0.f, 2.f}, {0.25f, 2.5f}, {0.5f, 10.f}, {0.75f, 7.f}, {1.f, 4.f}, {3.f, 4.f}};
    for (const auto& Case : Cases)
    {
        EXPECT_FLOAT_EQ(Curve.Eval(Case.Time), Case.Value) << "at " << Case.Time;
    }
}

TEST(CurveAssets, LoadFromJsonWithKeysInAnyOrder)
{
    FTempFolder Content;
    Content.Write("Curves/C_Fade.json", R"({"Class": "/Script/Engine.CurveFloat", "Properties": {"FloatCurve":
        {"Keys": [{"Time": 1, "Value": 0}, {"Time": 0, "Value": 1}]}}})");
    Content.Write("Curves/C_Squash.json", R"({"Class": "/Script/Engine.CurveVector", "Properties": {
        "X": {"Keys": [{"Time": 0, "Value": 1}, {"Time": 1, "Value": 2}]},
        "Z": {"Keys": [{"Time": 0, "Value": 1}]}}})");
    Content.Write("Curves/C_Bad.json", R"({"Class": "/Script/Engine.CurveFloat", "Properties": {"FloatCurve":
        {"Keys": [{"Time": "soon", "Value": 0}]}}})");
    FLogCapture Log;
    FAssetManager Assets(Content.Path());

    const auto* Fade = Assets.LoadObject<UCurveFloat>("/Game/Curves/C_Fade");
    ASSERT_NE(Fade, nullptr) << Log.Joined();
    // The file lists time 1 first. Once sorted, the curve falls from 1 to 0, so a quarter of the
    // way gives 0.75.
    EXPECT_FLOAT_EQ(Fade->GetFloatValue(0.25f), 0.75f);
    const auto* Squash = Assets.LoadObject<UCurveVector>("/Game/Curves/C_Squash");
    ASSERT_NE(Squash, nullptr) << Log.Joined();
    const FVector Half = Squash->GetVectorValue(0.5f);
    EXPECT_FLOAT_EQ(Half.X, 1.5f);
    EXPECT_FLOAT_EQ(Half.Y, 0.f) << "an axis without keys";
    EXPECT_FLOAT_EQ(Half.Z, 1.f);
    // Checked before C_Bad is loaded, as that one is meant to log an error.
    EXPECT_FALSE(Log.HasErrors()) << Log.Joined();

    EXPECT_EQ(Assets.LoadObject<UCurveFloat>("/Game/Curves/C_Bad"), nullptr);
    EXPECT_NE(Log.Joined().find("C_Bad"), std::string::npos) << Log.Joined();
    EXPECT_NE(Log.Joined().find("Time"), std::string::npos) << Log.Joined();
}
