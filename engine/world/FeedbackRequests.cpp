/*
 * Registers the subsystem that records feedback requests, without any properties.
 */
#include "world/FeedbackRequests.h"

IMPLEMENT_CLASS(UFeedbackRequests, "/Script/Engine.FeedbackRequests")
void UFeedbackRequests::DescribeClass(TClassBuilder<UFeedbackRequests>&) {}
