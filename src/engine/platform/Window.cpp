/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the program from it. Each round of
 * Run handles the waiting events, which feed Input, Screen and the pause state, then runs and
 * draws a frame and sleeps until the next is due. While the program is paused no frames run, and
 * the wait for events takes the place of that sleep. Positions from the mouse and from fingers
 * both end up as pixels of Screen, counted from the bottom left.
 */
#include "engine/platform/Window.h"

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/base/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <thread>

namespace Engine {
namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;
constexpr int DepthBits = 16;
/// How long a sleeping window may take to notice a signal.
constexpr int WakeUpMilliseconds = 200;
/// A display that really sets the pace must never meet the frame limit, so that lies a little above its rate.
constexpr double LimitAboveDisplayRate = 1.02;

// Real fingers have numbers from 0 up.
constexpr std::int64_t MouseFinger = -1;
// The space bar plays a finger too, with a number of its own so that it and the mouse can be held
// together.
constexpr std::int64_t SpaceBarFinger = -2;

// To be called right after the SDL call that failed, as a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0} ({1}).", what, SDL_GetError()));
}

/// Keeps the video system open.
struct Video {
    Video() {
        // Otherwise SDL would also report a touch as a mouse press, and one finger would count as
        // two.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Left to itself SDL falls back to drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that shows nothing is accepted when the environment asks for one by name.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run for an object whose constructor throws, so SDL is closed
            // here.
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on.");
        }
    }
    ~Video() { SDL_Quit(); }
};

} // namespace

class Window::Backend {
public:
    explicit Backend(const std::string& title) {
        // SDL reads these attributes when it creates the window and the context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);

        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      Screen::DefaultWidth, Screen::DefaultHeight,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window there is no context either, so the one check below covers both
        // failures.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("This display has no OpenGL ES 3");

        SDL_SetWindowMinimumSize(window.get(), SmallestWidth, SmallestHeight);
        SDL_StopTextInput();
        // This acts on the current context, which SDL_GL_CreateContext has just set. A display
        // that refuses leaves the pace to WaitForNextFrame alone.
        hasVerticalSync = SDL_GL_SetSwapInterval(1) == 0;
        MeasureScreen();
    }

    // Runs before the members are destroyed, so the context still exists while Graphics shuts
    // down.
    ~Backend() { Graphics::Shutdown(); }

    void SetIcon(const Texture& picture) {
        // SDL asks for a mutable pointer. The surface borrows the texels, four bytes each, and
        // freeing it leaves them to the picture.
        void* const texels = const_cast<std::uint8_t*>(picture.Texels().data());
        SDL_Surface* const icon = SDL_CreateRGBSurfaceWithFormatFrom(texels, picture.Width(), picture.Height(), 32,
                                                                     picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }

    void HandleEvents() {
        SDL_Event event;
        // Run neither draws nor sleeps while paused, so this wait keeps the loop from spinning. An
        // event ends it early.
        if (Application::IsPaused() && SDL_WaitEventTimeout(&event, WakeUpMilliseconds)) Handle(event);
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }

        // A paused program lets the display sleep, whatever it asked for. SDL is called only when
        // the state has to change.
        const bool keepsAwake = Screen::KeepsAwake() && !Application::IsPaused();
        if (keepsAwake && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
        if (!keepsAwake && !SDL_IsScreenSaverEnabled()) SDL_EnableScreenSaver();
    }

    void Present() {
        Graphics::Draw();
        SDL_GL_SwapWindow(window.get());
    }

    void WaitForNextFrame() {
        using Clock = std::chrono::steady_clock;
        const int wanted = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : Screen::RefreshRate();
        const std::chrono::duration<double> period(1 / (wanted * (hasVerticalSync ? LimitAboveDisplayRate : 1)));
        // The due time advances by whole periods, so small delays even out. After a long frame it
        // starts again from now, which avoids a burst of frames to catch up. With a display of 60
        // Hz, vertical sync and no target, the period is 1 / 61.2 s, about 16.3 ms, a little less
        // than the display's own 16.7 ms.
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return Handle(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Handle(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Handle(event.button);
        case SDL_MOUSEMOTION:
            // Only a drag counts as a moving finger; a mouse without its left button down is
            // ignored.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                Input::Move(MouseFinger, FromWindow(event.motion.x, event.motion.y));
            }
            return;
        case SDL_FINGERDOWN: return Input::Press(event.tfinger.fingerId, FromShares(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION: return Input::Move(event.tfinger.fingerId, FromShares(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return Input::Release(event.tfinger.fingerId);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetPaused(false);
        // A move to another display can change the refresh rate, so it is measured like a new
        // size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_EXPOSED:
            // Run draws nothing during a pause, so a window that is uncovered then is redrawn
            // here.
            if (Application::IsPaused()) Present();
            return;
        }
    }

    static void Handle(const SDL_KeyboardEvent& event) {
        // A held key sends repeats, which would otherwise count as new presses.
        if (event.repeat) return;
        const bool isDown = event.state == SDL_PRESSED;
        if (isDown) Input::PressKey(static_cast<KeyCode>(event.keysym.sym));
        if (event.keysym.sym != SDLK_SPACE) return;
        isDown ? Input::Press(SpaceBarFinger, Input::SpaceBarPosition()) : Input::Release(SpaceBarFinger);
    }

    void Handle(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        // Comes before the pause is lifted, so only a press can wake the program.
        if (event.state == SDL_RELEASED) return Input::Release(MouseFinger);
        // Without a window manager nothing hands the focus back.
        Application::SetPaused(false);
        Input::Press(MouseFinger, FromWindow(event.x, event.y));
    }

    void MeasureScreen() const {
        int width = 0, height = 0;
        // The size in pixels, which on a dense display is larger than the window's own size.
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        Screen::SetSize(width, height);

        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // SDL gives 0 for an unknown rate; the earlier one then stays.
        if (mode.refresh_rate > 0) Screen::SetRefreshRate(mode.refresh_rate);
    }

    // SDL counts y from the top and Screen from the bottom. On 1366 by 768, the shares (0.5, 0.25)
    // become (683, 576).
    static Vector2 FromShares(float x, float y) { return Vector2(x, 1 - y) * Screen::Size(); }

    // Going through shares evens out the pixel density: x 100 in a window 683 wide becomes 200
    // when the picture has 1366 pixels.
    Vector2 FromWindow(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        const Vector2 shares = Vector2(x, y) / Vector2(size);
        return FromShares(shares.x, shares.y);
    }

    // Members are destroyed from the last to the first: the context goes before its window, and
    // the video system closes after both.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    bool hasVerticalSync = false;
    std::chrono::steady_clock::time_point nextFrame;
};

Window::Window(const std::string& title) : backend(std::make_unique<Backend>(title)) {}

// Defined here because destroying the backend needs the full definition of Backend.
Window::~Window() = default;

void Window::SetIcon(const Texture& picture) {
    backend->SetIcon(picture);
}

void Window::Run() {
    // Events come before each check, so a request to quit ends the loop without another frame, and
    // the continue below still handles them.
    for (backend->HandleEvents(); !Application::IsQuitRequested(); backend->HandleEvents()) {
        if (Application::IsPaused()) continue;
        RunDrawnFrame([this] { Present(); });
        WaitForNextFrame();
    }
}

void Window::Present() {
    backend->Present();
}

void Window::WaitForNextFrame() {
    backend->WaitForNextFrame();
}

} // namespace Engine
