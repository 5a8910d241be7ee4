/*
 * Builds small screens in a test world and checks where widgets are placed, in what order they are
 * drawn and who gets the pointer. Pointer tests follow one path: create a screen, add it to the
 * viewport, paint, then route a press and a release. The paint matters, because a widget takes no
 * press before it has been drawn. UTestScreen supplies a button under a text and counts its
 * clicks, while the fixture's Paint and Click go through the world's viewport subsystem.
 */
#include "core/Log.h"
#include "engine/world/WorldTestSupport.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "ui/ViewportWidgets.h"

#include <gtest/gtest.h>

namespace
{
// A screen with one button and a text over it; it records its construction and the button's clicks.
class UTestScreen : public UUserWidget
{
    DECLARE_CLASS(UTestScreen, UUserWidget)
public:
    UButton* Button = nullptr;
    UTextBlock* Label = nullptr;
    int32 Clicks = 0;

protected:
    void NativeConstruct() override
    {
        Record("construct " + GetName());
        Button = ConstructWidget<UButton>();
        GetRootWidget()->AddChild(Button,
                                  {FAnchors(0.5f, 0.5f), {0.f, 0.f}, {200.f, 100.f}, {0.5f, 0.5f}, 0});
        Label = ConstructWidget<UTextBlock>();
        Label->SetText("Go");
        // The text fills the whole button, so a press on the button lands on the text first and
        // has to find its way up.
        Button->AddChild(Label, {FAnchors(0.f, 0.f, 1.f, 1.f), {0.f, 0.f}, {0.f, 0.f}, {}, 0});
        // The count belongs to the screen, so a test with two overlapping screens can tell which
        // of them was clicked.
        Button->OnClicked.AddLambda([this] { ++Clicks; });
    }
};

IMPLEMENT_CLASS(UTestScreen, "/Script/Tests.TestScreen")
void UTestScreen::DescribeClass(TClassBuilder<UTestScreen>&) {}

class WidgetTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        // World comes from the base fixture, so the base SetUp has to run before the lines that
        // use it.
        FWorldTest::SetUp();
        World->InitializeSubsystems();
        Viewport = World->GetSubsystem<UViewportWidgets>();
    }

    // Painting goes through the viewport, so the frame holds all screens added to it, in their
    // order. Each call returns a new frame, which stays valid after later paints.
    FFrameDescription Paint(FIntPoint Size = {1920, 1080})
    {
        FFrameDescription Frame;
        Frame.ViewportSize = Size;
        Viewport->Paint(Frame);
        return Frame;
    }

    // Sends a press and a release to the same point. Both must agree on whether the interface took
    // them, and the press's answer is returned.
    bool Click(const FVector2D& At)
    {
        const bool bDown = Viewport->RoutePointer(UViewportWidgets::EPointerAction::Down, At);
        const bool bUp = Viewport->RoutePointer(UViewportWidgets::EPointerAction::Up, At);
        EXPECT_EQ(bDown, bUp);
        return bDown;
    }

    UViewportWidgets* Viewport = nullptr;
};
} // namespace

TEST_F(WidgetTest, ConstructionRunsInsideCreation)
{
    auto* Screen = CreateWidget<UTestScreen>(World);
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"construct " + Screen->GetName()});
    EXPECT_NE(Screen->Button, nullptr);
    EXPECT_EQ(Screen->GetWorld(), World);

    FLogCapture Log;
    // Two refusals, each giving null: a valid class without a world, then a valid world with a
    // class that is no user widget. The message checked below belongs to the second.
    EXPECT_EQ(CreateWidget<UUserWidget>(nullptr, UTestScreen::StaticClass()), nullptr);
    EXPECT_EQ(CreateWidget(World, UImage::StaticClass()), nullptr);
    EXPECT_TRUE(Log.Contains("is not a user widget class")) << Log.Joined();
}

TEST_F(WidgetTest, SlotsPlaceWidgetsByAnchorsAlignmentAndScale)
{
    struct FCase
    {
        FCanvasSlot Slot;
        FWidgetGeometry Parent;
        FVector2D Position;
        FVector2D Size;
    };
    const FWidgetGeometry Design{{0.f, 0.f}, {1920.f, 1080.f}, 1.f};
    // A viewport of half the design size: the size is in viewport pixels, while slot values stay
    // in design pixels and are multiplied by 0.5.
    const FWidgetGeometry Half{{0.f, 0.f}, {960.f, 540.f}, 0.5f};
    // At a point anchor, a corner is parent size times anchor, plus scaled position, minus
    // alignment times scaled size. The second row gives 1920 - 24 - 88 = 1808, the fourth 960 - 12
    // - 200 = 748. On a stretched axis the size is what the insets leave: 1920 - 10 - 30 = 1880.
    // Each axis is treated by itself, so the sixth row stretches in x but keeps a height of 50 *
    // 0.5 = 25.
    const FCase Cases[] = {
        {{FAnchors(0.f, 0.f), {24.f, 24.f}, {400.f, 300.f}, {0.f, 0.f}, 0},
         Design,
         {24.f, 24.f},
         {400.f, 300.f}},
        {{FAnchors(1.f, 0.f), {-24.f, 24.f}, {88.f, 88.f}, {1.f, 0.f}, 0},
         Design,
         {1808.f, 24.f},
         {88.f, 88.f}},
        {{FAnchors(0.5f, 0.5f), {0.f, 0.f}, {200.f, 100.f}, {0.5f, 0.5f}, 0},
         Design,
         {860.f, 490.f},
         {200.f, 100.f}},
        // Offsets and sizes are design pixels; the scale turns them into viewport pixels.
        {{FAnchors(1.f, 1.f), {-24.f, -24.f}, {400.f, 200.f}, {1.f, 1.f}, 0},
         Half,
         {748.f, 428.f},
         {200.f, 100.f}},
        // Stretched: insets from both edges.
        {{FAnchors(0.f, 0.f, 1.f, 1.f), {10.f, 20.f}, {30.f, 40.f}, {0.f, 0.f}, 0},
         Design,
         {10.f, 20.f},
         {1880.f, 1020.f}},
        {{FAnchors(0.f, 0.f, 1.f, 0.f), {0.f, 5.f}, {0.f, 50.f}, {0.f, 0.f}, 0},
         Half,
         {0.f, 2.5f},
         {960.f, 25.f}},
        // Insets larger than the parent leave nothing rather than a negative size.
        {{FAnchors(0.f, 0.f, 1.f, 1.f), {1000.f, 0.f}, {1000.f, 0.f}, {0.f, 0.f}, 0},
         Design,
         {1000.f, 0.f},
         {0.f, 1080.f}},
    };
    for (const FCase& Case : Cases)
    {
        const FWidgetGeometry Placed = Case.Slot.Arrange(Case.Parent);
        EXPECT_EQ(Placed.Position, Case.Position) << Placed.Position.X << ", " << Placed.Position.Y;
        EXPECT_EQ(Placed.Size, Case.Size) << Placed.Size.X << ", " << Placed.Size.Y;
        EXPECT_EQ(Placed.Scale, Case.Parent.Scale);
    }
    // The scale is the smaller of width / 1920 and height / 1080. For 2560 by 1080 that is
    // min(1.33, 1) = 1, for 1080 by 1920 it is min(0.5625, 1.78) = 0.5625.
    EXPECT_FLOAT_EQ(UViewportWidgets::GetScale({1920, 1080}), 1.f);
    EXPECT_FLOAT_EQ(UViewportWidgets::GetScale({1280, 720}), 2.f / 3.f);
    EXPECT_FLOAT_EQ(UViewportWidgets::GetScale({2560, 1080}), 1.f) << "the height limits a wide screen";
    EXPECT_FLOAT_EQ(UViewportWidgets::GetScale({1080, 1920}), 1080.f / 1920.f)
        << "the width limits a tall one";
    // A viewport without any size gets 1 rather than a scale of zero.
    EXPECT_FLOAT_EQ(UViewportWidgets::GetScale({0, 0}), 1.f);
}

TEST_F(WidgetTest, AButtonTakesItsClicksAndLeavesTheRestToTheGame)
{
    auto* Screen = CreateWidget<UTestScreen>(World);
    EXPECT_FALSE(Click({960.f, 540.f})) << "a widget off the viewport takes nothing";
    Screen->AddToViewport(0);
    EXPECT_FALSE(Click({960.f, 540.f})) << "nor one that has not been drawn yet";
    Paint();
    EXPECT_TRUE(Click({960.f, 540.f})) << "the text on the button passes the click on to the button";
    EXPECT_EQ(Screen->Clicks, 1);
    // The button covers x 860 to 1060 and y 490 to 590, so this point is on the screen but beside
    // the button.
    EXPECT_FALSE(Click({100.f, 100.f}));
    EXPECT_EQ(Screen->Clicks, 1);

    // A press on the button captures the pointer: the release elsewhere is the button's, and no click.
    EXPECT_TRUE(Viewport->RoutePointer(UViewportWidgets::EPointerAction::Down, {960.f, 540.f}));
    EXPECT_TRUE(Screen->Button->IsPressed());
    EXPECT_TRUE(Viewport->RoutePointer(UViewportWidgets::EPointerAction::Up, {100.f, 100.f}));
    EXPECT_EQ(Screen->Clicks, 1);
    EXPECT_FALSE(Screen->Button->IsPressed());

    // A disabled button clicks nothing but still keeps the press from the game below it.
    Screen->Button->SetIsEnabled(false);
    EXPECT_TRUE(Click({960.f, 540.f}));
    EXPECT_EQ(Screen->Clicks, 1);
    Screen->Button->SetIsEnabled(true);

    // The hover follows moves, which are never taken.
    EXPECT_FALSE(Viewport->RoutePointer(UViewportWidgets::EPointerAction::Move, {960.f, 540.f}));
    EXPECT_TRUE(Screen->Button->IsHovered());
    Viewport->RoutePointer(UViewportWidgets::EPointerAction::Move, {10.f, 10.f});
    EXPECT_FALSE(Screen->Button->IsHovered());

    Screen->RemoveFromParent();
    EXPECT_FALSE(Screen->IsInViewport());
    // There is no paint after the removal, so a removed screen must stop taking the pointer at
    // once, not with the next frame.
    EXPECT_FALSE(Click({960.f, 540.f}));
}

TEST_F(WidgetTest, VisibilityDecidesWhatIsDrawnAndWhatIsHit)
{
    struct FCase
    {
        ESlateVisibility Button;
        bool bDrawn;
        bool bHit;
    };
    const FCase Cases[] = {
        {ESlateVisibility::Visible, true, true},
        {ESlateVisibility::Hidden, false, false},
        {ESlateVisibility::Collapsed, false, false},
        {ESlateVisibility::HitTestInvisible, true, false},
        // Its text does not take the click and does not pass it up to a button that is not hit itself.
        {ESlateVisibility::SelfHitTestInvisible, true, false},
    };
    auto* Screen = CreateWidget<UTestScreen>(World);
    Screen->AddToViewport(0);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Case.Button));
        Screen->Button->SetVisibility(Case.Button);
        // The paint has to come between the new visibility and the click, since hits go by what
        // was last drawn.
        const FFrameDescription Frame = Paint();
        // The text's own visibility is not touched in this loop, yet it vanishes with its button:
        // a hidden parent takes its children along, hence 0 and not 1.
        EXPECT_EQ(Frame.Widgets.size(), Case.bDrawn ? 2u : 0u) << "the button's quad and its text";
        EXPECT_EQ(Click({960.f, 540.f}), Case.bHit);
    }
    Screen->Button->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    // The text can now be hit itself, but it does not handle the click, and its parent is not open
    // to hits, so the click goes to the game.
    Screen->Label->SetVisibility(ESlateVisibility::Visible);
    Paint();
    EXPECT_FALSE(Click({960.f, 540.f})) << "a text handles no click of its own";
}

TEST_F(WidgetTest, ScreensDrawAndTakeThePointerByZOrder)
{
    auto* Lower = CreateWidget<UTestScreen>(World);
    auto* Upper = CreateWidget<UTestScreen>(World);
    // The upper screen is added first, so that only the z-order, not the order of adding, can put
    // it on top.
    Upper->AddToViewport(5);
    Lower->AddToViewport(0);
    Upper->Label->SetText("upper");
    Lower->Label->SetText("lower");
    Upper->Label->SetFontSize(20.f);
    // Half the design size halves the font from 20 to 10. The button shrinks to 100 by 50 around
    // (480, 270), which puts its corner at 480 - 50 = 430 and 270 - 25 = 245.
    const FFrameDescription Frame = Paint({960, 540});
    // Each of the two screens draws a button quad and then its text, so the last element is the
    // upper screen's text.
    ASSERT_EQ(Frame.Widgets.size(), 4u);
    const auto& Last = std::get<FDrawText>(Frame.Widgets[3]);
    EXPECT_EQ(Last.Text, "upper");
    EXPECT_FLOAT_EQ(Last.PixelHeight, 10.f) << "texts scale with the screen";
    EXPECT_EQ(std::get<FDrawQuad>(Frame.Widgets[0]).ScreenMin, FVector2D(430.f, 245.f));
    EXPECT_TRUE(Click({480.f, 270.f}));
    EXPECT_EQ(Upper->Clicks, 1);
    EXPECT_EQ(Lower->Clicks, 0);

    // Nothing calls RemoveFromParent here; marking the screen is enough for the click after the
    // next paint to reach the lower one.
    Upper->MarkPendingKill();
    Paint({960, 540});
    EXPECT_TRUE(Click({480.f, 270.f})) << "a destroyed screen leaves the viewport";
    EXPECT_EQ(Lower->Clicks, 1);
}

namespace
{
// The texts a frame shows, in drawing order.
std::vector<std::string> DrawnTexts(const FFrameDescription& Frame)
{
    std::vector<std::string> Texts;
    for (const FDrawElement& Element : Frame.Widgets)
    {
        // Button quads are skipped, so a UTestScreen adds just its label's text to the list.
        if (const auto* Text = std::get_if<FDrawText>(&Element))
        {
            Texts.push_back(Text->Text);
        }
    }
    return Texts;
}
} // namespace

TEST_F(WidgetTest, ChildrenAndScreensDrawByZOrderThenInTheOrderAdded)
{
    UUserWidget* Screen = CreateWidget(World, UUserWidget::StaticClass());
    std::vector<UTextBlock*> Labels;
    // (text, z-order), added in this order.
    const std::pair<const char*, int32> Children[] = {{"c", 2}, {"a", 0}, {"d", 2}, {"b", 1}, {"a2", 0}};
    for (const auto& [Text, ZOrder] : Children)
    {
        auto* Label = Screen->ConstructWidget<UTextBlock>();
        Label->SetText(Text);
        Screen->GetRootWidget()->AddChild(Label, {FAnchors(0.f, 0.f), {}, {10.f, 10.f}, {}, ZOrder});
        Labels.push_back(Label);
    }
    Screen->AddToViewport(1);
    // "a" and "a2" share z-order 0, "c" and "d" share 2; within each pair the one added first is
    // drawn first.
    EXPECT_EQ(DrawnTexts(Paint()), (std::vector<std::string>{"a", "a2", "b", "c", "d"}));

    // Labels[1] is "a", the second one added. At z-order 2 it joins "c", added before it, and "d",
    // added after it, and so lands between them.
    FCanvasSlot Raised = Labels[1]->GetSlot();
    Raised.ZOrder = 2;
    Labels[1]->SetSlot(Raised);
    EXPECT_EQ(DrawnTexts(Paint()), (std::vector<std::string>{"a2", "b", "c", "a", "d"}))
        << "a changed z-order counts from the next frame, the order added still breaks ties";

    // Screens: equal z-orders in the order added; adding one again moves it to the end of its z-order.
    auto* Below = CreateWidget<UTestScreen>(World);
    auto* Level = CreateWidget<UTestScreen>(World);
    Below->Label->SetText("below");
    Level->Label->SetText("level");
    Level->AddToViewport(1);
    Below->AddToViewport(0);
    EXPECT_EQ(DrawnTexts(Paint()), (std::vector<std::string>{"below", "a2", "b", "c", "a", "d", "level"}));
    Screen->AddToViewport(1);
    // Both "level" and the plain screen have z-order 1. Adding the plain screen again puts it
    // behind "level" in the order, so its five texts now come last.
    EXPECT_EQ(DrawnTexts(Paint()), (std::vector<std::string>{"below", "level", "a2", "b", "c", "a", "d"}));
}

TEST_F(WidgetTest, ABackdropConsumesThePointerBelowTheButtons)
{
    auto* Screen = CreateWidget<UTestScreen>(World);
    Screen->AddToViewport(0);
    auto* Backdrop = Screen->ConstructWidget<UImage>();
    Backdrop->SetColorAndOpacity({0.f, 0.f, 0.f, 0.5f});
    // Zero insets stretch the image over the whole screen, and z-order -1 puts it under the button
    // at 0.
    Screen->GetRootWidget()->AddChild(Backdrop, {FAnchors(0.f, 0.f, 1.f, 1.f), {}, {0.f, 0.f}, {}, -1});
    Paint();
    EXPECT_FALSE(Click({10.f, 10.f})) << "an image takes no click of its own";
    // The flag works without another paint: the next press at the same point is already taken.
    Backdrop->SetConsumesPointer(true);
    EXPECT_TRUE(Click({10.f, 10.f}));
    EXPECT_TRUE(Click({960.f, 540.f}));
    EXPECT_EQ(Screen->Clicks, 1) << "the button above the backdrop still clicks";
}
