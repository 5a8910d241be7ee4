#pragma once

#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"
#include "core/MulticastDelegate.h"
#include "world/Actor.h"
#include "world/InputCoreTypes.h"

class AFigure;
class UBoxComponent;
class UFigureData;
class UMaterialInstanceDynamic;
class UPaperSpriteComponent;

using FFigureInputEvent = TMulticastDelegate<AFigure*>;

// The actor of one figure on the board: its kind, the state flags the rules set and test, a box that
// takes the pointer, and the effect events through which content classes animate it (they do nothing
// here). Figures are made, placed and reused only by the figure grid.
class AFigure : public AActor
{
    DECLARE_CLASS(AFigure, AActor)
public:
    AFigure();

    void BeginPlay() override;

    // Gives the figure its kind and makes it ready for play: texture, box, visibility, collision, input.
    void SetupFromData(UFigureData* InData);
    // Picks the texture the figure shows and remembers it; an event-based visual follows the accumulated
    // combo of the running flow.
    TSoftObjectPtr<UTexture2D> ChooseTexture();
    // Binds the input functions and the combo binding; unbinding removes them all, so a figure reused
    // from the pool has each binding once.
    void BindInputEvents();
    void UnbindInputEvents();
    // An event-based figure changes its texture with the accumulated combo, while a flow has a combo.
    void BindComboEvents();

    // Raised each time the actor goes back to the pool, so a rule that queued this figure can tell it
    // from the figure the same actor shows after its reuse.
    uint32 GetLifeSerial() const { return LifeSerial; }
    void OnEnterPool() { ++LifeSerial; }

    UFigureData* GetData() const { return Data; }
    UPaperSpriteComponent* GetSprite() const { return Sprite; }
    // Made by the first texture change; null before it.
    UMaterialInstanceDynamic* GetMaterialInstance() const { return MaterialInstance; }
    UBoxComponent* GetBoxCollision() const { return BoxCollision; }
    const TSoftObjectPtr<UTexture2D>& GetCurrentTexture() const { return CurrentTexture; }

    bool GetFalling() const { return bFalling; }
    bool GetFallenState() const { return bFallenState; }
    bool GetSwapping() const { return bSwapping; }
    bool GetDestroying() const { return bDestroying; }
    bool GetPreDestroying() const { return bPreDestroying; }
    void SetFalling(bool bValue) { bFalling = bValue; }
    void SetFallenState(bool bValue) { bFallenState = bValue; }
    void SetSwapping(bool bValue) { bSwapping = bValue; }
    void SetDestroying(bool bValue) { bDestroying = bValue; }
    void SetPreDestroying(bool bValue) { bPreDestroying = bValue; }

    FFigureInputEvent FigurePressedEvent;
    FFigureInputEvent FigureReleasedEvent;
    FFigureInputEvent FigureEnteredEvent;
    FFigureInputEvent FigureLeftEvent;

    // Effect events: content classes animate the figure in them.
    virtual void InitEffect() {}
    virtual void SelectEffect(bool /*bSelect*/) {}
    virtual void SetSwappingEffect(AFigure* /*OtherFigure*/, bool /*bNewSwapping*/, bool /*bMainFigure*/,
                                   float /*Duration*/)
    {
    }
    virtual void SwapFailEffect(const FVector& /*PotentialSwapLocation*/, float /*Duration*/,
                                bool /*bMainFigure*/)
    {
    }
    virtual void SetDestroyingEffect(bool /*bNewDestroying*/, float /*TimeToDestroy*/) {}
    virtual void DestroyFigureEffect() {}
    virtual void StartFallingEffect() {}
    virtual void StopFallingEffect(float /*FallingStateTime*/) {}
    virtual void SpawnFromAboveEffect() {}
    virtual void EnableDebugEffect(const bool /*bNewEnabled*/, FIntPoint /*Point*/) {}

private:
    void BeginTouch(ETouchIndex::Type FingerIndex, AActor* TouchedActor);
    void ClickMouse(AActor* ClickedActor, FKey ButtonClicked);
    void EndTouch(ETouchIndex::Type FingerIndex, AActor* TouchedActor);
    void ReleaseMouse(AActor* TouchedActor, FKey ButtonReleased);
    void EnterTouch(ETouchIndex::Type FingerIndex, AActor* TouchedActor);
    void EnterMouse(AActor* MousedOverActor);
    void LeaveTouch(ETouchIndex::Type FingerIndex, AActor* TouchedActor);
    void LeaveMouse(AActor* MousedOverActor);
    // The combo's listener; it reads the combo itself, which is stored before the broadcast.
    void OnComboAccumulated(int32 Combo, int32 MaxCombo);
    bool HasEventBasedTexture() const;

    bool bFalling = false;
    bool bFallenState = false;
    bool bSwapping = false;
    bool bDestroying = false;
    bool bPreDestroying = false;
    uint32 LifeSerial = 0;
    // An object binding: it lapses with the figure on its own.
    FDelegateHandle ComboHandle;
    TSoftObjectPtr<UTexture2D> CurrentTexture;
    USceneComponent* SceneRoot = nullptr;
    UPaperSpriteComponent* Sprite = nullptr;
    UBoxComponent* BoxCollision = nullptr;
    UFigureData* Data = nullptr;
    UMaterialInstanceDynamic* MaterialInstance = nullptr;
};
