#pragma once

class FDestroyComponent;
class FFallingComponent;
class FSwapComponent;

// Nothing moves on the board: no swap or refused swap plays, no destroy waits or runs, nothing falls. A
// component the flow data leaves out holds nothing back.
bool IsBoardIdle(const FSwapComponent* Swap, const FDestroyComponent* Destroy,
                 const FFallingComponent* Falling);
