#pragma once

// How a widget takes part in drawing and in pointer hit tests.
enum class ESlateVisibility
{
    // Drawn and hit by the pointer.
    Visible,
    // Takes no room and is neither drawn nor hit.
    Collapsed,
    // Not drawn nor hit, but keeps its room in the layout.
    Hidden,
    // Drawn; neither it nor its children are hit.
    HitTestInvisible,
    // Drawn; only its children are hit.
    SelfHitTestInvisible,
};
