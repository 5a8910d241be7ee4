#pragma once

#include "core/Class.h"
#include "core/Delegate.h"
#include "core/MathTypes.h"
#include "core/WeakObjectPtr.h"
#include "world/ActorComponent.h"

#include <vector>

class UCurveFloat;
class UCurveVector;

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

// What a track hands its owner each time the timeline moves: the curve's value at the new position.
using FOnTimelineFloat = TDelegate<float>;
using FOnTimelineVector = TDelegate<FVector>;

// A curve played along a timeline. The curve is an asset, which lives as long as the program.
struct FTimelineFloatTrack
{
    const UCurveFloat* Curve = nullptr;
    FOnTimelineFloat InterpFunc;
};

struct FTimelineVectorTrack
{
    const UCurveVector* Curve = nullptr;
    FOnTimelineVector InterpFunc;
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
    // Called after the tracks, each frame the position moved.
    FOnTimelineEvent TimelinePostUpdateFunc;
    std::vector<FTimelineFloatTrack> InterpFloats;
    std::vector<FTimelineVectorTrack> InterpVectors;
};

// Plays one timeline on its owner. It ticks in the post-update-work group, after the frame's other work,
// only while it plays, and stands still while the game is paused.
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
    // How many timeline seconds pass per second of play; a negative rate counts as 0.
    void SetPlayRate(float NewRate);
    float GetPlayRate() const { return TheTimeline.PlayRate; }
    void SetTimelineFinishedFunc(const FOnTimelineEvent& Event) { TheTimeline.TimelineFinishedFunc = Event; }
    void SetTimelinePostUpdateFunc(const FOnTimelineEvent& Event)
    {
        TheTimeline.TimelinePostUpdateFunc = Event;
    }
    // Tracks: each frame the position moves, every track hands its curve's value there to its function,
    // in the order the tracks were added. A track without a curve is refused. Tracks are added before
    // play, never from a track's own function.
    void AddInterpFloat(const UCurveFloat* Curve, FOnTimelineFloat InterpFunc);
    void AddInterpVector(const UCurveVector* Curve, FOnTimelineVector InterpFunc);

    void TickComponent(float DeltaTime) override;

private:
    // Playing or not, with the tick on or off to match.
    void SetPlaying(bool bNewPlaying);
    // The tracks at the current position, then the update function.
    void UpdateTracks() const;

    FTimeline TheTimeline;
};
