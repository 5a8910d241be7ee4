/*
 * Builds and starts a match level from its data asset. Init only stores the grids; Start then
 * makes the components, publishes them in the registry, links them, fills the board, starts them
 * and lets the ticker run. The Components list sets the order in which components are initialised
 * and started, while the typed members keep them alive. Music is handled apart from the rules and
 * starts again when its switch is turned on.
 */
#include "game/rules/Flow_Match.h"

#include "audio/AudioStatics.h"
#include "game/board/FigureGrid.h"
#include "game/board/Grid.h"
#include "game/data/FlowData_Match.h"
#include "game/data/GameData.h"
#include "game/data/GameDataAccess.h"
#include "game/data/ThemeData.h"
#include "game/rules/BoosterComponent.h"
#include "game/rules/ComboComponent.h"
#include "game/rules/ComponentRegistry.h"
#include "game/rules/DestroyComponent.h"
#include "game/rules/ExplosionComponent.h"
#include "game/rules/FallingComponent.h"
#include "game/rules/FlowTicker.h"
#include "game/rules/FlowTimerComponent.h"
#include "game/rules/GameOverComponent.h"
#include "game/rules/InputReactComponent.h"
#include "game/rules/MatchComponent.h"
#include "game/rules/QuestComponent.h"
#include "game/rules/ScoreComponent.h"
#include "game/rules/SelectComponent.h"
#include "game/rules/SwapComponent.h"
#include "game/services/AudioSubsystem.h"
#include "game/services/SettingsSubsystem.h"
#include "world/Actor.h"

namespace
{
// One allocation holds the component and its reference count.
template <class TComponent, class TData>
void CreateComponent(std::shared_ptr<TComponent>& Member, TData* ComponentData, AActor* Owner,
                     std::vector<std::weak_ptr<FFlowComponent>>& Components)
{
    // A rule without data is left out of the level: its member stays null, and its registry entry
    // and ticker pointer stay empty too.
    if (ComponentData == nullptr)
    {
        return;
    }
    Member = std::make_shared<TComponent>(ComponentData, Owner);
    Components.push_back(Member);
}
} // namespace

FFlow_Match::FFlow_Match(UFlowData_Match* InData, AActor* InOwner) : Data(InData), Owner(InOwner) {}

// Defined here, where the ticker and the registry are complete types: the header only declares
// them, and a unique_ptr needs the full type to delete its object.
FFlow_Match::~FFlow_Match() = default;

void FFlow_Match::Init(const std::shared_ptr<FGrid>& InGrid, const std::shared_ptr<FFigureGrid>& InFigureGrid)
{
    if (InGrid == nullptr || InFigureGrid == nullptr)
    {
        return;
    }
    Grid = InGrid;
    FigureGrid = InFigureGrid;
}

// The order matters. Components are initialised before the board is filled because some listen for
// new figures: the input reaction binds FigureSpawnedEvent in its Init and would miss the first
// figures otherwise. They are started after the fill, when there is a board to work on.
void FFlow_Match::Start()
{
    CreateComponents();
    LinkComponents();
    FFigureGrid::FillInitial(Grid.get(), FigureGrid.get(), Data.Get());
    for (const std::weak_ptr<FFlowComponent>& Entry : Components)
    {
        if (const std::shared_ptr<FFlowComponent> Component = Entry.lock())
        {
            Component->Start();
        }
    }
    // There is no ticker when CreateComponents found the data or the owning actor gone.
    if (Ticker != nullptr)
    {
        Ticker->bEnabled = true;
    }
    PlayMusic();
    // Bound after the first PlayMusic, so the listener only answers switches made from here on.
    if (UAudioSubsystem* Audio = GetAudioSubsystem(Owner.Get()))
    {
        MusicHandle = Audio->OnMusicEnabledChanged.AddRaw(this, &FFlow_Match::OnMusicEnabledChanged);
    }
}

void FFlow_Match::CreateComponents()
{
    UFlowData_Match* FlowData = Data.Get();
    AActor* Game = Owner.Get();
    if (FlowData == nullptr || Game == nullptr)
    {
        return;
    }
    // The order of these calls is also the order of Init and Start, from falling first to the
    // input reaction last. Moving a line changes when that rule starts in relation to the others.
    CreateComponent(FallingComponent, FlowData->GetFallingData(), Game, Components);
    CreateComponent(SwapComponent, FlowData->GetSwapData(), Game, Components);
    CreateComponent(DestroyComponent, FlowData->GetDestroyData(), Game, Components);
    CreateComponent(SelectComponent, FlowData->GetSelectSystemData(), Game, Components);
    CreateComponent(ComboComponent, FlowData->GetComboData(), Game, Components);
    CreateComponent(QuestComponent, FlowData->GetQuestSet(), Game, Components);
    CreateComponent(FlowTimerComponent, FlowData->GetFlowTimerData(), Game, Components);
    CreateComponent(MatchComponent, FlowData->GetMatchData(), Game, Components);
    CreateComponent(ExplosionComponent, FlowData->GetExplosionData(), Game, Components);
    CreateComponent(ScoreComponent, FlowData->GetScoreData(), Game, Components);
    CreateComponent(BoosterComponent, FlowData->GetBoosterData(), Game, Components);
    CreateComponent(GameOverComponent, FlowData->GetGameOverData(), Game, Components);
    CreateComponent(InputReactComponent, FlowData->GetInputSystemData(), Game, Components);
    Ticker = std::make_unique<FFlowTicker>(Game);
    auto NewRegistry = std::make_unique<FComponentRegistry>();
    // The registry becomes current before it moves into the member. The move hands over the
    // pointer and leaves the object where it is, so the current registry stays the same one.
    NewRegistry->MakeCurrent();
    Registry = std::move(NewRegistry);
    // Has to happen before LinkComponents, because components look up their siblings in the
    // current registry during Init.
    RegisterComponents();
}

void FFlow_Match::RegisterComponents()
{
    if (Registry == nullptr)
    {
        return;
    }
    // A component that was not made leaves an empty entry, which its siblings see as a failed
    // lock. The input reaction has no entry here; the ticker gets it directly from LinkComponents.
    Registry->FallingComponent = FallingComponent;
    Registry->SwapComponent = SwapComponent;
    Registry->ComboComponent = ComboComponent;
    Registry->QuestComponent = QuestComponent;
    Registry->FlowTimerComponent = FlowTimerComponent;
    Registry->MatchComponent = MatchComponent;
    Registry->ScoreComponent = ScoreComponent;
    Registry->DestroyComponent = DestroyComponent;
    Registry->SelectComponent = SelectComponent;
    Registry->ExplosionComponent = ExplosionComponent;
    Registry->GameOverComponent = GameOverComponent;
    Registry->BoosterComponent = BoosterComponent;
}

void FFlow_Match::LinkComponents()
{
    for (const std::weak_ptr<FFlowComponent>& Entry : Components)
    {
        const std::shared_ptr<FFlowComponent> Component = Entry.lock();
        if (Component == nullptr)
        {
            continue;
        }
        // The grids come before Init, which may already lock them. Later components in the list
        // have not run their own Init at this point, so an Init can store a sibling but cannot
        // count on it being set up.
        Component->Grid = Grid;
        Component->FigureGrid = FigureGrid;
        Component->Init();
    }
    if (Ticker == nullptr)
    {
        return;
    }
    // A rule that was left out passes null here, and the ticker skips its step.
    Ticker->MatchComponent = MatchComponent.get();
    Ticker->SwapComponent = SwapComponent.get();
    Ticker->DestroyComponent = DestroyComponent.get();
    Ticker->GameOverComponent = GameOverComponent.get();
    Ticker->FallingComponent = FallingComponent.get();
    Ticker->InputReactComponent = InputReactComponent.get();
    Ticker->ExplosionComponent = ExplosionComponent.get();
}

void FFlow_Match::PlayMusic()
{
    const UGameData* GameData = GetGameData();
    const UThemeData* Theme = GameData != nullptr ? GameData->GetThemeData() : nullptr;
    UAudioSubsystem* Audio = GetAudioSubsystem(Owner.Get());
    // The check for an empty list also guards the front() call below.
    if (Theme == nullptr || Audio == nullptr || Theme->GetMusic().empty())
    {
        return;
    }
    const USettingsSubsystem* Settings = GetSettingsSubsystem(Audio);
    // Asked before loading, so that a cue is not loaded while music is off.
    if (Settings == nullptr || !Settings->IsMusicEnabled())
    {
        return;
    }
    USoundCue* Cue = Theme->GetMusic().front().LoadSynchronous();
    // Music goes past the sound switch: only its own switch decides, asked again since loading may have
    // run content that changed it.
    if (Cue != nullptr && Settings->IsMusicEnabled())
    {
        UAudioStatics::PlaySound2D(Audio, Cue, 1.f, 1.f, 0.f, nullptr, nullptr, true);
    }
}

void FFlow_Match::OnMusicEnabledChanged(bool bEnabled)
{
    // Switching music off needs nothing here: the settings service stops the music class itself.
    if (bEnabled && Owner.IsValid())
    {
        PlayMusic();
    }
}
