/*
 * Compares painted frames as lists of text lines, one for each widget element, to check that a
 * screen drawn before looks the same as one built anew with the same change. UCacheScreen builds
 * the widgets, the fixture's Paint draws one screen into a shared frame, and Describe turns that
 * frame into lines. The textures have to be loaded before a screen is created, since construction
 * already uses one. The last test routes pointer presses instead and ties them to what was
 * painted.
 */
#include "assets/Texture2D.h"
#include "engine/world/WorldTestSupport.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "ui/ViewportWidgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

// A user widget draws its last elements again until something in its tree changes what it draws. Each
// change below must show in the next frame exactly as a screen built with it from the start draws it.

namespace
{
// A screen nested in another, as the game's screens sit in its root screen.
class UCacheInner : public UUserWidget
{
    DECLARE_CLASS(UCacheInner, UUserWidget)
public:
    UTextBlock* Label = nullptr;

protected:
    void NativeConstruct() override
    {
        // It covers the screen, as the game's do; only what it shows takes the pointer.
        SetVisibility(ESlateVisibility::SelfHitTestInvisible);
        Label = ConstructWidget<UTextBlock>();
        Label->SetText("inner");
        // At 1920 by 1080 this label covers x 10 to 310 and y 600 to 640, clear of the outer
        // screen's button, which covers 860 to 1060 and 490 to 590.
        GetRootWidget()->AddChild(Label, {FAnchors(0.f, 0.f), {10.f, 600.f}, {300.f, 40.f}, {}, 0});
    }
};

IMPLEMENT_CLASS(UCacheInner, "/Script/Tests.CacheInner")
void UCacheInner::DescribeClass(TClassBuilder<UCacheInner>&) {}

// A box, a text, a button with a label on it, and a nested screen.
class UCacheScreen : public UUserWidget
{
    DECLARE_CLASS(UCacheScreen, UUserWidget)
public:
    // NativeConstruct runs inside CreateWidget, so a texture set on the finished screen would come
    // too late. The fixture fills this static member in SetUp instead, anew for each test.
    static inline UTexture2D* BoxTexture = nullptr;

    UImage* Box = nullptr;
    UTextBlock* Label = nullptr;
    UButton* Button = nullptr;
    UTextBlock* ButtonLabel = nullptr;
    UCacheInner* Inner = nullptr;

protected:
    void NativeConstruct() override
    {
        Box = ConstructWidget<UImage>();
        Box->SetBrushFromTexture(BoxTexture);
        // The margin starts above zero so that the "brush margin" case, which sets 0, has
        // something to change.
        Box->SetBrushMargin(4);
        GetRootWidget()->AddChild(Box, {FAnchors(0.f, 0.f), {20.f, 20.f}, {400.f, 200.f}, {}, 0});
        Label = ConstructWidget<UTextBlock>();
        Label->SetText("score");
        GetRootWidget()->AddChild(Label, {FAnchors(0.f, 0.f), {40.f, 40.f}, {300.f, 40.f}, {}, 1});
        Button = ConstructWidget<UButton>();
        GetRootWidget()->AddChild(Button,
                                  {FAnchors(0.5f, 0.5f), {0.f, 0.f}, {200.f, 100.f}, {0.5f, 0.5f}, 0});
        ButtonLabel = ConstructWidget<UTextBlock>();
        ButtonLabel->SetText("Go");
        // With anchors stretched over both axes, position and size are insets from the edges; all
        // zero, they make the label fill the button.
        Button->AddChild(ButtonLabel, {FAnchors(0.f, 0.f, 1.f, 1.f), {}, {0.f, 0.f}, {}, 0});
        Inner = CreateWidget<UCacheInner>(GetWorld());
        // A z-order of 2 draws the nested screen after the box and button at 0 and the label at 1.
        GetRootWidget()->AddChild(Inner, {FAnchors(0.f, 0.f, 1.f, 1.f), {}, {0.f, 0.f}, {}, 2});
    }
};

IMPLEMENT_CLASS(UCacheScreen, "/Script/Tests.CacheScreen")
void UCacheScreen::DescribeClass(TClassBuilder<UCacheScreen>&) {}

// Every field of every widget element, with textures by their file, so that frames compare whatever
// order their textures were named in.
std::vector<std::string> Describe(const FFrameDescription& Frame)
{
    std::vector<std::string> Lines;
    for (const FDrawElement& Element : Frame.Widgets)
    {
        std::ostringstream Line;
        // get_if gives null for any other kind of element, so everything that is not a text is
        // read as a quad; std::get would throw if it were neither.
        if (const auto* Text = std::get_if<FDrawText>(&Element))
        {
            Line << "text '" << Text->Text << "' at " << Text->Position.X << "," << Text->Position.Y
                 << " height " << Text->PixelHeight << " colour " << Text->Color.R << "," << Text->Color.G
                 << "," << Text->Color.B << "," << Text->Color.A << " aligned " << Text->Alignment.X << ","
                 << Text->Alignment.Y;
        }
        else
        {
            const auto& Quad = std::get<FDrawQuad>(Element);
            // A texture index has a meaning only within its own frame, so it is looked up in the
            // list of the same frame. An index kept from an earlier frame would give another file
            // name, or make at() throw.
            Line << "quad " << (Quad.Texture == INDEX_NONE ? "-" : Frame.TextureFiles.at(Quad.Texture))
                 << " from " << Quad.Source.X << "," << Quad.Source.Y << "," << Quad.Source.Width << ","
                 << Quad.Source.Height << " at " << Quad.ScreenMin.X << "," << Quad.ScreenMin.Y << " to "
                 << Quad.ScreenMax.X << "," << Quad.ScreenMax.Y << " tint " << Quad.Tint.R << ","
                 << Quad.Tint.G << "," << Quad.Tint.B << "," << Quad.Tint.A;
        }
        Lines.push_back(Line.str());
    }
    return Lines;
}

class WidgetPaintCacheTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        World->InitializeSubsystems();
        std::string Error;
        UCacheScreen::BoxTexture = UTexture2D::LoadPng(Content.Write("T_Box.png", MakePngHeader(16)), Error);
        // Describe prints file names, so a swap between these two textures shows in the lines.
        OtherTexture = UTexture2D::LoadPng(Content.Write("T_Other.png", MakePngHeader(32)), Error);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null texture.
        ASSERT_NE(UCacheScreen::BoxTexture, nullptr) << Error;
        ASSERT_NE(OtherTexture, nullptr) << Error;
    }

    // Paints Screen alone over a viewport of Size, into a frame that names one or two other textures
    // first, as the scene's textures come before the widgets': the widgets' indices differ from frame to
    // frame.
    std::vector<std::string> Paint(UUserWidget& Screen, FIntPoint Size = {1920, 1080})
    {
        // The frame is a member shared by all paints of a test; without clearing, the lines would
        // include elements of the paint before.
        Frame.Clear();
        Frame.ViewportSize = Size;
        Frame.TextureIndex(Scenery);
        // Paints counts across all screens of a test. Neighbouring paints differ in parity, so a
        // texture index carried over from the previous frame would be off by one.
        if (++Paints % 2 == 0)
        {
            Frame.TextureIndex(MoreScenery);
        }
        // The screen gets the whole viewport as its geometry: position, size in viewport pixels,
        // and scale. For 960 by 540 that is the origin, 960 by 540 and a scale of 0.5.
        Screen.Paint({{0.f, 0.f},
                      {static_cast<float>(Size.X), static_cast<float>(Size.Y)},
                      UViewportWidgets::GetScale(Size)},
                     Frame);
        return Describe(Frame);
    }

    FTempFolder Content;
    const std::filesystem::path Scenery = "/content/T_Scenery.png";
    const std::filesystem::path MoreScenery = "/content/T_MoreScenery.png";
    int32 Paints = 0;
    UTexture2D* OtherTexture = nullptr;
    FFrameDescription Frame;
};
} // namespace

TEST_F(WidgetPaintCacheTest, EveryChangeOfTheLookShowsInTheNextFrame)
{
    struct FCase
    {
        const char* What;
        // A change gets its screen and texture as arguments and captures nothing, so the same one
        // can be applied to the cached screen and to a fresh one.
        std::function<void(UCacheScreen&, UTexture2D&)> Change;
    };
    const FCase Cases[] = {
        {"text", [](UCacheScreen& S, UTexture2D&) { S.Label->SetText("score 10"); }},
        {"text colour",
         [](UCacheScreen& S, UTexture2D&) {
             S.Label->SetColorAndOpacity({1.f, 0.f, 0.f, 1.f});
         }},
        {"font size", [](UCacheScreen& S, UTexture2D&) { S.Label->SetFontSize(40.f); }},
        {"justification",
         [](UCacheScreen& S, UTexture2D&) { S.Label->SetJustification(ETextJustify::Right); }},
        {"shadow", [](UCacheScreen& S, UTexture2D&) { S.Label->SetShadow(true); }},
        {"image colour",
         [](UCacheScreen& S, UTexture2D&) {
             S.Box->SetColorAndOpacity({0.f, 0.f, 1.f, 0.5f});
         }},
        {"brush", [](UCacheScreen& S, UTexture2D& Other) { S.Box->SetBrushFromTexture(&Other); }},
        {"brush margin", [](UCacheScreen& S, UTexture2D&) { S.Box->SetBrushMargin(0); }},
        {"hidden", [](UCacheScreen& S, UTexture2D&) { S.Label->SetVisibility(ESlateVisibility::Hidden); }},
        {"collapsed panel",
         [](UCacheScreen& S, UTexture2D&) { S.Button->SetVisibility(ESlateVisibility::Collapsed); }},
        {"disabled", [](UCacheScreen& S, UTexture2D&) { S.Button->SetIsEnabled(false); }},
        {"slot",
         [](UCacheScreen& S, UTexture2D&)
         {
             // The slot is a copy: editing it does nothing until SetSlot hands it back.
             FCanvasSlot Moved = S.Box->GetSlot();
             Moved.Position = {60.f, 80.f};
             S.Box->SetSlot(Moved);
         }},
        {"z-order",
         [](UCacheScreen& S, UTexture2D&)
         {
             FCanvasSlot Lowered = S.Label->GetSlot();
             // The label drops from 1 to -1, below the box and the button at 0, so its line moves
             // ahead of theirs.
             Lowered.ZOrder = -1;
             S.Label->SetSlot(Lowered);
         }},
        {"button style",
         [](UCacheScreen& S, UTexture2D& Other)
         {
             UButton::FStyle Style;
             Style.Texture = &Other;
             Style.Normal = {0.2f, 0.3f, 0.4f, 1.f};
             S.Button->SetStyle(Style);
         }},
        {"hover", [](UCacheScreen& S, UTexture2D&) { S.Button->NativeOnPointerEnter(); }},
        {"press",
         [](UCacheScreen& S, UTexture2D&) {
             // This is the middle of the button at 1920 by 1080, the size that Paint uses by
             // default.
             S.Button->NativeOnPointerDown({960.f, 540.f});
         }},
        {"child added",
         [](UCacheScreen& S, UTexture2D&)
         {
             // ConstructWidget only makes the text; it becomes part of the tree, and so of the
             // drawing, with AddChild.
             auto* Extra = S.ConstructWidget<UTextBlock>();
             Extra->SetText("new");
             S.Button->AddChild(Extra, {FAnchors(0.f, 0.f), {}, {50.f, 20.f}, {}, 0});
         }},
        {"child removed", [](UCacheScreen& S, UTexture2D&) { S.Button->RemoveChild(S.ButtonLabel); }},
        {"child moved to another panel",
         [](UCacheScreen& S, UTexture2D&) { S.GetRootWidget()->AddChild(S.ButtonLabel, {}); }},
        {"nested screen's text", [](UCacheScreen& S, UTexture2D&) { S.Inner->Label->SetText("inner 2"); }},
        {"nested screen hidden",
         [](UCacheScreen& S, UTexture2D&) { S.Inner->SetVisibility(ESlateVisibility::Collapsed); }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        auto* Cached = CreateWidget<UCacheScreen>(World);
        // This first paint has to come before the change, so that there are drawn elements which
        // the change must replace.
        const std::vector<std::string> Before = Paint(*Cached);
        EXPECT_EQ(Paint(*Cached), Before) << "drawn again as it was";
        Case.Change(*Cached, *OtherTexture);
        const std::vector<std::string> After = Paint(*Cached);

        // The fresh screen is changed before its first paint, so it has nothing older to draw
        // again and its lines can serve as the reference.
        auto* Fresh = CreateWidget<UCacheScreen>(World);
        Case.Change(*Fresh, *OtherTexture);
        EXPECT_EQ(After, Paint(*Fresh));
        // Without this check, a change that draws nothing new would pass the comparison above with
        // a stale frame.
        EXPECT_NE(After, Before) << "the change shows";
        EXPECT_EQ(Paint(*Cached), After) << "and stays";
    }
}

TEST_F(WidgetPaintCacheTest, AValueSetAgainChangesNothingAndANewViewportLaysTheScreenOutAgain)
{
    auto* Screen = CreateWidget<UCacheScreen>(World);
    const std::vector<std::string> Design = Paint(*Screen);
    // The text repeats the one from NativeConstruct. White and Visible are not set there, so they
    // must be the defaults for the frame to stay the same.
    Screen->Label->SetText("score");
    Screen->Box->SetColorAndOpacity(FLinearColor::White());
    Screen->Button->SetVisibility(ESlateVisibility::Visible);
    EXPECT_EQ(Paint(*Screen), Design);

    const std::vector<std::string> Half = Paint(*Screen, {960, 540});
    auto* Fresh = CreateWidget<UCacheScreen>(World);
    EXPECT_EQ(Half, Paint(*Fresh, {960, 540}));
    EXPECT_NE(Half, Design);
    // Going back to the first size must bring back the first layout, not the halved one painted in
    // between.
    EXPECT_EQ(Paint(*Screen), Design);
}

TEST_F(WidgetPaintCacheTest, ThePointerHitsWhatWasLastDrawn)
{
    auto* Screen = CreateWidget<UCacheScreen>(World);
    // A hit needs both steps: the screen must be on the viewport, and it must have been painted.
    // The fixture's Paint calls the screen directly and does not add it.
    Screen->AddToViewport(0);
    UViewportWidgets* Viewport = World->GetSubsystem<UViewportWidgets>();
    // The Up after each Down ends the press, so one probe leaves no captured pointer for the next.
    const auto Hits = [Viewport](const FVector2D& At)
    {
        const bool bHit = Viewport->RoutePointer(UViewportWidgets::EPointerAction::Down, At);
        Viewport->RoutePointer(UViewportWidgets::EPointerAction::Up, At);
        return bHit;
    };
    Paint(*Screen);
    Paint(*Screen);
    EXPECT_TRUE(Hits({960.f, 540.f})) << "a frame drawn again keeps the button where it was drawn";

    FCanvasSlot Moved = Screen->Button->GetSlot();
    // The centre moves from 960 to 1360, so the button now covers x 1260 to 1460 and no longer the
    // old point.
    Moved.Position = {400.f, 0.f};
    Screen->Button->SetSlot(Moved);
    EXPECT_TRUE(Hits({960.f, 540.f})) << "until the next frame shows it elsewhere";
    // The first paint lays the button out at its new place and the second has no change to show;
    // the hit area must be right after both.
    Paint(*Screen);
    Paint(*Screen);
    EXPECT_FALSE(Hits({960.f, 540.f}));
    EXPECT_TRUE(Hits({1360.f, 540.f}));
}
