#pragma once

#include "world/Actor.h"
#include "world/ViewportResizedSubscription.h"

class UMaterialInstanceDynamic;
class UPaperSpriteComponent;

// The full-screen picture behind the board; it shows the theme's background texture, scaled to cover the
// camera's view whatever the window's shape.
class ABackground : public AActor
{
    DECLARE_CLASS(ABackground, AActor)
public:
    ABackground();
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;

    UPaperSpriteComponent* GetBackgroundSprite() const { return BackgroundSprite; }
    // The sprite's dynamic material, made by the first texture change and reused afterwards.
    UMaterialInstanceDynamic*& MaterialInstanceSlot() { return MaterialInstance; }

private:
    // The smallest uniform scale at which the picture, centred under the camera, fills the view.
    void CoverView();
    void OnViewportResized(FIntPoint Size);

    USceneComponent* SceneRoot = nullptr;
    UPaperSpriteComponent* BackgroundSprite = nullptr;
    UMaterialInstanceDynamic* MaterialInstance = nullptr;
    FViewportResizedSubscription ViewportResized;
};
