#pragma once

class UWorld;

// An object ticked by the world every frame, after the timers: registered for as long as it lives.
// Creating or destroying tickables during the walk is safe: one destroyed is not called afterwards, one
// created first ticks in the next frame.
class FTickableGameObject
{
public:
    FTickableGameObject();
    virtual ~FTickableGameObject();
    FTickableGameObject(const FTickableGameObject&) = delete;
    FTickableGameObject& operator=(const FTickableGameObject&) = delete;

    virtual void Tick(float DeltaTime) = 0;
    virtual bool IsTickable() const { return true; }
    virtual bool IsTickableWhenPaused() const { return false; }
    // The world it ticks in; null ticks it in every world.
    virtual UWorld* GetTickableGameObjectWorld() const { return nullptr; }

    // Ticks the objects that tick in World, in the order they were made.
    static void TickObjects(UWorld* World, float DeltaTime, bool bPaused);
};
