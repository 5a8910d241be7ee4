#pragma once

#include "world/Actor.h"

class UMaterialInstanceDynamic;
class UPaperSpriteComponent;

// The full-screen picture behind the board; it shows the theme's background texture.
class ABackground : public AActor
{
    DECLARE_CLASS(ABackground, AActor)
public:
    ABackground();
    void BeginPlay() override;

    UPaperSpriteComponent* GetBackgroundSprite() const { return BackgroundSprite; }
    // The sprite's dynamic material, made by the first texture change and reused afterwards.
    UMaterialInstanceDynamic*& MaterialInstanceSlot() { return MaterialInstance; }

private:
    USceneComponent* SceneRoot = nullptr;
    UPaperSpriteComponent* BackgroundSprite = nullptr;
    UMaterialInstanceDynamic* MaterialInstance = nullptr;
};
