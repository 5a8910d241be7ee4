/*
 * Registers the look of a figure kind and loads ahead the particle systems of its plain destroy.
 * Load walks that one array and asks each entry for its system; the result is dropped, as the call
 * is made for its loading.
 */
#include "game/data/FigureVisualData.h"

#include "game/data/FigureVisualTextureData.h"
#include "game/data/ParticleSystemData.h"

IMPLEMENT_CLASS(UFigureVisualData, "/Script/Vantor.FigureVisualData")
void UFigureVisualData::DescribeClass(TClassBuilder<UFigureVisualData>& Class)
{
    // Shared by all the properties below: editable in the asset, read-only to content.
    constexpr uint32 Flags = CPF_Edit | CPF_ContentReadOnly;
    Class.Property<&UFigureVisualData::TextureData>("TextureData", Flags);
    Class.Property<&UFigureVisualData::ParticleOnDestroy>("ParticleOnDestroy", Flags);
    Class.Property<&UFigureVisualData::ParticleOnExplode>("ParticleOnExplode", Flags);
    Class.Property<&UFigureVisualData::ParticleOnExplodeAll>("ParticleOnExplodeAll", Flags);
    Class.Property<&UFigureVisualData::ParticleOnBooster1>("ParticleOnBooster1", Flags);
    Class.Property<&UFigureVisualData::ParticleOnBooster2>("ParticleOnBooster2", Flags);
    Class.Property<&UFigureVisualData::ParticleColor>("ParticleColor", Flags);
    Class.Property<&UFigureVisualData::ParticleColorMultiplier>("ParticleColorMultiplier", Flags);
    Class.Property<&UFigureVisualData::ParticleColorName>("ParticleColorName", Flags);
}

void UFigureVisualData::Load()
{
    for (const FFigureParticleInfo& Info : ParticleOnDestroy)
    {
        // Particle starts out null, so an entry that content added but left unset is skipped.
        if (Info.Particle != nullptr)
        {
            Info.Particle->GetParticleSystem();
        }
    }
}
