#pragma once

#include "world/WorldSubsystem.h"

#include <string>
#include <vector>

struct FDebugString
{
    FVector Location;
    std::string Text;
    FLinearColor Color;
};

// Texts placed in a world for developers (cell labels and the like); the frame shows them at their
// location until they are flushed.
class UDebugStrings : public UWorldSubsystem
{
    DECLARE_CLASS(UDebugStrings, UWorldSubsystem)
public:
    const std::vector<FDebugString>& GetStrings() const { return Strings; }

private:
    friend void DrawDebugString(UWorld*, const FVector&, std::string, const FLinearColor&);
    friend void FlushDebugStrings(UWorld*);
    std::vector<FDebugString> Strings;
};

void DrawDebugString(UWorld* World, const FVector& Location, std::string Text,
                     const FLinearColor& Color = FLinearColor::White());
void FlushDebugStrings(UWorld* World);
