#pragma once

#include "core/Name.h"

#include <ostream>

// A key or button, known by its name: two keys are the same key when their names are equal (ignoring
// case, as names do). Keys of devices the engine has not listed yet can be made from their names.
class FKey
{
public:
    FKey() = default;
    FKey(FName InKeyName) : KeyName(InKeyName) {}
    FKey(const char* InKeyName) : KeyName(InKeyName) {}

    FName GetFName() const { return KeyName; }
    const std::string& ToString() const { return KeyName.ToString(); }
    bool IsValid() const { return !KeyName.IsNone(); }
    bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }

private:
    FName KeyName;
};

inline std::ostream& operator<<(std::ostream& Out, const FKey& Key)
{
    return Out << Key.GetFName();
}

// The fingers of a touch screen, in the order they came down.
namespace ETouchIndex
{
enum Type : uint8
{
    Touch1,
    Touch2,
    Touch3,
    Touch4,
    Touch5,
    Touch6,
    Touch7,
    Touch8,
    Touch9,
    Touch10,
    MAX_TOUCHES,
};
}

namespace ETouchType
{
enum Type : uint8
{
    Began,
    Moved,
    Stationary,
    ForceChanged,
    FirstMove,
    Ended,
    NumTypes,
};
}

// What happened to a key.
enum EInputEvent : uint8
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};

// The keys the engine knows by name.
struct EKeys
{
    // Not a real key: in a list of keys it stands for every key.
    static inline const FKey AnyKey{"AnyKey"};
    static inline const FKey LeftMouseButton{"LeftMouseButton"};
    static inline const FKey RightMouseButton{"RightMouseButton"};
    static inline const FKey MiddleMouseButton{"MiddleMouseButton"};
    static inline const FKey Escape{"Escape"};
    static inline const FKey Android_Back{"Android_Back"};
    // The key of each finger, by ETouchIndex.
    static inline const FKey TouchKeys[ETouchIndex::MAX_TOUCHES] = {
        "Touch1", "Touch2", "Touch3", "Touch4", "Touch5", "Touch6", "Touch7", "Touch8", "Touch9", "Touch10"};
};
