/*
 * Hands the board's screen position to a widget through a dynamic cast; null, dying or unrelated
 * widgets are skipped silently.
 */
#include "game/services/TilemapUI.h"

#include "game/services/WidgetInterface.h"

bool UTilemapUI::Implements(const UObject* Widget)
{
    return ImplementsWidgetInterface<ITilemapUI>(Widget);
}

void UTilemapUI::Execute_InitializeTilemap(UObject* Widget, const FVector2D& PositionOnScreen)
{
    if (auto* Native = GetWidgetInterface<ITilemapUI>(Widget))
    {
        Native->InitializeTilemap(PositionOnScreen);
    }
}
