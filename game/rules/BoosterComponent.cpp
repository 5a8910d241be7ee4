/*
 * Connects the booster panel with the boosters' runtimes. Start creates the notifier and the
 * runtimes; after that a panel click arrives in OnBoosterClicked and only changes the selection,
 * while a press on the board arrives in UseSelectedBooster and spends a use. Both paths meet in
 * SelectedBooster, and the widgets are told of each select, use and deselect by Id.
 */
#include "game/rules/BoosterComponent.h"

#include "game/data/BoosterComponentData.h"
#include "game/data/BoosterData.h"
#include "game/data/BoosterDestroyColumnData.h"
#include "game/data/BoosterDestroySingleData.h"
#include "game/data/BoosterUINotifier.h"
#include "game/rules/DestroyColumnBooster.h"
#include "game/rules/DestroySingleBooster.h"
#include "game/services/BoosterComponentUI.h"
#include "game/services/UISubsystem.h"
#include "world/Actor.h"

namespace
{
// Every booster widget of the owner's world, in registration order.
template <class FCall> void ForEachBoosterWidget(const AActor* Owner, FCall&& Call)
{
    for (UUserWidget* Widget : UUISubsystem::GetWidgets<UBoosterComponentUI>(Owner))
    {
        Call(Widget);
    }
}
} // namespace

FBoosterComponent::FBoosterComponent(UBoosterComponentData* InData, AActor* InOwner)
    : Data(InData), Owner(InOwner)
{
}

FBoosterComponent::~FBoosterComponent()
{
    // AddRaw bound a plain this pointer, so the binding must be gone before the component is. The
    // notifier is ended afterwards, if the game actor has not already freed it.
    ClickHandle.Reset();
    if (UBoosterUINotifier* Panel = Notifier.Get())
    {
        Panel->MarkPendingKill();
    }
}

void FBoosterComponent::Start()
{
    const UBoosterComponentData* Settings = Data.Get();
    AActor* Game = Owner.Get();
    if (Settings == nullptr || Settings->GetBoosters().empty())
    {
        return;
    }
    UBoosterUINotifier* Panel = NewObject<UBoosterUINotifier>(Game);
    Notifier = Panel;
    // The widgets receive the notifier before the first InitBooster call below, so they can
    // already report clicks when they learn of a booster.
    ForEachBoosterWidget(Game, [Panel](UUserWidget* Widget)
                         { UBoosterComponentUI::Execute_InitUINotifier(Widget, Panel); });
    ClickHandle = Panel->BoosterClicked.AddRaw(this, &FBoosterComponent::OnBoosterClicked);
    for (UBoosterData* Entry : Settings->GetBoosters())
    {
        // The panel numbers the boosters by their place in the data, so every entry takes an Id, also one
        // that is empty or of no known kind.
        const int32 Id = ++LastBoosterId;
        // With a single-figure entry, an empty one and a column entry, the Ids are 0, 1 and 2 but
        // BoosterRuntimes holds only 0 and 2. An Id is therefore no index into that list, and
        // FindBooster has to search.
        if (std::shared_ptr<FBooster> Runtime = CreateBooster(Entry, Id, Game, FigureGrid, Grid))
        {
            BoosterRuntimes.push_back(std::move(Runtime));
        }
        // An entry of unknown kind is announced to the panel as well, though it has no runtime; a
        // click on it finds no booster and selects nothing.
        if (Entry != nullptr)
        {
            ForEachBoosterWidget(
                Game, [Id, Entry](UUserWidget* Widget)
                { UBoosterComponentUI::Execute_InitBooster(Widget, Id, Entry->GetNumDefault()); });
        }
    }
}

std::shared_ptr<FBooster> FBoosterComponent::CreateBooster(UBoosterData* Entry, int32 Id, AActor* Owner,
                                                           const std::weak_ptr<FFigureGrid>& InFigureGrid,
                                                           const std::weak_ptr<FGrid>& InGrid)
{
    // IsA accepts derived classes too, so the order of these tests decides for a class that could
    // match more than one.
    if (Entry != nullptr && Entry->IsA<UBoosterDestroySingleData>())
    {
        return std::make_shared<FDestroySingleBooster>(Id, Entry, Owner, InFigureGrid);
    }
    if (Entry != nullptr && Entry->IsA<UBoosterDestroyColumnData>())
    {
        return std::make_shared<FDestroyColumnBooster>(Id, Entry, Owner, InFigureGrid, InGrid);
    }
    return nullptr;
}

void FBoosterComponent::OnBoosterClicked(int32 Id)
{
    if (SelectedBooster != nullptr && SelectedBooster->Id == Id)
    {
        DeselectBooster();
        return;
    }
    const UBoosterComponentData* Settings = Data.Get();
    // Dropping the old booster here lets the click go on to the selection below. Where the data
    // forbids switching, the next test ends the click with the old one still selected.
    if (SelectedBooster != nullptr && Settings != nullptr && Settings->GetCanSelectOtherBooster())
    {
        DeselectBooster();
    }
    if (SelectedBooster != nullptr)
    {
        return;
    }
    if (FBooster* Booster = FindBooster(Id);
        Booster != nullptr && (Booster->NumLeft > 0 || Booster->bUnlimited))
    {
        SelectBooster(*Booster);
    }
}

void FBoosterComponent::DeselectBooster()
{
    if (SelectedBooster == nullptr)
    {
        return;
    }
    const int32 Id = SelectedBooster->Id;
    ForEachBoosterWidget(Owner.Get(), [Id](UUserWidget* Widget)
                         { UBoosterComponentUI::Execute_NotifyBoosterDeselect(Widget, Id); });
    SelectedBooster = nullptr;
}

void FBoosterComponent::UseSelectedBooster(const FVector2D& Pointer)
{
    FBooster* Booster = SelectedBooster;
    // CanUse is asked before anything is lowered, which is what makes a press that finds no
    // figures cost nothing.
    if (Booster == nullptr || !(Booster->NumLeft > 0 || Booster->bUnlimited) || !Booster->CanUse(Pointer))
    {
        return;
    }
    if (!Booster->bUnlimited)
    {
        // Lowered before Use, so whatever the destroy sets off already sees the new number.
        --Booster->NumLeft;
    }
    Booster->Use(Pointer);
    const int32 Id = Booster->Id;
    const int32 NumLeft = Booster->NumLeft;
    ForEachBoosterWidget(Owner.Get(), [Id, NumLeft](UUserWidget* Widget)
                         { UBoosterComponentUI::Execute_NotifyBoosterUsed(Widget, Id, NumLeft); });
    const UBoosterComponentData* Settings = Data.Get();
    // The last use takes NumLeft from 1 to 0 and ends the selection. An unlimited booster may
    // stand at 0 throughout and is never out of uses.
    const bool bOutOfUses = Booster->NumLeft < 1 && !Booster->bUnlimited;
    // CanUse is asked a second time because Use has changed the board: when nothing is left to
    // take at Pointer, the booster is dropped even with uses remaining.
    if (Settings == nullptr || Settings->GetDeselectOnEachUse() || bOutOfUses || !Booster->CanUse(Pointer))
    {
        DeselectBooster();
    }
}

FBooster* FBoosterComponent::FindBooster(int32 Id) const
{
    for (const std::shared_ptr<FBooster>& Booster : BoosterRuntimes)
    {
        if (Booster->Id == Id)
        {
            return Booster.get();
        }
    }
    return nullptr;
}

void FBoosterComponent::SelectBooster(FBooster& Booster)
{
    // Stored before the widgets are told, so a handler that asks for the selection finds the new
    // one.
    SelectedBooster = &Booster;
    const int32 Id = Booster.Id;
    ForEachBoosterWidget(Owner.Get(), [Id](UUserWidget* Widget)
                         { UBoosterComponentUI::Execute_NotifyBoosterSelect(Widget, Id); });
}
