/*
 * Registers the board figure's actor class, with no members to describe.
 */
#include "game/board/Figure.h"

IMPLEMENT_CLASS(AFigure, "/Script/Vantor.Figure")
void AFigure::DescribeClass(TClassBuilder<AFigure>&) {}
