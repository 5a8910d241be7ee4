#include "paper2d/PaperTileMap.h"

IMPLEMENT_CLASS(UPaperTileMap, "/Script/Paper2D.PaperTileMap")
void UPaperTileMap::DescribeClass(TClassBuilder<UPaperTileMap>&) {}
