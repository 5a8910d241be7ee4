#pragma once

#include "core/Class.h"
#include "core/WeakObjectPtr.h"
#include "world/ActorComponent.h"

// A function of an object, called by its name through the object's class. It lapses with the object.
struct FOnTimelineEvent
{
    DECLARE_STRUCT(FOnTimelineEvent)

    void BindUFunction(UObject* InObject, FName InFunctionName)
    {
        Object = InObject;
        FunctionName = InFunctionName;
    }
    // Names a function that its live object's class has.
    bool IsBound() const;
    // Calls the function when it is bound; false when it is not.
    bool ExecuteIfBound() const;

    TWeakObjectPtr<UObject> Object;
    FName FunctionName;
};

// What a timeline plays: a position that runs from 0 to its length (or back) at a rate.
struct FTimeline
{
    DECLARE_STRUCT(FTimeline)

    float Length = 5.f;
    float PlayRate = 1.f;
    float Position = 0.f;
    bool bLooping = false;
    bool bPlaying = false;
    bool bReversePlayback = false;
    // Called when playback reaches either end of a timeline that does not loop.
    FOnTimelineEvent TimelineFinishedFunc;
};

// Plays one timeline on its owner. It ticks in the post-update-work group, after the frame's other work,
// and stands still while the game is paused.
class UTimelineComponent : public UActorComponent
{
    DECLARE_CLASS(UTimelineComponent, UActorComponent)

public:
    UTimelineComponent();

    // Forward (or back) from where it is.
    void Play();
    void PlayFromStart();
    void Reverse();
    // Halts where it is; the finished function is not called.
    void Stop();
    bool IsPlaying() const { return TheTimeline.bPlaying; }

    float GetPlaybackPosition() const { return TheTimeline.Position; }
    // Clamped to the timeline; playing or not, no function is called.
    void SetPlaybackPosition(float NewPosition);
    void SetTimelineLength(float NewLength);
    void SetLooping(bool bNewLooping) { TheTimeline.bLooping = bNewLooping; }
    void SetTimelineFinishedFunc(const FOnTimelineEvent& Event) { TheTimeline.TimelineFinishedFunc = Event; }

    void TickComponent(float DeltaTime) override;

private:
    FTimeline TheTimeline;
};
