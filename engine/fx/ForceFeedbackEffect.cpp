/*
 * Gives the class its script path and describes no properties.
 */
#include "fx/ForceFeedbackEffect.h"

IMPLEMENT_CLASS(UForceFeedbackEffect, "/Script/Engine.ForceFeedbackEffect")
void UForceFeedbackEffect::DescribeClass(TClassBuilder<UForceFeedbackEffect>&) {}
