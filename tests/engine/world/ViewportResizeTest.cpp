/*
 * Hands sizes to the viewport client and checks what reaches the game viewport, the user settings
 * and a subscribed listener. The fixture connects a game instance to the world before the listener
 * subscribes, and the listener writes each size it is told to the call log. The settings object is
 * shared by the whole process, so teardown restores its resolution.
 */
#include "WorldTestSupport.h"

#include "core/Format.h"
#include "world/GameInstance.h"
#include "world/GameUserSettings.h"
#include "world/GameViewportClient.h"
#include "world/ViewportResizedSubscription.h"

namespace
{
class UResizeListener : public UObject
{
    DECLARE_CLASS(UResizeListener, UObject)
public:
    void OnResized(FIntPoint Size) { Record(Format("{}x{}", Size.X, Size.Y)); }

    // Held by value, so it is destroyed together with the listener.
    FViewportResizedSubscription Subscription;
};
IMPLEMENT_CLASS(UResizeListener, "/Script/Tests.ResizeListener")
void UResizeListener::DescribeClass(TClassBuilder<UResizeListener>&) {}

class ViewportResizeTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        World->SetGameInstance(GameInstance);
        Listener = NewObject<UResizeListener>(World);
        // Subscribe gets only the listener, which was created with the world, so the world must
        // already have its game instance.
        Listener->Subscription.Subscribe(Listener, &UResizeListener::OnResized);
    }
    void TearDown() override
    {
        // The world goes first, while its game instance is still alive; the second collection then
        // frees the instance.
        FWorldTest::TearDown();
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
        CollectGarbage();
        UGameUserSettings::GetGameUserSettings()->SetScreenResolution({1920, 1080});
    }
    UGameViewportClient* Client() const { return GameInstance->GetGameViewportClient(); }

    UGameInstance* GameInstance = nullptr;
    UResizeListener* Listener = nullptr;
};
} // namespace

TEST_F(ViewportResizeTest, ANewSizeBecomesTheResolutionAndIsToldOnce)
{
    Client()->SetViewportSize({1280, 800});
    EXPECT_EQ(Client()->GetGameViewport()->GetSizeXY(), FIntPoint(1280, 800));
    EXPECT_EQ(UGameUserSettings::GetGameUserSettings()->GetScreenResolution(), FIntPoint(1280, 800));
    // The engine hands the size over every frame; only a change is news.
    Client()->SetViewportSize({1280, 800});
    Client()->SetViewportSize({1080, 1920});
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"1280x800", "1080x1920"}));
}

TEST_F(ViewportResizeTest, ASubscriptionEndsWhenItsHolderResetsItOrGoes)
{
    Listener->Subscription.Reset();
    Client()->SetViewportSize({1280, 800});
    EXPECT_TRUE(CallLog().empty());

    Listener->Subscription.Subscribe(Listener, &UResizeListener::OnResized);
    // No Reset this time: freeing the holder alone has to end the subscription.
    Listener->MarkPendingKill();
    CollectGarbage();
    // The size must differ from the last one, since a repeated size is not announced and would
    // leave the log empty anyway.
    Client()->SetViewportSize({1024, 768});
    EXPECT_TRUE(CallLog().empty()) << "the freed listener is not called";
}
