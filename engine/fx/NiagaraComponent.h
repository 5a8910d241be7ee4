#pragma once

#include "fx/FXSystemComponent.h"

// A component showing a particle system of the Niagara kind.
class UNiagaraComponent : public UFXSystemComponent
{
    DECLARE_CLASS(UNiagaraComponent, UFXSystemComponent)
};
