/*
 * Shows one figure on the board and turns touch and mouse input on it into four events: pressed,
 * released, entered and left. SetupFromData gives the figure its data, picks a texture, fits the
 * collision box to the sprite and binds the input. Figures with an event-based texture also listen
 * to the accumulated combo and choose their texture again when it changes. UnbindInputEvents
 * undoes the bindings and relies on the same data still being set.
 */
#include "game/data/Figure.h"

#include "game/data/ComboSource.h"
#include "game/data/FigureData.h"
#include "game/data/FigureVisualData.h"
#include "game/data/FigureVisualTextureData.h"
#include "game/data/FigureVisualTextureEventBasedData.h"
#include "game/data/SceneHelpers.h"
#include "game/data/VantorNames.h"
#include "paper2d/PaperSpriteComponent.h"
#include "world/BoxComponent.h"
#include "world/SceneComponent.h"

IMPLEMENT_CLASS(AFigure, "/Script/Vantor.Figure")
void AFigure::DescribeClass(TClassBuilder<AFigure>&) {}

AFigure::AFigure()
{
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = false;
    SceneRoot = CreateDefaultSubobject<USceneComponent>("SceneRoot");
    SceneRoot->SetMobility(EComponentMobility::Movable);
    // The root is set before the sprite and the box, which both attach to it.
    SetRootComponent(SceneRoot);
    Sprite = CreateDefaultSubobject<UPaperSpriteComponent>("SpriteComponent");
    Sprite->SetupAttachment(SceneRoot);
    Sprite->SetMobility(EComponentMobility::Movable);
    Sprite->SetGenerateOverlapEvents(false);
    Sprite->CanCharacterStepUpOn = ECB_No;
    // The sprite takes no part in collision; the box below is what the pointer hits.
    Sprite->SetCollisionProfileName("NoCollision");
    BoxCollision = CreateDefaultSubobject<UBoxComponent>("BoxCollision");
    BoxCollision->SetupAttachment(SceneRoot);
    BoxCollision->SetMobility(EComponentMobility::Movable);
    BoxCollision->SetGenerateOverlapEvents(false);
    BoxCollision->CanCharacterStepUpOn = ECB_No;
    BoxCollision->SetCollisionProfileName(NAME_VisibilityOnly);
}

void AFigure::BeginPlay()
{
    Super::BeginPlay();
    // Effects move and fade the figure; they run after the rules of the frame have placed it.
    for (USceneComponent* Component :
         {SceneRoot, static_cast<USceneComponent*>(Sprite), static_cast<USceneComponent*>(BoxCollision)})
    {
        Component->PrimaryComponentTick.TickGroup = TG_PostUpdateWork;
    }
}

// Binds the input at its end, so a figure that is set up again has to be unbound first. With no
// data, visual or texture data it stops early: Data is already replaced, but the look, the
// collision and the bindings stay as they were.
void AFigure::SetupFromData(UFigureData* InData)
{
    Data = InData;
    if (Data == nullptr || Data->GetVisual() == nullptr || Data->GetVisual()->GetTextureData() == nullptr)
    {
        return;
    }
    // Scale and offset left by an effect are cleared before the bounds are measured, or the box
    // would be sized from them.
    Sprite->SetWorldScale3D(FVector::OneVector());
    Sprite->SetRelativeLocation(FVector::ZeroVector());
    SetSpriteTexture(ChooseTexture(), Sprite, MaterialInstance, this);
    // Has to follow the texture, since the sprite's bounds depend on it.
    BoxCollision->SetBoxExtent(Sprite->GetBoundsExtent());
    SetActorHiddenInGame(false);
    BoxCollision->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    ApplyTranslucentLayer(Sprite, ETranslucentLayer::FigureStatic);
    BindInputEvents();
}

namespace
{
// The texture event of the accumulated combo: large at the cap (also a cap of 0), medium from half of it.
std::optional<EFigureVisualTextureEvent> ComboTextureEvent(int32 Accumulated, int32 MaxCombo)
{
    // Tested before the ratio, so full combo never reads as medium and a cap of 0 never reaches
    // the division.
    if (Accumulated == MaxCombo)
    {
        return EFigureVisualTextureEvent::BombPowerLarge;
    }
    if (MaxCombo > 0)
    {
        // With a cap of 5, a combo of 2 gives 0.4 and the default texture, 3 gives 0.6 and the
        // medium one. The casts keep the division from truncating to 0.
        return static_cast<float>(Accumulated) / static_cast<float>(MaxCombo) >= 0.5f
                   ? EFigureVisualTextureEvent::BombPowerMedium
                   : EFigureVisualTextureEvent::Default;
    }
    // Reached when the cap is not positive and the combo differs from it; the caller then takes
    // the plain texture.
    return std::nullopt;
}
} // namespace

// Checks the whole chain of pointers, so it can be asked of a figure that has no data yet.
bool AFigure::HasEventBasedTexture() const
{
    return Data != nullptr && Data->GetVisual() != nullptr &&
           Data->GetVisual()->GetTextureData() != nullptr &&
           Data->GetVisual()->GetTextureData()->IsA<UFigureVisualTextureEventBasedData>();
}

// Also stores its choice in CurrentTexture, except when data is missing: then it returns an empty
// reference and leaves the stored one alone.
TSoftObjectPtr<UTexture2D> AFigure::ChooseTexture()
{
    if (Data == nullptr || Data->GetVisual() == nullptr || Data->GetVisual()->GetTextureData() == nullptr)
    {
        return {};
    }
    UFigureVisualTextureData* TextureData = Data->GetVisual()->GetTextureData();
    if (const auto* EventBased = Cast<UFigureVisualTextureEventBasedData>(TextureData))
    {
        // The shared pointer keeps the combo rule alive while both of its numbers are read.
        if (const std::shared_ptr<IComboSource> Combo = IComboSourceLookup::FindCurrent())
        {
            const std::optional<EFigureVisualTextureEvent> Event =
                ComboTextureEvent(Combo->GetAccumulatedCombo(), Combo->GetMaxCombo());
            if (const TSoftObjectPtr<UTexture2D>* Entry =
                    Event.has_value() ? EventBased->GetTextures().Find(*Event) : nullptr)
            {
                CurrentTexture = *Entry;
                return CurrentTexture;
            }
        }
    }
    // The fallback for textures that are not event-based, and for event-based ones with no current
    // combo, no event or no entry for the event.
    CurrentTexture = TextureData->GetTexture();
    return CurrentTexture;
}

// Each binding here needs its counterpart in UnbindInputEvents, so the two lists must change
// together.
void AFigure::BindInputEvents()
{
    OnInputTouchBegin.AddDynamic(this, &AFigure::BeginTouch);
    OnInputTouchEnd.AddDynamic(this, &AFigure::EndTouch);
    OnInputTouchEnter.AddDynamic(this, &AFigure::EnterTouch);
    OnInputTouchLeave.AddDynamic(this, &AFigure::LeaveTouch);
    OnClicked.AddDynamic(this, &AFigure::ClickMouse);
    OnReleased.AddDynamic(this, &AFigure::ReleaseMouse);
    OnBeginCursorOver.AddDynamic(this, &AFigure::EnterMouse);
    OnEndCursorOver.AddDynamic(this, &AFigure::LeaveMouse);
    BindComboEvents();
}

void AFigure::BindComboEvents()
{
    // Figures with a plain texture skip the subscription, as no combo change could alter their
    // look.
    if (!HasEventBasedTexture())
    {
        return;
    }
    if (const std::shared_ptr<IComboSource> Combo = IComboSourceLookup::FindCurrent())
    {
        ComboHandle = Combo->GetAccumulatedComboChanged().AddUObject(this, &AFigure::OnComboAccumulated);
    }
}

void AFigure::UnbindInputEvents()
{
    OnInputTouchBegin.RemoveDynamic(this, &AFigure::BeginTouch);
    OnInputTouchEnd.RemoveDynamic(this, &AFigure::EndTouch);
    OnInputTouchEnter.RemoveDynamic(this, &AFigure::EnterTouch);
    OnInputTouchLeave.RemoveDynamic(this, &AFigure::LeaveTouch);
    OnClicked.RemoveDynamic(this, &AFigure::ClickMouse);
    OnReleased.RemoveDynamic(this, &AFigure::ReleaseMouse);
    OnBeginCursorOver.RemoveDynamic(this, &AFigure::EnterMouse);
    OnEndCursorOver.RemoveDynamic(this, &AFigure::LeaveMouse);
    // The test looks at the present Data. Replacing it with data of another texture kind before
    // unbinding would leave the combo subscription in place.
    if (!HasEventBasedTexture() || !ComboHandle.IsValid())
    {
        return;
    }
    // Without a current combo there is no delegate to remove the handle from.
    if (const std::shared_ptr<IComboSource> Combo = IComboSourceLookup::FindCurrent())
    {
        Combo->GetAccumulatedComboChanged().Remove(ComboHandle);
    }
}

// Ignores the broadcast numbers, as ChooseTexture reads them from the combo source again; the
// source must therefore hold its new values before it broadcasts.
void AFigure::OnComboAccumulated(int32, int32)
{
    // A figure on its way out keeps the texture it has.
    if (bDestroying || bPreDestroying || !HasEventBasedTexture())
    {
        return;
    }
    SetSpriteTexture(ChooseTexture(), Sprite, MaterialInstance, this);
}

// Touch and mouse handlers differ only in signature: both raise the same event with this figure,
// so listeners need not know the device. The finger's index is dropped.
void AFigure::BeginTouch(ETouchIndex::Type, AActor*)
{
    FigurePressedEvent.Broadcast(this);
}

// The key is not looked at, so any button that raises OnClicked counts as a press.
void AFigure::ClickMouse(AActor*, FKey)
{
    FigurePressedEvent.Broadcast(this);
}

void AFigure::EndTouch(ETouchIndex::Type, AActor*)
{
    FigureReleasedEvent.Broadcast(this);
}

// Raised by the actor's own release event, so it says nothing about where a drag ended; the
// entered events of other figures tell that.
void AFigure::ReleaseMouse(AActor*, FKey)
{
    FigureReleasedEvent.Broadcast(this);
}

void AFigure::EnterTouch(ETouchIndex::Type, AActor*)
{
    FigureEnteredEvent.Broadcast(this);
}

void AFigure::EnterMouse(AActor*)
{
    FigureEnteredEvent.Broadcast(this);
}

void AFigure::LeaveTouch(ETouchIndex::Type, AActor*)
{
    FigureLeftEvent.Broadcast(this);
}

// Passes on which figure was left, not which one comes next.
void AFigure::LeaveMouse(AActor*)
{
    FigureLeftEvent.Broadcast(this);
}
