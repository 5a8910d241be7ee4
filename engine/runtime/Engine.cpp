/*
 * Runs the game on a platform backend from start to shutdown. Start builds the services, then the
 * game instance and the first level; Tick turns platform events into input, steps the world, draws
 * it and collects garbage; Stop takes things down in roughly the reverse order. The engine holds
 * one world at a time, and a reload replaces it at the end of a tick while the game instance lives
 * on. Pointer and touch input is offered to the widgets before the player sees it.
 */
#include "runtime/Engine.h"

#include "assets/AssetManager.h"
#include "assets/ConfigCache.h"
#include "audio/AudioAssets.h"
#include "audio/AudioDeviceManager.h"
#include "console/ConsoleManager.h"
#include "core/GameThread.h"
#include "core/Log.h"
#include "core/Math.h"
#include "paper2d/Paper2DAssets.h"
#include "runtime/ModuleManager.h"
#include "ui/ViewportWidgets.h"
#include "world/GameInstance.h"
#include "world/GameModeBase.h"
#include "world/GameViewportClient.h"
#include "world/LevelLoader.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <chrono>

namespace
{
constexpr const char* MapsSection = "/Script/EngineSettings.GameMapsSettings";
constexpr const char* QuitCommand = "quit";

// Differs between two launches even within one second: the clock's nanoseconds, both halves folded in.
uint32 ClockSeed()
{
    const auto Nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const auto Ticks = static_cast<uint64>(Nanoseconds.count());
    // The low 32 bits alone come round about every 4.3 seconds; the high half makes the rounds
    // differ.
    return static_cast<uint32>(Ticks ^ (Ticks >> 32));
}
} // namespace

FEngine::FEngine(std::unique_ptr<IPlatformBackend> InBackend, FEngineSetup InSetup)
    : Backend(std::move(InBackend)), Setup(std::move(InSetup))
{
}

FEngine::~FEngine()
{
    Stop();
}

// A missing or empty setting gives Fallback, but one that names no class or a class not derived
// from Base is logged and gives null. Start then fails, so a mistyped path does not quietly run
// the default. Config and Assets must exist before the call.
UClass* FEngine::ClassSetting(const char* Key, UClass* Base, UClass* Fallback) const
{
    const std::string* Path = Config->GetString("Engine", MapsSection, Key);
    if (Path == nullptr || Path->empty())
    {
        return Fallback;
    }
    UClass* Class = Assets->LoadClass(*Path);
    if (Class == nullptr || !Class->IsChildOf(Base))
    {
        LogError("Engine", "DefaultEngine.ini [{}]: {}={} is not a {} class", MapsSection, Key, *Path,
                 Base->GetName());
        return nullptr;
    }
    return Class;
}

bool FEngine::Start()
{
    // Before anything loads: content may already draw at random.
    const uint32 Seed = Setup.RandomSeed.value_or(ClockSeed());
    FMath::SeedRand(Seed);
    LogDisplay("Engine", "random seed {} (--seed {} plays this run again)", Seed, Seed);
    LogDisplay("Engine", "content {}, configuration {}", Setup.ContentDir.string(), Setup.ConfigDir.string());
    Config = std::make_unique<FConfigCache>(Setup.ConfigDir);
    Assets = std::make_unique<FAssetManager>(Setup.ContentDir);
    RegisterPaper2DAssetLoaders(*Assets);
    RegisterAudioAssetLoaders(*Assets);
    Audio = std::make_unique<FAudioDeviceManager>(*Backend);
    FModuleManager::Get().StartupModules();
    // Set ahead of the checks that can still fail, because Stop does nothing without it: after a
    // failed Start it must still shut down the modules and remove the command.
    bRunning = true;
    FConsoleManager::Get().RegisterConsoleCommand(
        QuitCommand, "Ends the game", [this](const std::vector<std::string>&, UWorld*) { RequestQuit(); });

    UClass* GameInstanceClass =
        ClassSetting("GameInstanceClass", UGameInstance::StaticClass(), UGameInstance::StaticClass());
    UClass* DefaultGameModeClass =
        ClassSetting("GlobalDefaultGameMode", AGameModeBase::StaticClass(), AGameModeBase::StaticClass());
    const std::string* DefaultMap = Config->GetString("Engine", MapsSection, "GameDefaultMap");
    // Tested only after both settings were read, so one launch logs the errors of both.
    if (GameInstanceClass == nullptr || DefaultGameModeClass == nullptr)
    {
        return false;
    }
    if (DefaultMap == nullptr || DefaultMap->empty())
    {
        LogError("Engine", "DefaultEngine.ini [{}] names no GameDefaultMap", MapsSection);
        return false;
    }
    // The instance learns of the engine before Init, so that its own start-up can already reach
    // it.
    GameInstance = static_cast<UGameInstance*>(NewObject(nullptr, GameInstanceClass));
    GameInstance->SetEngineLoop(this);
    GameInstance->Init();
    // Start of play already projects onto the screen, so the viewport has its size before the level.
    GameInstance->GetGameViewportClient()->SetViewportSize(Backend->GetViewportSize());
    LogDisplay("Engine", "started game instance {}", GameInstanceClass->GetName());
    return StartLevel(*DefaultMap, DefaultGameModeClass);
}

bool FEngine::StartLevel(const std::string& InMapPath, UClass* InGameModeClass)
{
    // Path and game mode are kept for ReloadLevel, which passes these same members back in;
    // assigning the string to itself does no harm.
    MapPath = InMapPath;
    GameModeClass = InGameModeClass;
    World = NewObject<UWorld>(nullptr, nullptr, FName("World"));
    World->SetGameInstance(GameInstance);
    GameInstance->SetWorld(World);
    // The world and the game instance know each other before the subsystems start. The level is
    // loaded next, then the game mode is set up, and play begins last, when all of these are in
    // place. If loading fails, World stays set, and Stop cleans it up.
    World->InitializeSubsystems();
    if (!LoadLevel(*World, MapPath))
    {
        return false;
    }
    World->SetupGameMode(GameModeClass);
    World->BeginPlay();
    LogDisplay("Engine", "began play of {}", MapPath);
    return true;
}

void FEngine::Tick()
{
    RunGameThreadTasks();
    Events.clear();
    Backend->PollEvents(Events);
    if (GameInstance != nullptr)
    {
        // Refreshed before the events are routed, so that input and world both work with this
        // frame's size.
        GameInstance->GetGameViewportClient()->SetViewportSize(Backend->GetViewportSize());
    }
    for (const FPlatformEvent& Event : Events)
    {
        RouteEvent(Event);
    }
    const float DeltaSeconds = Backend->BeginFrame();
    // Stays zero for a frame without a world.
    LastWorldTickTime = {};
    if (World != nullptr)
    {
        const auto Start = std::chrono::steady_clock::now();
        World->Tick(DeltaSeconds);
        LastWorldTickTime = std::chrono::steady_clock::now() - Start;
    }
    // After the world's tick, so that rumble started in this frame is felt in this frame.
    Rumble.Update(World, *Backend);
    Backend->DrawFrame(FrameBuilder.Build(World, Backend->GetViewportSize()));
    // Only after drawing, so that objects the frame was built from are not freed while it is still
    // in use.
    CollectGarbage();
    // Held back to the end of the tick, since a reload destroys the world that events and gameplay
    // code have just been running in. A game stopped during the tick is not reloaded.
    if (bReloadRequested && bRunning)
    {
        ReloadLevel();
    }
}

void FEngine::ReloadLevel()
{
    // Cleared before the level starts, so that a reload asked for while it starts is kept for the
    // next tick.
    bReloadRequested = false;
    if (World != nullptr)
    {
        World->CleanupWorld();
        World->MarkPendingKill();
        // The old world is let go and collected before StartLevel makes the new one, so the two do
        // not overlap.
        World = nullptr;
        CollectGarbage();
    }
    if (!StartLevel(MapPath, GameModeClass))
    {
        LogError("Engine", "{} did not start again; the game ends", MapPath);
        bQuitRequested = true;
    }
}

// Returns whether a widget took the event, in which case RouteEvent passes it no further. The
// world must exist, which RouteEvent has checked.
bool FEngine::RouteToWidgets(const FPlatformEvent& Event) const
{
    using EKind = FPlatformEvent::EKind;
    using EAction = UViewportWidgets::EPointerAction;
    UViewportWidgets* Widgets = World->GetSubsystem<UViewportWidgets>();
    // The left button and the first finger work the widgets; keys and console lines are not theirs.
    const bool bTouch =
        Event.Kind == EKind::TouchBegin || Event.Kind == EKind::TouchMove || Event.Kind == EKind::TouchEnd;
    const bool bPointer = Event.Kind == EKind::PointerMove || Event.Kind == EKind::PointerDown ||
                          Event.Kind == EKind::PointerUp;
    // A right click or a second finger is turned away here and goes on to the player.
    if (Widgets == nullptr || (!bTouch && !bPointer) || (bTouch && Event.Finger != 0) ||
        (!bTouch && Event.Button != FPlatformEvent::EPointerButton::Left))
    {
        return false;
    }
    const EAction Action = Event.Kind == EKind::PointerDown || Event.Kind == EKind::TouchBegin ? EAction::Down
                           : Event.Kind == EKind::PointerUp || Event.Kind == EKind::TouchEnd   ? EAction::Up
                                                                                             : EAction::Move;
    return Widgets->RoutePointer(Action, Event.Position);
}

bool FEngine::ExecuteConsoleCommand(const std::string& Line)
{
    LogDisplay("Console", "> {}", Line);
    return FConsoleManager::Get().Execute(Line, World);
}

void FEngine::RouteKeyEvent(const FPlatformEvent& Event)
{
    using EKind = FPlatformEvent::EKind;
    UGameViewportClient* Client = GameInstance->GetGameViewportClient();
    const FKey Key(FName(Event.Key));
    // An axis carries a value rather than a press, so it goes straight to the first player, while
    // keys and buttons go through the viewport client.
    if (Event.Kind == EKind::GamepadAxis)
    {
        if (APlayerController* Player = World->GetFirstPlayerController())
        {
            Player->InputAxis(Key, Event.AxisValue, true);
        }
        return;
    }
    // A held key that the platform repeats arrives as KeyDown with bRepeat and becomes IE_Repeat,
    // so that one long hold is not taken for many presses.
    const EInputEvent Type = Event.Kind == EKind::KeyUp ? IE_Released
                             : Event.bRepeat            ? IE_Repeat
                                                        : IE_Pressed;
    Client->InputKey(Client->GetGameViewport(), 0, Key, Type, 1.f, Event.bGamepad);
}

void FEngine::RouteEvent(const FPlatformEvent& Event)
{
    using EKind = FPlatformEvent::EKind;
    // Comes before the test for a world, so that the game can be closed when there is none.
    if (Event.Kind == EKind::Quit)
    {
        bQuitRequested = true;
        return;
    }
    if (GameInstance == nullptr || World == nullptr)
    {
        return;
    }
    FViewport* Viewport = GameInstance->GetGameViewportClient()->GetGameViewport();
    APlayerController* Player = World->GetFirstPlayerController();
    // An event taken by a widget leaves the viewport's mouse position as it was, too.
    if (RouteToWidgets(Event))
    {
        return;
    }
    switch (Event.Kind)
    {
    case EKind::PointerMove:
        Viewport->SetMousePosition(Event.Position);
        break;
    case EKind::PointerDown:
    case EKind::PointerUp:
    {
        // Set for clicks as well, so that the handler reads the right place even when no move came
        // first.
        Viewport->SetMousePosition(Event.Position);
        // Indexed by the event's button number, so the order must match EPointerButton, and a
        // button added there needs an entry here.
        static const FKey* const Buttons[] = {&EKeys::LeftMouseButton, &EKeys::RightMouseButton,
                                              &EKeys::MiddleMouseButton};
        if (Player != nullptr)
        {
            const EInputEvent Type = Event.Kind == EKind::PointerUp ? IE_Released
                                     : Event.bDoubleClick           ? IE_DoubleClick
                                                                    : IE_Pressed;
            Player->InputKey(*Buttons[static_cast<int>(Event.Button)], Type, 1.f, false);
        }
        break;
    }
    case EKind::TouchBegin:
    case EKind::TouchMove:
    case EKind::TouchEnd:
        if (Player != nullptr)
        {
            const ETouchType::Type Type = Event.Kind == EKind::TouchBegin  ? ETouchType::Began
                                          : Event.Kind == EKind::TouchMove ? ETouchType::Moved
                                                                           : ETouchType::Ended;
            Player->InputTouch(static_cast<uint32>(Event.Finger), Type, Event.Position, 1.f, 0);
        }
        break;
    case EKind::KeyDown:
    case EKind::KeyUp:
    case EKind::GamepadAxis:
        RouteKeyEvent(Event);
        break;
    case EKind::ConsoleCommand:
        ExecuteConsoleCommand(Event.Text);
        break;
    case EKind::Quit:
        break;
    }
}

void FEngine::Stop()
{
    // Makes a second call do nothing, as when the destructor runs after an explicit Stop.
    if (!bRunning)
    {
        return;
    }
    bRunning = false;
    FConsoleManager::Get().UnregisterConsoleObject(QuitCommand);
    // The world goes first, while the game instance, modules and assets that it may use during
    // cleanup still exist.
    if (World != nullptr)
    {
        World->CleanupWorld();
        World->MarkPendingKill();
        World = nullptr;
        CollectGarbage();
    }
    // A gamepad is not left rumbling after the game.
    Rumble.Update(nullptr, *Backend);
    // Null when Start gave up on a setting before making it.
    if (GameInstance != nullptr)
    {
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
        GameInstance = nullptr;
        CollectGarbage();
    }
    FModuleManager::Get().ShutdownModules();
    // Let go in the reverse of the order in which Start made them, after the modules have shut
    // down.
    Audio.reset();
    Assets.reset();
    Config.reset();
}
