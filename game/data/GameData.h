#pragma once

#include "assets/DataAsset.h"

#include <string>

class UFlowData;
class UFigureSetData;
class UGridData;
class USceneData;
class UInputData;
class UThemeData;
class UUISystemData;
class UAudioData;

// The data assets of the game. Their properties are read from content and never written by the game's
// code, so they are private and each has a const accessor named after it: Foo has GetFoo(), and a boolean
// bFoo has GetFoo() (the b is dropped, as in GetUseSpecificRandomSeed()). Scalars, enumerations and object
// references come by value; strings, containers, structures and soft references by const reference.

// The root data asset: every other data asset of a level is reached from it.
class UGameData : public UDataAsset
{
    DECLARE_CLASS(UGameData, UDataAsset)
public:
    UFlowData* GetFlowData() const { return FlowData; }
    UFigureSetData* GetFigureSetData() const { return FigureSetData; }
    UGridData* GetGridData() const { return GridData; }
    USceneData* GetSceneData() const { return SceneData; }
    UInputData* GetInputData() const { return InputData; }
    UThemeData* GetThemeData() const { return ThemeData; }
    UUISystemData* GetUIData() const { return UIData; }
    UAudioData* GetAudioData() const { return AudioData; }
    const std::string& GetSaveGameName() const { return SaveGameName; }
    bool GetUseSpecificRandomSeed() const { return bUseSpecificRandomSeed; }
    int32 GetRandomSeed() const { return RandomSeed; }

    // Everything the root reaches has been read: the level's quests are checked against its figures.
    void PostLoad() override;

private:
    UFlowData* FlowData = nullptr;
    UFigureSetData* FigureSetData = nullptr;
    UGridData* GridData = nullptr;
    USceneData* SceneData = nullptr;
    UInputData* InputData = nullptr;
    UThemeData* ThemeData = nullptr;
    UUISystemData* UIData = nullptr;
    UAudioData* AudioData = nullptr;
    // The save slot.
    std::string SaveGameName = "PlayerSaveGame";
    // Kept for content; the game never seeds its random source.
    bool bUseSpecificRandomSeed = false;
    int32 RandomSeed = 0;
};
