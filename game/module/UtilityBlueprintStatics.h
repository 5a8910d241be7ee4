#pragma once

#include "core/Text.h"
#include "world/BlueprintFunctionLibrary.h"

#include <string>
#include <vector>

class AActor;
class UTimelineComponent;

// Small functions that content calls.
class UUtilityBlueprintStatics : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UUtilityBlueprintStatics, UBlueprintFunctionLibrary)

public:
    // Decimal digits in groups of three parted by spaces: 1234567 gives "1 234 567", -1234 "-1 234".
    static FText ConvertIntToText(int32 Int);
    // Stops every playing timeline of Actor that is not in TimelinesToIgnore, and with
    // bExecuteFinishEvent calls each stopped one's finished function. A finished function may destroy the
    // actor: the timelines left are then not looked at.
    static void StopAllTimelines(AActor* Actor, bool bExecuteFinishEvent,
                                 const std::vector<UTimelineComponent*>& TimelinesToIgnore);
    static void CallTraceBookmark(const std::string& /*Text*/) {}
    static void ModifyUObject(UObject* /*Object*/) {}
};
