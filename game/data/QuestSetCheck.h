#pragma once

class UFigureSetData;
class UQuestSetData;

// Warns, naming the assets, about each way in which the level's quest set can never complete: the level
// then never ends for a player who plays it through. The set is still used as it is; a level designer may
// want a level that ends only when its board runs out of matches.
void WarnAboutQuestSetThatCannotComplete(const UQuestSetData& QuestSet, const UFigureSetData* FigureSet);
