/*
 * Moves a playback position along a timeline and hands the curves' values there to bound
 * functions. The play controls change TheTimeline and, through SetPlaying, switch the component's
 * tick; they call no track themselves. TickComponent advances the position, wraps it or stops it
 * at an end, and has UpdateTracks call the float tracks, the vector tracks and last the
 * post-update event.
 */
#include "world/TimelineComponent.h"

#include "assets/CurveFloat.h"
#include "assets/CurveVector.h"
#include "core/PropertyTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_STRUCT(FOnTimelineEvent, "OnTimelineEvent")
void FOnTimelineEvent::DescribeStruct(TStructBuilder<FOnTimelineEvent>&) {}

bool FOnTimelineEvent::IsBound() const
{
    const UObject* Target = Object.Get();
    return Target != nullptr && !FunctionName.IsNone() &&
           Target->GetClass()->FindFunction(FunctionName) != nullptr;
}

bool FOnTimelineEvent::ExecuteIfBound() const
{
    UObject* Target = Object.Get();
    // Looked up anew at each call, so a target that is gone or a name its class lacks gives null
    // and nothing is called.
    const FNativeFunction Function = Target != nullptr && !FunctionName.IsNone()
                                         ? Target->GetClass()->FindFunction(FunctionName)
                                         : nullptr;
    if (Function == nullptr)
    {
        return false;
    }
    Function(Target);
    return true;
}

IMPLEMENT_STRUCT(FTimeline, "Timeline")
void FTimeline::DescribeStruct(TStructBuilder<FTimeline>& Struct)
{
    Struct.Property<&FTimeline::Length>("Length");
    Struct.Property<&FTimeline::PlayRate>("PlayRate");
    Struct.Property<&FTimeline::bLooping>("bLooping");
    Struct.Property<&FTimeline::TimelineFinishedFunc>("TimelineFinishedFunc", CPF_None);
}

IMPLEMENT_CLASS(UTimelineComponent, "/Script/Engine.TimelineComponent")
void UTimelineComponent::DescribeClass(TClassBuilder<UTimelineComponent>& Class)
{
    Class.Property<&UTimelineComponent::TheTimeline>("TheTimeline");
}

UTimelineComponent::UTimelineComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.bStartWithTickEnabled = false;
    PrimaryComponentTick.TickGroup = TG_PostUpdateWork;
}

void UTimelineComponent::SetPlaying(bool bNewPlaying)
{
    TheTimeline.bPlaying = bNewPlaying;
    // A stopped timeline has nothing to do in a frame: the world walks it only while it plays.
    SetComponentTickEnabled(bNewPlaying);
}

void UTimelineComponent::Play()
{
    TheTimeline.bReversePlayback = false;
    SetPlaying(true);
}

void UTimelineComponent::PlayFromStart()
{
    // No track is called here; they get their first values in the next tick, after its step has
    // been added to 0.
    TheTimeline.Position = 0.f;
    Play();
}

void UTimelineComponent::Reverse()
{
    // From position 0 without looping, the next tick already counts as past the start: it stops
    // and calls the finished function.
    TheTimeline.bReversePlayback = true;
    SetPlaying(true);
}

void UTimelineComponent::Stop()
{
    SetPlaying(false);
}

void UTimelineComponent::SetPlaybackPosition(float NewPosition)
{
    TheTimeline.Position = std::clamp(NewPosition, 0.f, TheTimeline.Length);
}

void UTimelineComponent::SetTimelineLength(float NewLength)
{
    TheTimeline.Length = std::max(NewLength, 0.f);
    TheTimeline.Position = std::min(TheTimeline.Position, TheTimeline.Length);
}

void UTimelineComponent::SetPlayRate(float NewRate)
{
    TheTimeline.PlayRate = std::max(NewRate, 0.f);
}

void UTimelineComponent::AddInterpFloat(const UCurveFloat* Curve, FOnTimelineFloat InterpFunc)
{
    if (Curve != nullptr)
    {
        TheTimeline.InterpFloats.push_back({Curve, std::move(InterpFunc)});
    }
}

void UTimelineComponent::AddInterpVector(const UCurveVector* Curve, FOnTimelineVector InterpFunc)
{
    if (Curve != nullptr)
    {
        TheTimeline.InterpVectors.push_back({Curve, std::move(InterpFunc)});
    }
}

void UTimelineComponent::UpdateTracks() const
{
    // Read once, so the tracks of one pass share a position even if a track's function moves it.
    const float Position = TheTimeline.Position;
    for (const FTimelineFloatTrack& Track : TheTimeline.InterpFloats)
    {
        Track.InterpFunc.ExecuteIfBound(Track.Curve->GetFloatValue(Position));
    }
    for (const FTimelineVectorTrack& Track : TheTimeline.InterpVectors)
    {
        Track.InterpFunc.ExecuteIfBound(Track.Curve->GetVectorValue(Position));
    }
    TheTimeline.TimelinePostUpdateFunc.ExecuteIfBound();
}

void UTimelineComponent::TickComponent(float DeltaTime)
{
    FTimeline& Timeline = TheTimeline;
    if (!Timeline.bPlaying)
    {
        return;
    }
    const float Step = DeltaTime * Timeline.PlayRate * (Timeline.bReversePlayback ? -1.f : 1.f);
    float Next = Timeline.Position + Step;
    // Reaching an end counts as passing it. Only the end being played towards is tested, so Play
    // from 0 does not finish by standing at the start.
    const bool bPastEnd = Next >= Timeline.Length && !Timeline.bReversePlayback;
    const bool bPastStart = Next <= 0.f && Timeline.bReversePlayback;
    if (!bPastEnd && !bPastStart)
    {
        Timeline.Position = Next;
        UpdateTracks();
        return;
    }
    // A length of 0 cannot wrap, as fmod by 0 gives NaN; it takes the finishing path even when
    // looping.
    if (Timeline.bLooping && Timeline.Length > 0.f)
    {
        // fmod keeps the sign of Next, hence the length added in reverse: with Length 5, 5.3 wraps
        // to 0.3 and -0.3 to 4.7. A step longer than the timeline drops its whole rounds, and the
        // tracks are still called once.
        Next = std::fmod(Next, Timeline.Length);
        Timeline.Position = Next < 0.f ? Next + Timeline.Length : Next;
        UpdateTracks();
        return;
    }
    Timeline.Position = bPastEnd ? Timeline.Length : 0.f;
    // Stopped before the callbacks run, so one that calls Play or Reverse leaves the timeline
    // playing.
    SetPlaying(false);
    // The tracks reach the end's values before the finished function runs, so that it sees them.
    UpdateTracks();
    // A copy: the function may rebind or destroy this component.
    const FOnTimelineEvent Finished = Timeline.TimelineFinishedFunc;
    Finished.ExecuteIfBound();
}
