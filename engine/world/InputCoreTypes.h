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
    static inline const FKey Enter{"Enter"};
    static inline const FKey BackSpace{"BackSpace"};
    // The key left of 1 on a US keyboard (backquote and tilde), which opens the console.
    static inline const FKey Tilde{"Tilde"};
    // Letters are named by their capital: "A" to "Z".
    static inline const FKey Gamepad_FaceButton_Bottom{"Gamepad_FaceButton_Bottom"};
    static inline const FKey Gamepad_FaceButton_Right{"Gamepad_FaceButton_Right"};
    static inline const FKey Gamepad_FaceButton_Left{"Gamepad_FaceButton_Left"};
    static inline const FKey Gamepad_FaceButton_Top{"Gamepad_FaceButton_Top"};
    // The left stick's axes, from -1 to 1; up is positive Y.
    static inline const FKey Gamepad_LeftX{"Gamepad_LeftX"};
    static inline const FKey Gamepad_LeftY{"Gamepad_LeftY"};
    // The key of each finger, by ETouchIndex.
    static inline const FKey TouchKeys[ETouchIndex::MAX_TOUCHES] = {
        "Touch1", "Touch2", "Touch3", "Touch4", "Touch5", "Touch6", "Touch7", "Touch8", "Touch9", "Touch10"};
};

namespace EControllerAnalogStick
{
enum Type : uint8
{
    CAS_LeftStick,
    CAS_RightStick,
    CAS_MAX,
};
}
