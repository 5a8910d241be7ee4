#pragma once

class UObject;

// Data assets that refer to other assets by soft reference implement this, so that the start of play can
// load everything they refer to before the first frame; the rules then find those assets in memory.
// Load keeps no state: the asset manager keeps what it loads, and each soft reference remembers its object.
// A content class may override Load again; then only its override runs, unless it calls the native body.
class IAssetLoadingObject
{
public:
    virtual ~IAssetLoadingObject() = default;
    virtual void Load() {}
};

// The interface's entry points for callers that hold plain objects.
class UAssetLoadingObject
{
public:
    static bool Implements(const UObject* Object);
    // Calls Load when Object implements the interface; does nothing otherwise.
    static void Execute_Load(UObject* Object);
};
