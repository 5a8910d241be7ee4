#pragma once

class FFlow_Match;
class FGrid;

// The countdown of the level, in seconds of game time.
float CountdownSeconds(const FFlow_Match& Flow);

// How long, in game time, a game may take from the end of its countdown to its end screen, from the rules'
// data: the pause before the end screen and ten links of a cascade, each link as long as the data lets it
// be (a swap, the explosion at the maximum combo with every delay of its area, the destroy, a fall through
// every row of the board from the spawn above it and the longest fallen state). Nothing in the rules
// bounds the length of a cascade; ten links of the longest kind are far beyond what random refills give,
// so a game that takes longer settles never rather than late.
float SettleBound(const FFlow_Match& Flow, const FGrid& Board);
