/*
 * Registers the points for each way of destroying figures and the three medal thresholds, all as
 * editable properties.
 */
#include "game/data/ScoreComponentData.h"

IMPLEMENT_CLASS(UScoreComponentData, "/Script/Vantor.ScoreComponentData")
void UScoreComponentData::DescribeClass(TClassBuilder<UScoreComponentData>& Class)
{
    // The string is the key and must match the spelling in content, so renaming the field alone
    // would not rename the property.
    Class.Property<&UScoreComponentData::ScoreForStandartMatch>("ScoreForStandartMatch", CPF_Edit);
    Class.Property<&UScoreComponentData::ScoreForBetterMatch>("ScoreForBetterMatch", CPF_Edit);
    Class.Property<&UScoreComponentData::ScoreForComboMatch>("ScoreForComboMatch", CPF_Edit);
    Class.Property<&UScoreComponentData::ScoreForExplosion>("ScoreForExplosion", CPF_Edit);
    Class.Property<&UScoreComponentData::ScoreForAllExplosion>("ScoreForAllExplosion", CPF_Edit);
    Class.Property<&UScoreComponentData::ScoreForBooster>("ScoreForBooster", CPF_Edit);
    // The thresholds are separate values; keeping gold highest and bronze lowest is up to content.
    Class.Property<&UScoreComponentData::GoldScore>("GoldScore", CPF_Edit);
    Class.Property<&UScoreComponentData::SilverScore>("SilverScore", CPF_Edit);
    Class.Property<&UScoreComponentData::BronzeScore>("BronzeScore", CPF_Edit);
}
