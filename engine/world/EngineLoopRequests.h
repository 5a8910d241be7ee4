#pragma once

// What game code may ask of the engine loop that runs it, through the game instance. The loop carries a
// request out between two frames, never inside one, so the world that asks finishes its frame first.
class IEngineLoopRequests
{
public:
    virtual ~IEngineLoopRequests() = default;
    // Ends the current level and starts it again from its file, with a new world.
    virtual void RequestReloadLevel() = 0;
    // Ends the game as closing the window does.
    virtual void RequestQuit() = 0;
};
