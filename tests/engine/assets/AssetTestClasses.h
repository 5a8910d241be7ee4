#pragma once

#include "assets/DataAsset.h"
#include "assets/DeveloperSettings.h"
#include "assets/SoftObjectPtr.h"
#include "assets/Texture2D.h"

// A data asset with one property of every kind of reference the loader resolves.
class UTestPart : public UDataAsset
{
    DECLARE_CLASS(UTestPart, UDataAsset)
public:
    int32 Count = 1;
    UTestPart* Other = nullptr;
    std::vector<UTestPart*> Parts;
    TSoftObjectPtr<UTexture2D> Picture;
    UObject* Inline = nullptr;
    int32 PostLoads = 0;
    // What Other pointed at when PostLoad ran: every reference is set by then.
    UTestPart* OtherAtPostLoad = nullptr;

    void PostLoad() override
    {
        ++PostLoads;
        OtherAtPostLoad = Other;
    }
};

class UTestAbstractPart : public UDataAsset
{
    DECLARE_CLASS(UTestAbstractPart, UDataAsset)
};

class UTestSettings : public UDeveloperSettings
{
    DECLARE_CLASS(UTestSettings, UDeveloperSettings)
public:
    TSoftObjectPtr<UTestPart> Root;
    int32 Volume = 3;
    bool bLoud = false;
    std::string Title = "untitled";
};
