/*
 * Checks the orthographic width a camera takes at the start of play from the screen resolution,
 * and that it becomes the player's view. Each case gets a world of its own, which is played,
 * checked and collected before the next.
 */
#include "game/framework/VantorCamera.h"
#include "world/CameraComponent.h"
#include "world/GameUserSettings.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

TEST(VantorCamera, SizesItsViewFromTheResolutionOfTheUserSettings)
{
    struct FCase
    {
        FIntPoint Resolution;
        // The expected width is 1080 times the aspect ratio: 1080 x 1920 gives 1080 * 1080 / 1920
        // = 607.5. A resolution of 0 x 0 has no ratio and gives 1920.
        float OrthoWidth;
        float DesiredWidth = 0.f;
    };
    // A DesiredWidth widens only a view that would be narrower.
    const FCase Cases[] = {{{1920, 1080}, 1920.f},         {{2560, 1080}, 2560.f},
                           {{1080, 1920}, 607.5f},         {{0, 0}, 1920.f},
                           {{1080, 1920}, 1080.f, 1080.f}, {{1920, 1080}, 1920.f, 1080.f}};
    for (const FCase& Case : Cases)
    {
        UGameUserSettings::GetGameUserSettings()->SetScreenResolution(Case.Resolution);
        auto* World = NewObject<UWorld>();
        World->SetupGameMode(nullptr);
        // The camera is spawned before play begins, so that DesiredWidth can still be set by its
        // property name before BeginPlay works out the width.
        auto* Camera = World->SpawnActor<AVantorCamera>();
        *static_cast<float*>(AVantorCamera::StaticClass()->FindProperty("DesiredWidth")->ValuePtr(Camera)) =
            Case.DesiredWidth;
        World->BeginPlay();
        EXPECT_FLOAT_EQ(Camera->GetCameraComponent()->OrthoWidth, Case.OrthoWidth) << Case.Resolution;
        EXPECT_EQ(World->GetFirstPlayerController()->GetViewTarget(), Camera) << "the camera is the view";
        EXPECT_TRUE(Camera->HasActorBegunPlay()) << "the base start of play runs on every path";
        World->CleanupWorld();
        World->MarkPendingKill();
        CollectGarbage();
    }
    // The settings object outlives this test, so the last case's resolution must not be left to
    // later ones.
    UGameUserSettings::GetGameUserSettings()->SetScreenResolution({1920, 1080});
}
