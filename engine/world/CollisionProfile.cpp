#include "world/CollisionProfile.h"

#include <array>

const FCollisionProfile* FCollisionProfile::Find(FName ProfileName)
{
    // "VisibilityOnly" is the project's profile for what only the pointer should find (the figures' boxes).
    static const std::array<FCollisionProfile, 4> Profiles{{
        {"NoCollision", ECollisionEnabled::NoCollision, false},
        {"BlockAll", ECollisionEnabled::QueryAndPhysics, true},
        {"BlockAllDynamic", ECollisionEnabled::QueryAndPhysics, true},
        {"VisibilityOnly", ECollisionEnabled::QueryOnly, true},
    }};
    for (const FCollisionProfile& Profile : Profiles)
    {
        if (Profile.Name == ProfileName)
        {
            return &Profile;
        }
    }
    return nullptr;
}
