/*
 * Runs the game in an SDL window. Open starts SDL, then makes the window, the renderer and what
 * draws with it, and returns null when one of these steps fails. An event is offered to the
 * console line first, then to the key and gamepad cases, and last to the quit, mouse and touch
 * cases, which put positions in viewport pixels. DrawFrame draws, presents and then waits out the
 * frame cap. FrameStart serves only the time step and LastPresent only the cap, so neither wait
 * nor stall mixes the two.
 */
#include "sdl/SdlBackend.h"

#include "core/Log.h"
#include "sdl/SdlInput.h"
#include "sdl/WindowSizeFile.h"

#include <algorithm>

namespace
{
constexpr float MaxFrameSeconds = 0.1f;
// Frames are paced to the display's refresh rate; below this the reported rate is not believed.
constexpr int MinRefreshRate = 30;
constexpr int DefaultRefreshRate = 60;

// From must not be later than To: the ticks are unsigned, so the difference would wrap round to a
// huge time.
double SecondsBetween(Uint64 From, Uint64 To)
{
    return static_cast<double>(To - From) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Everything but right and middle becomes Left, so AddEvent asks IsReportedButton first; without
// that a side button would act as a left click.
FPlatformEvent::EPointerButton ToButton(Uint8 Button)
{
    switch (Button)
    {
    case SDL_BUTTON_RIGHT:
        return FPlatformEvent::EPointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return FPlatformEvent::EPointerButton::Middle;
    default:
        return FPlatformEvent::EPointerButton::Left;
    }
}

bool IsReportedButton(Uint8 Button)
{
    return Button == SDL_BUTTON_LEFT || Button == SDL_BUTTON_RIGHT || Button == SDL_BUTTON_MIDDLE;
}
} // namespace

std::unique_ptr<FSdlBackend> FSdlBackend::Open(std::filesystem::path WindowSizeFile,
                                               std::optional<FIntPoint> FirstSize)
{
    // The constructor is private, so std::make_unique cannot call it. From here on an early return
    // destroys a half-built backend, which is why the destructor tests for a null window.
    std::unique_ptr<FSdlBackend> Backend(new FSdlBackend());
    Backend->Libraries = FSdlLibraries::Start(FSdlLibraries::EVideo::Display);
    if (Backend->Libraries == nullptr)
    {
        return nullptr;
    }
    // FirstSize wins over the saved size, and the file is then not read. Given 800 x 600 and a
    // path, the window opens at 800 x 600 and the file is still written on closing.
    const FIntPoint Size = FirstSize ? *FirstSize
                           : WindowSizeFile.empty()
                               ? DefaultWindowSize
                               : LoadWindowSize(WindowSizeFile).value_or(DefaultWindowSize);
    Backend->Window.reset(SDL_CreateWindow("Pellmar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size.X,
                                           Size.Y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (Backend->Window == nullptr)
    {
        LogError("Sdl", "the window did not open: {}", SDL_GetError());
        return nullptr;
    }
    Backend->Renderer.reset(
        SDL_CreateRenderer(Backend->Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (Backend->Renderer == nullptr)
    {
        // No accelerated driver here: any renderer, software included, still plays.
        Backend->Renderer.reset(SDL_CreateRenderer(Backend->Window.get(), -1, 0));
    }
    if (Backend->Renderer == nullptr)
    {
        LogError("Sdl", "the window has no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo Info{};
    SDL_GetRendererInfo(Backend->Renderer.get(), &Info);
    LogDisplay("Sdl", "window of {} x {} with the {} renderer, vsync {}", Size.X, Size.Y, Info.name,
               (Info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? "on" : "off");
    Backend->Drawer = std::make_unique<FSdlFrameDrawer>(Backend->Renderer.get(), DefaultFontFile);
    Backend->Gamepad = std::make_unique<FSdlGamepad>();
    Backend->ConsoleLine = std::make_unique<FSdlConsoleLine>();
    // Set only once everything has opened. A failed Open destroys the backend with an empty path,
    // so it leaves the saved size alone.
    Backend->WindowSizeFile = std::move(WindowSizeFile);
    // Both clocks start here, so the time spent opening the window does not count in the first
    // frame.
    Backend->FrameStart = SDL_GetPerformanceCounter();
    Backend->LastPresent = Backend->FrameStart;
    return Backend;
}

FSdlBackend::~FSdlBackend()
{
    // This body runs before the members are destroyed, so the window can still be asked. The size
    // is in window units, the same that SDL_CreateWindow takes, so it comes back unchanged on a
    // high-density display.
    if (Window != nullptr && !WindowSizeFile.empty())
    {
        FIntPoint Size;
        SDL_GetWindowSize(Window.get(), &Size.X, &Size.Y);
        SaveWindowSize(WindowSizeFile, Size);
    }
}

float FSdlBackend::BeginFrame()
{
    const Uint64 Now = SDL_GetPerformanceCounter();
    const double Seconds = SecondsBetween(FrameStart, Now);
    // The clock moves on by the full time even when the result is cut: after a stall of 0.25 s the
    // caller gets 0.1 and the other 0.15 s are dropped, not carried over.
    FrameStart = Now;
    return std::clamp(static_cast<float>(Seconds), 0.f, MaxFrameSeconds);
}

FIntPoint FSdlBackend::GetViewportSize() const
{
    FIntPoint Size;
    SDL_GetRendererOutputSize(Renderer.get(), &Size.X, &Size.Y);
    return Size;
}

FVector2D FSdlBackend::ToViewport(int32 X, int32 Y) const
{
    FIntPoint WindowSize;
    SDL_GetWindowSize(Window.get(), &WindowSize.X, &WindowSize.Y);
    const FIntPoint Viewport = GetViewportSize();
    // A window 1280 units wide with a drawable of 2560 pixels gives a scale of 2, so x = 100
    // becomes 200. A width or height of 0 uses a scale of 1 instead of dividing by zero.
    const float ScaleX =
        WindowSize.X > 0 ? static_cast<float>(Viewport.X) / static_cast<float>(WindowSize.X) : 1.f;
    const float ScaleY =
        WindowSize.Y > 0 ? static_cast<float>(Viewport.Y) / static_cast<float>(WindowSize.Y) : 1.f;
    return {static_cast<float>(X) * ScaleX, static_cast<float>(Y) * ScaleY};
}

// A finger's number is its slot in Fingers. Two fingers take 0 and 1; when the first lifts, slot 0
// empties and the second keeps 1, so the next finger to land gets 0. Slots are emptied but not
// erased, since erasing one would renumber the fingers after it.
int32 FSdlBackend::FingerIndex(SDL_TouchID Touch, SDL_FingerID Finger)
{
    const std::pair<SDL_TouchID, SDL_FingerID> Key{Touch, Finger};
    const auto Found = std::find(Fingers.begin(), Fingers.end(), Key);
    if (Found != Fingers.end())
    {
        return static_cast<int32>(Found - Fingers.begin());
    }
    auto Free = std::find(Fingers.begin(), Fingers.end(), std::nullopt);
    if (Free == Fingers.end())
    {
        // Growing the vector can invalidate Free, so it takes the iterator that insert returns.
        Free = Fingers.insert(Fingers.end(), std::nullopt);
    }
    *Free = Key;
    return static_cast<int32>(Free - Fingers.begin());
}

// True means the event was dealt with, even when nothing was added to Events, as for a key without
// a name. AddEvent then looks no further.
bool FSdlBackend::AddInputEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events)
{
    using EKind = FPlatformEvent::EKind;
    FPlatformEvent Out;
    switch (Event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Out.Kind = Event.type == SDL_KEYDOWN ? EKind::KeyDown : EKind::KeyUp;
        Out.Key = SdlKeyName(Event.key.keysym.sym);
        Out.bRepeat = Event.key.repeat != 0;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        Out.Kind = Event.type == SDL_CONTROLLERBUTTONDOWN ? EKind::KeyDown : EKind::KeyUp;
        Out.Key = SdlControllerButtonName(Event.cbutton.button);
        Out.bGamepad = true;
        break;
    case SDL_CONTROLLERAXISMOTION:
        Out.Kind = EKind::GamepadAxis;
        Out.Key = SdlControllerAxisName(Event.caxis.axis);
        Out.AxisValue = SdlControllerAxisValue(Event.caxis.axis, Event.caxis.value);
        Out.bGamepad = true;
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        Gamepad->HandleDeviceEvent(Event);
        return true;
    default:
        return false;
    }
    // Keys the game does not read are dropped here.
    if (!Out.Key.empty())
    {
        Events.push_back(std::move(Out));
    }
    return true;
}

void FSdlBackend::AddEvent(const SDL_Event& Event, std::vector<FPlatformEvent>& Events)
{
    using EKind = FPlatformEvent::EKind;
    // The order matters: an open console line must see a key before AddInputEvent turns it into
    // one for the game.
    if (ConsoleLine->HandleEvent(Event, Events) || AddInputEvent(Event, Events))
    {
        return;
    }
    FPlatformEvent Out;
    switch (Event.type)
    {
    case SDL_QUIT:
        Out.Kind = EKind::Quit;
        break;
    case SDL_WINDOWEVENT:
        // SDL follows the closing of the last window with SDL_QUIT, so one click on the close
        // button can add two Quit events.
        if (Event.window.event != SDL_WINDOWEVENT_CLOSE)
        {
            return;
        }
        Out.Kind = EKind::Quit;
        break;
    case SDL_MOUSEMOTION:
        // SDL also turns touches into mouse events; the touch events already carry them.
        if (Event.motion.which == SDL_TOUCH_MOUSEID)
        {
            return;
        }
        Out.Kind = EKind::PointerMove;
        Out.Position = ToViewport(Event.motion.x, Event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Presses and releases pass the same test, so a button that is left out gives neither half
        // of the pair.
        if (Event.button.which == SDL_TOUCH_MOUSEID || !IsReportedButton(Event.button.button))
        {
            return;
        }
        Out.Kind = Event.type == SDL_MOUSEBUTTONDOWN ? EKind::PointerDown : EKind::PointerUp;
        Out.Position = ToViewport(Event.button.x, Event.button.y);
        Out.Button = ToButton(Event.button.button);
        // SDL counts quick clicks in a row: the second press is the double click, while a third
        // arrives with a count of 3 and is not.
        Out.bDoubleClick = Event.type == SDL_MOUSEBUTTONDOWN && Event.button.clicks == 2;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Touch positions are fractions of the window.
        const FIntPoint Viewport = GetViewportSize();
        Out.Kind = Event.type == SDL_FINGERDOWN ? EKind::TouchBegin
                   : Event.type == SDL_FINGERUP ? EKind::TouchEnd
                                                : EKind::TouchMove;
        // A touch at 0.5 across a viewport 2560 pixels wide lands at 1280, so ToViewport has no
        // part in this.
        Out.Position = {Event.tfinger.x * static_cast<float>(Viewport.X),
                        Event.tfinger.y * static_cast<float>(Viewport.Y)};
        Out.Finger = FingerIndex(Event.tfinger.touchId, Event.tfinger.fingerId);
        // The slot is emptied only after its number is in Out, so TouchEnd carries the same number
        // as the finger's TouchBegin.
        if (Event.type == SDL_FINGERUP)
        {
            Fingers[static_cast<size_t>(Out.Finger)].reset();
        }
        break;
    }
    default:
        return;
    }
    Events.push_back(Out);
}

// Empties SDL's queue and adds to Events without clearing it first.
void FSdlBackend::PollEvents(std::vector<FPlatformEvent>& Events)
{
    SDL_Event Event;
    while (SDL_PollEvent(&Event) != 0)
    {
        AddEvent(Event, Events);
    }
}

void FSdlBackend::DrawFrame(const FFrameDescription& Frame)
{
    if (ConsoleLine->IsOpen())
    {
        // The caller's frame is const, so the line goes into a copy, made only while the console
        // is open.
        FFrameDescription WithLine = Frame;
        ConsoleLine->AddToFrame(WithLine);
        Drawer->Draw(WithLine);
    }
    else
    {
        Drawer->Draw(Frame);
    }
    SDL_RenderPresent(Renderer.get());
    WaitForFrameCap();
}

void FSdlBackend::PlayRumble(float LowFrequency, float HighFrequency, float DurationSeconds)
{
    Gamepad->Rumble(LowFrequency, HighFrequency, DurationSeconds);
}

void FSdlBackend::WaitForFrameCap()
{
    // With working vsync the present has already waited for the display and this waits for nothing. Where
    // vsync is missing or not honoured (software renderers, virtual displays, a minimised window) it keeps
    // the loop from spinning.
    SDL_DisplayMode Mode{};
    // A failed query and a rate below the minimum, such as a reported 0, both fall back to the
    // default; this also keeps the division below from dividing by zero.
    const bool bKnownRate =
        SDL_GetWindowDisplayMode(Window.get(), &Mode) == 0 && Mode.refresh_rate >= MinRefreshRate;
    const double Period = 1.0 / (bKnownRate ? Mode.refresh_rate : DefaultRefreshRate);
    const double Remaining = Period - SecondsBetween(LastPresent, SDL_GetPerformanceCounter());
    if (Remaining > 0.0)
    {
        // At 60 Hz the period is 16.7 ms; with 10 ms gone 6.7 remain, and the cast cuts that to a
        // delay of 6 ms.
        SDL_Delay(static_cast<Uint32>(Remaining * 1000.0));
    }
    // Read again after the delay, so the next period starts where this wait ended.
    LastPresent = SDL_GetPerformanceCounter();
}
