#pragma once

#include "core/CoreTypes.h"
#include "core/Enum.h"

// Depths of the 2-D scene, from the back to the camera: keys of USceneData's Alignment.
enum class ESceneLayer : int32
{
    Background,
    Grid,
    ExplosionBack,
    Figure,
    ExplosionFront,
    ExplosionFront2,
    Camera,
};
DECLARE_ENUM_NAMES(ESceneLayer, "Background", "Grid", "ExplosionBack", "Figure", "ExplosionFront",
                   "ExplosionFront2", "Camera")

// Drawing order among translucent sprites and particles: keys of USceneData's TranslucentAlignment.
enum class ETranslucentLayer : int32
{
    Background,
    Grid,
    ExplosionBack,
    FigureStatic,
    FigureDynamic,
    ExplosionFront,
    ExplosionFront2,
};
DECLARE_ENUM_NAMES(ETranslucentLayer, "Background", "Grid", "ExplosionBack", "FigureStatic", "FigureDynamic",
                   "ExplosionFront", "ExplosionFront2")
