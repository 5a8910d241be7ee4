#include "game/module/UtilityBlueprintStatics.h"

#include "core/CString.h"
#include "core/PropertyTypes.h"
#include "core/WeakObjectPtr.h"
#include "world/Actor.h"
#include "world/TimelineComponent.h"

#include <algorithm>

IMPLEMENT_CLASS_FLAGS(UUtilityBlueprintStatics, "/Script/Vantor.UtilityBlueprintStatics", CLASS_Abstract)
void UUtilityBlueprintStatics::DescribeClass(TClassBuilder<UUtilityBlueprintStatics>&) {}

namespace
{
// The member of Type named Name (ignoring case), visited in declaration order; null when there is none or
// it is not of type T.
template <class T, class FVisit>
T* FindMember(FVisit&& ForEachProperty, void* Container, std::string_view Name)
{
    const FProperty* Found = nullptr;
    ForEachProperty(
        [&](const FProperty& Property)
        {
            if (Found == nullptr && FCString::Stricmp(Property.Name, Name) == 0)
            {
                Found = &Property;
            }
        });
    return Found != nullptr && Found->Type == GetPropertyType<T>()
               ? static_cast<T*>(Found->ValuePtr(Container))
               : nullptr;
}

// The finished event of a timeline, found by reflection as content would find it: the component's
// member "TheTimeline" and in it "TimelineFinishedFunc".
const FOnTimelineEvent* FindFinishedEvent(UTimelineComponent* Timeline)
{
    FTimeline* Played = FindMember<FTimeline>(
        [Timeline](auto&& Visit) { Timeline->GetClass()->ForEachProperty(Visit); }, Timeline, "TheTimeline");
    if (Played == nullptr)
    {
        return nullptr;
    }
    return FindMember<FOnTimelineEvent>(
        [](auto&& Visit)
        {
            for (const FProperty& Property : FTimeline::StaticStruct().GetProperties())
            {
                Visit(Property);
            }
        },
        Played, "TimelineFinishedFunc");
}
} // namespace

FText UUtilityBlueprintStatics::ConvertIntToText(int32 Int)
{
    // Through a wider type, so that the smallest int32 has a magnitude too.
    const int64 Value = Int;
    const std::string Digits = std::to_string(Value < 0 ? -Value : Value);
    std::string Grouped = Value < 0 ? "-" : "";
    for (size_t Index = 0; Index < Digits.size(); ++Index)
    {
        if (Index > 0 && (Digits.size() - Index) % 3 == 0)
        {
            Grouped += ' ';
        }
        Grouped += Digits[Index];
    }
    return FText::FromString(Grouped);
}

void UUtilityBlueprintStatics::StopAllTimelines(AActor* Actor, bool bExecuteFinishEvent,
                                                const std::vector<UTimelineComponent*>& TimelinesToIgnore)
{
    if (!IsValid(Actor))
    {
        return;
    }
    // Taken first: a finished function may add components to the actor or destroy some.
    std::vector<TWeakObjectPtr<UTimelineComponent>> Timelines;
    for (UActorComponent* Component : Actor->GetComponents())
    {
        if (auto* Timeline = Cast<UTimelineComponent>(Component))
        {
            Timelines.emplace_back(Timeline);
        }
    }
    for (const TWeakObjectPtr<UTimelineComponent>& Weak : Timelines)
    {
        UTimelineComponent* Timeline = Weak.Get();
        if (!IsValid(Actor))
        {
            return;
        }
        if (Timeline == nullptr ||
            std::ranges::find(TimelinesToIgnore, Timeline) != TimelinesToIgnore.end() ||
            !Timeline->IsPlaying())
        {
            continue;
        }
        Timeline->Stop();
        if (!bExecuteFinishEvent)
        {
            continue;
        }
        if (const FOnTimelineEvent* Finished = FindFinishedEvent(Timeline))
        {
            // A copy: the function may destroy the component that holds the event.
            const FOnTimelineEvent Event = *Finished;
            Event.ExecuteIfBound();
        }
    }
}
