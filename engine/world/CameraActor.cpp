/*
 * Builds an actor whose root is its camera, so placing the actor places the view.
 */
#include "world/CameraActor.h"

#include "world/CameraComponent.h"

IMPLEMENT_CLASS(ACameraActor, "/Script/Engine.CameraActor")
void ACameraActor::DescribeClass(TClassBuilder<ACameraActor>&) {}

ACameraActor::ACameraActor()
{
    CameraComponent = CreateDefaultSubobject<UCameraComponent>("CameraComponent");
    SetRootComponent(CameraComponent);
}
