#pragma once

#include "blueprints/UI/VantorWidget.h"
#include "game/services/TilemapUI.h"

// A glowing frame around the board's cells on screen, placed each time the tile map tells where the board
// is (at its start of play and after the window's size changed). It stays hidden while there is no board.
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
