/*
 * Registers the particle entry as a struct, so that arrays of it can be properties of an asset.
 */
#include "game/data/FigureParticleInfo.h"

#include "game/data/ParticleSystemData.h"

IMPLEMENT_STRUCT(FFigureParticleInfo, "FigureParticleInfo")
void FFigureParticleInfo::DescribeStruct(TStructBuilder<FFigureParticleInfo>& Struct)
{
    // Instanced, since the particle object belongs to the asset that holds the entry; the two
    // layers are plain values.
    Struct.Property<&FFigureParticleInfo::Particle>("Particle",
                                                    CPF_Edit | CPF_ContentReadOnly | CPF_Instanced);
    Struct.Property<&FFigureParticleInfo::SceneLayer>("SceneLayer", CPF_Edit | CPF_ContentReadOnly);
    Struct.Property<&FFigureParticleInfo::TranslucentLayer>("TranslucentLayer",
                                                            CPF_Edit | CPF_ContentReadOnly);
}
