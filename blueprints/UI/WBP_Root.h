#pragma once

#include "ui/UserWidget.h"

// The game's screen: the board frame, score, countdown, combo, boosters, pause menu and end screen, each a
// widget of its own that registers with the user-interface service as it is made here.
class UWBP_Root : public UUserWidget
{
    DECLARE_CLASS(UWBP_Root, UUserWidget)
protected:
    void NativeConstruct() override;
};
