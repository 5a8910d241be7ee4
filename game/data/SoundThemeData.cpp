/*
 * Registers the sound cues of a theme as editable properties and loads them on request. Each cue
 * passes through the same stations: a soft reference in the class, a property that lets content
 * fill it, a line in Load and a getter for the code that plays it. Because the cues are soft
 * references, loading the theme itself need not bring in its sounds.
 */
#include "game/data/SoundThemeData.h"

IMPLEMENT_CLASS(USoundThemeData, "/Script/Vantor.SoundThemeData")
void USoundThemeData::DescribeClass(TClassBuilder<USoundThemeData>& Class)
{
    // The registered names equal the field names letter for letter. A cue without a line here
    // could not be set by content and would stay unset.
    Class.Property<&USoundThemeData::MatchSound>("MatchSound", CPF_Edit);
    Class.Property<&USoundThemeData::MatchSoundBetter>("MatchSoundBetter", CPF_Edit);
    Class.Property<&USoundThemeData::MatchSoundCombo>("MatchSoundCombo", CPF_Edit);
    Class.Property<&USoundThemeData::MatchBlockSound>("MatchBlockSound", CPF_Edit);
    Class.Property<&USoundThemeData::MatchFailSound>("MatchFailSound", CPF_Edit);
    Class.Property<&USoundThemeData::SelectSound>("SelectSound", CPF_Edit);
    Class.Property<&USoundThemeData::DeselectSound>("DeselectSound", CPF_Edit);
    Class.Property<&USoundThemeData::ComboIncreasedSound>("ComboIncreasedSound", CPF_Edit);
    Class.Property<&USoundThemeData::ComboMaxSound>("ComboMaxSound", CPF_Edit);
    Class.Property<&USoundThemeData::ExplodeSound>("ExplodeSound", CPF_Edit);
    Class.Property<&USoundThemeData::ExplodeMaxSound>("ExplodeMaxSound", CPF_Edit);
    Class.Property<&USoundThemeData::FigureLandSound>("FigureLandSound", CPF_Edit);
    Class.Property<&USoundThemeData::TimerTickSound>("TimerTickSound", CPF_Edit);
    Class.Property<&USoundThemeData::TimerTickFinalSound>("TimerTickFinalSound", CPF_Edit);
    Class.Property<&USoundThemeData::VictorySound>("VictorySound", CPF_Edit);
    Class.Property<&USoundThemeData::DefeatSound>("DefeatSound", CPF_Edit);
    // The underscore belongs to the registered name, so it has to stay as long as content uses it.
    Class.Property<&USoundThemeData::Victory_FirstPlace>("Victory_FirstPlace", CPF_Edit);
    Class.Property<&USoundThemeData::Victory_SecondPlace>("Victory_SecondPlace", CPF_Edit);
    Class.Property<&USoundThemeData::Victory_ThirdPlace>("Victory_ThirdPlace", CPF_Edit);
    Class.Property<&USoundThemeData::BoosterHammerSound>("BoosterHammerSound", CPF_Edit);
    Class.Property<&USoundThemeData::BoosterCrystalSound>("BoosterCrystalSound", CPF_Edit);
}

// Loads the cues in the order of their registration, blocking until the last is done, so that
// playing one later need not wait for its asset. The order carries no meaning, as no cue depends
// on another. A cue left out here would still work through its getter, but would be loaded when
// first resolved.
void USoundThemeData::Load()
{
    MatchSound.LoadSynchronous();
    MatchSoundBetter.LoadSynchronous();
    MatchSoundCombo.LoadSynchronous();
    MatchBlockSound.LoadSynchronous();
    MatchFailSound.LoadSynchronous();
    SelectSound.LoadSynchronous();
    DeselectSound.LoadSynchronous();
    ComboIncreasedSound.LoadSynchronous();
    ComboMaxSound.LoadSynchronous();
    ExplodeSound.LoadSynchronous();
    ExplodeMaxSound.LoadSynchronous();
    FigureLandSound.LoadSynchronous();
    TimerTickSound.LoadSynchronous();
    TimerTickFinalSound.LoadSynchronous();
    VictorySound.LoadSynchronous();
    DefeatSound.LoadSynchronous();
    Victory_FirstPlace.LoadSynchronous();
    Victory_SecondPlace.LoadSynchronous();
    Victory_ThirdPlace.LoadSynchronous();
    BoosterHammerSound.LoadSynchronous();
    BoosterCrystalSound.LoadSynchronous();
}
