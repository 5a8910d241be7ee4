#pragma once

#include "fx/FXSystemAsset.h"

// A particle system of the Niagara kind.
class UNiagaraSystem : public UFXSystemAsset
{
    DECLARE_CLASS(UNiagaraSystem, UFXSystemAsset)
};
