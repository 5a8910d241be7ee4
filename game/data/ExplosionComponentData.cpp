/*
 * Makes the explosion settings editable in content: shape, radius and delays, with separate values
 * for the maximum combo. Each property is registered under the quoted name, which does not follow
 * a renamed member by itself.
 */
#include "game/data/ExplosionComponentData.h"

IMPLEMENT_CLASS(UExplosionComponentData, "/Script/Vantor.ExplosionComponentData")
void UExplosionComponentData::DescribeClass(TClassBuilder<UExplosionComponentData>& Class)
{
    Class.Property<&UExplosionComponentData::bExplodeGenericByCross>("bExplodeGenericByCross", CPF_Edit);
    // Empty unless content fills it. An entry 3 -> 2 gives a blast radius of 2 at an accumulated
    // combo of 3.
    Class.Property<&UExplosionComponentData::ExplodeGenericComboToPointMap>("ExplodeGenericComboToPointMap",
                                                                            CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeDelay>("ExplodeDelay", CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeDelayInitialAccumulate>("ExplodeDelayInitialAccumulate",
                                                                            CPF_Edit);
    Class.Property<&UExplosionComponentData::bWaitDestroyingFigures>("bWaitDestroyingFigures", CPF_Edit);
    // The mode and the radius below work together: by default a square of radius 2 without its
    // corners.
    Class.Property<&UExplosionComponentData::ExplodeMaxMode>("ExplodeMaxMode", CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeMaxRadius>("ExplodeMaxRadius", CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeMaxDelay>("ExplodeMaxDelay", CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeMaxDelayInitial>("ExplodeMaxDelayInitial", CPF_Edit);
    Class.Property<&UExplosionComponentData::ExplodeMaxDelayAccumulate>("ExplodeMaxDelayAccumulate",
                                                                        CPF_Edit);
}
