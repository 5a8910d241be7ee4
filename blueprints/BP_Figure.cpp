#include "blueprints/BP_Figure.h"

IMPLEMENT_CLASS(ABP_Figure, "/Game/Blueprints/BP_Figure.BP_Figure_C")
void ABP_Figure::DescribeClass(TClassBuilder<ABP_Figure>&) {}
