/*
 * Checks how a sprite gets its draw colour from its material: an instance looks among its own
 * parameters first and then its parent's, and a sprite without a material keeps its own colour.
 */
#include "paper2d/MaterialInstanceDynamic.h"
#include "paper2d/PaperSpriteComponent.h"

#include <gtest/gtest.h>

TEST(SpriteMaterialParameters, AnInstanceReadsItsOwnValuesThenItsParentsAndTheSpriteDrawsWithThem)
{
    auto* Sprite = NewObject<UPaperSpriteComponent>();
    auto* Parent = UMaterialInstanceDynamic::Create(nullptr, Sprite);
    auto* Instance = UMaterialInstanceDynamic::Create(Parent, Sprite);
    // No parameter here is ever set to 7, so finding it again shows that the failed lookup wrote
    // nothing.
    float Opacity = 7.f;
    EXPECT_FALSE(Instance->GetScalarParameterValue(NAME_SpriteOpacity, Opacity));
    EXPECT_EQ(Opacity, 7.f) << "a missing parameter leaves the value alone";

    Parent->SetScalarParameterValue(NAME_SpriteOpacity, 0.5f);
    Instance->SetVectorParameterValue(NAME_SpriteTint, {1.f, 0.5f, 0.25f, 1.f});
    Sprite->SetMaterial(0, Instance);
    const FLinearColor Drawn = Sprite->GetDrawColor();
    EXPECT_FLOAT_EQ(Drawn.G, 0.5f);
    EXPECT_FLOAT_EQ(Drawn.B, 0.25f);
    EXPECT_FLOAT_EQ(Drawn.A, 0.5f) << "the parent's opacity";

    // The parent still holds 0.5 under this name, so an alpha of 1 can only come from the
    // instance.
    Instance->SetScalarParameterValue(NAME_SpriteOpacity, 1.f);
    EXPECT_FLOAT_EQ(Sprite->GetDrawColor().A, 1.f) << "the instance's own value comes first";
    Sprite->SetMaterial(0, nullptr);
    EXPECT_FLOAT_EQ(Sprite->GetDrawColor().B, 1.f) << "no material draws the sprite's own colour";
    Sprite->MarkPendingKill();
    CollectGarbage();
}
