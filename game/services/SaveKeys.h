#pragma once

// The save key of the best score: the score rule stores it, the score widgets show it from the start.
inline constexpr const char* BestScoreSaveKey = "ScoreSystem_BestScore";
