/*
 * Creates the parts of the game's screen in a fixed order and stretches each over the whole root,
 * where each places its own contents. The order of creation is the order of layers.
 */
#include "blueprints/UI/WBP_Root.h"

#include "blueprints/UI/WBP_BoardFrame.h"
#include "blueprints/UI/WBP_Boosters.h"
#include "blueprints/UI/WBP_Combo.h"
#include "blueprints/UI/WBP_Countdown.h"
#include "blueprints/UI/WBP_EndGame.h"
#include "blueprints/UI/WBP_PauseMenu.h"
#include "blueprints/UI/WBP_Score.h"
#include "world/World.h"

IMPLEMENT_CLASS(UWBP_Root, "/Game/UI/WBP_Root.WBP_Root_C")
void UWBP_Root::DescribeClass(TClassBuilder<UWBP_Root>&) {}

void UWBP_Root::NativeConstruct()
{
    // Listed bottom to top: the end screen covers the pause menu, which covers the rest.
    UClass* const Children[] = {UWBP_BoardFrame::StaticClass(), UWBP_Score::StaticClass(),
                                UWBP_Countdown::StaticClass(),  UWBP_Combo::StaticClass(),
                                UWBP_Boosters::StaticClass(),   UWBP_PauseMenu::StaticClass(),
                                UWBP_EndGame::StaticClass()};
    // The player is preferred as owner because the pause menu reads the back key through its
    // owning player; the world serves when there is none.
    UObject* Owner = GetOwningPlayer();
    if (Owner == nullptr)
    {
        Owner = GetWorld();
    }
    for (UClass* Class : Children)
    {
        // A widget that cannot be created is left out, and the rest are still made.
        if (UUserWidget* Child = CreateWidget<UUserWidget>(Owner, Class))
        {
            FCanvasSlot Slot;
            Slot.Anchors = FAnchors(0.f, 0.f, 1.f, 1.f);
            Slot.Size = {0.f, 0.f};
            GetRootWidget()->AddChild(Child, Slot);
        }
    }
}
