#pragma once

#include "assets/DataAsset.h"
#include "assets/SoftObjectPtr.h"
#include "game/data/AssetLoadingObject.h"
#include "ui/UserWidget.h"

// The user interface of a level: the class of its root widget.
class UUISystemData : public UDataAsset, public IAssetLoadingObject
{
    DECLARE_CLASS(UUISystemData, UDataAsset)
public:
    const TSoftClassPtr<UUserWidget>& GetRootWidgetClass() const { return RootWidgetClass; }

    void Load() override;

private:
    TSoftClassPtr<UUserWidget> RootWidgetClass;
};
