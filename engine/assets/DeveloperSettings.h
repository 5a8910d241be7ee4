#pragma once

#include "core/Class.h"

// Project settings: the class default object of each settings class reads its properties from the
// configuration file the class names (its section is the class path, "[/Script/Vantor.GameSettings]").
class UDeveloperSettings : public UObject
{
    DECLARE_CLASS(UDeveloperSettings, UObject)
public:
    void PostInitProperties() override;
    // Reads the class's section of the current configuration into this object.
    void LoadConfig();
    // Puts every settings class default object back to its built-in values and reads the current
    // configuration again; called when the configuration changes.
    static void ReloadAllDefaults();
};

template <class T> const T* GetDefault()
{
    return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template <class T> T* GetMutableDefault()
{
    return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}
