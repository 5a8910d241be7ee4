/*
 * Gives the class its script path and describes no properties.
 */
#include "fx/NiagaraSystem.h"

IMPLEMENT_CLASS(UNiagaraSystem, "/Script/Niagara.NiagaraSystem")
void UNiagaraSystem::DescribeClass(TClassBuilder<UNiagaraSystem>&) {}
