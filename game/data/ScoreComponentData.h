/*
 * Holds the scoring rules as plain numbers; counting points and awarding medals is left to the
 * code that reads them.
 */
#pragma once

#include "assets/DataAsset.h"

// Points per destroyed figure, and the medal thresholds (inclusive).
class UScoreComponentData : public UDataAsset
{
    DECLARE_CLASS(UScoreComponentData, UDataAsset)
public:
    int32 GetScoreForStandartMatch() const { return ScoreForStandartMatch; }
    int32 GetScoreForBetterMatch() const { return ScoreForBetterMatch; }
    int32 GetScoreForComboMatch() const { return ScoreForComboMatch; }
    int32 GetScoreForExplosion() const { return ScoreForExplosion; }
    int32 GetScoreForAllExplosion() const { return ScoreForAllExplosion; }
    int32 GetScoreForBooster() const { return ScoreForBooster; }
    int32 GetGoldScore() const { return GoldScore; }
    int32 GetSilverScore() const { return SilverScore; }
    int32 GetBronzeScore() const { return BronzeScore; }

private:
    // The spelling is the name content files use.
    int32 ScoreForStandartMatch = 100;
    // Three figures bring 450 points at this rate, against 300 at the standard one.
    int32 ScoreForBetterMatch = 150;
    int32 ScoreForComboMatch = 100;
    int32 ScoreForExplosion = 100;
    int32 ScoreForAllExplosion = 100;
    int32 ScoreForBooster = 150;
    // With the defaults, 300 figures at 100 points make 30000, which is exactly enough for silver;
    // 299 make 29900, which is still bronze.
    int32 GoldScore = 40000;
    int32 SilverScore = 30000;
    int32 BronzeScore = 20000;
};
