/*
 * Gives the class its script path and describes no properties.
 */
#include "fx/NiagaraComponent.h"

IMPLEMENT_CLASS(UNiagaraComponent, "/Script/Niagara.NiagaraComponent")
void UNiagaraComponent::DescribeClass(TClassBuilder<UNiagaraComponent>&) {}
