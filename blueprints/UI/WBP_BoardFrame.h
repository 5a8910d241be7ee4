#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/TilemapUI.h"

// A glowing frame around the board, placed where the tile map says the board's centre is on screen.
class UWBP_BoardFrame : public UVantorWidget, public ITilemapUI
{
    DECLARE_CLASS(UWBP_BoardFrame, UVantorWidget)
public:
    void InitializeTilemap(const FVector2D& PositionOnScreen) override;

    UImage* GetFrame() const { return Frame; }

protected:
    void BuildWidget() override;

private:
    UImage* Frame = nullptr;
};
