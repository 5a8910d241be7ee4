/*
 * Gives the game's sounds fixed names, so that code asks for an event's cue and content decides
 * which asset that is. A theme is one data asset; another asset of this class can give the same
 * events other sounds. The getters hand out soft references, which the caller resolves before
 * playing. Load, reached through IAssetLoadingObject, resolves them all in advance.
 */
#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "audio/SoundCue.h"
#include "game/data/AssetLoadingObject.h"

// The named sound cues of the game.
class USoundThemeData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(USoundThemeData, UDataAsset)
public:
    // The getters return references to the fields, so they cost no copy and stay valid as long as
    // the theme does. They do not load anything.
    const TSoftObjectPtr<USoundCue>& GetMatchSound() const { return MatchSound; }
    const TSoftObjectPtr<USoundCue>& GetMatchSoundBetter() const { return MatchSoundBetter; }
    const TSoftObjectPtr<USoundCue>& GetMatchSoundCombo() const { return MatchSoundCombo; }
    const TSoftObjectPtr<USoundCue>& GetMatchBlockSound() const { return MatchBlockSound; }
    const TSoftObjectPtr<USoundCue>& GetMatchFailSound() const { return MatchFailSound; }
    const TSoftObjectPtr<USoundCue>& GetSelectSound() const { return SelectSound; }
    const TSoftObjectPtr<USoundCue>& GetDeselectSound() const { return DeselectSound; }
    const TSoftObjectPtr<USoundCue>& GetComboIncreasedSound() const { return ComboIncreasedSound; }
    const TSoftObjectPtr<USoundCue>& GetComboMaxSound() const { return ComboMaxSound; }
    const TSoftObjectPtr<USoundCue>& GetExplodeSound() const { return ExplodeSound; }
    const TSoftObjectPtr<USoundCue>& GetExplodeMaxSound() const { return ExplodeMaxSound; }
    const TSoftObjectPtr<USoundCue>& GetFigureLandSound() const { return FigureLandSound; }
    const TSoftObjectPtr<USoundCue>& GetTimerTickSound() const { return TimerTickSound; }
    const TSoftObjectPtr<USoundCue>& GetTimerTickFinalSound() const { return TimerTickFinalSound; }
    const TSoftObjectPtr<USoundCue>& GetVictorySound() const { return VictorySound; }
    const TSoftObjectPtr<USoundCue>& GetDefeatSound() const { return DefeatSound; }
    const TSoftObjectPtr<USoundCue>& GetVictory_FirstPlace() const { return Victory_FirstPlace; }
    const TSoftObjectPtr<USoundCue>& GetVictory_SecondPlace() const { return Victory_SecondPlace; }
    const TSoftObjectPtr<USoundCue>& GetVictory_ThirdPlace() const { return Victory_ThirdPlace; }
    const TSoftObjectPtr<USoundCue>& GetBoosterHammerSound() const { return BoosterHammerSound; }
    const TSoftObjectPtr<USoundCue>& GetBoosterCrystalSound() const { return BoosterCrystalSound; }

    // May be called again: it changes none of the references, and a cue already in memory is
    // simply found there.
    void Load() override;

private:
    // The references start out unset, so a new theme names no sounds until content fills them in.
    // Code that plays a cue has to allow for one that is unset.
    TSoftObjectPtr<USoundCue> MatchSound;
    TSoftObjectPtr<USoundCue> MatchSoundBetter;
    TSoftObjectPtr<USoundCue> MatchSoundCombo;
    TSoftObjectPtr<USoundCue> MatchBlockSound;
    TSoftObjectPtr<USoundCue> MatchFailSound;
    TSoftObjectPtr<USoundCue> SelectSound;
    TSoftObjectPtr<USoundCue> DeselectSound;
    TSoftObjectPtr<USoundCue> ComboIncreasedSound;
    TSoftObjectPtr<USoundCue> ComboMaxSound;
    TSoftObjectPtr<USoundCue> ExplodeSound;
    TSoftObjectPtr<USoundCue> ExplodeMaxSound;
    TSoftObjectPtr<USoundCue> FigureLandSound;
    // The tick has a separate final cue, so the two can sound different without a parameter on one
    // cue.
    TSoftObjectPtr<USoundCue> TimerTickSound;
    TSoftObjectPtr<USoundCue> TimerTickFinalSound;
    TSoftObjectPtr<USoundCue> VictorySound;
    TSoftObjectPtr<USoundCue> DefeatSound;
    // The places have cues of their own besides the general VictorySound; which of them is played
    // is decided by the reader, not here.
    TSoftObjectPtr<USoundCue> Victory_FirstPlace;
    TSoftObjectPtr<USoundCue> Victory_SecondPlace;
    TSoftObjectPtr<USoundCue> Victory_ThirdPlace;
    // Each booster has its own field, so a new booster sound needs a field, a getter, a registered
    // property and a line in Load.
    TSoftObjectPtr<USoundCue> BoosterHammerSound;
    TSoftObjectPtr<USoundCue> BoosterCrystalSound;
};
