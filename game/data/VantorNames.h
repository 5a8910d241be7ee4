#pragma once

#include "core/Name.h"

// The material parameter that carries a sprite's picture.
inline const FName NAME_Texture("Texture");
// The collision profile of the figure's box: pointer traces hit it, nothing else collides with it.
inline const FName NAME_VisibilityOnly("VisibilityOnly");
