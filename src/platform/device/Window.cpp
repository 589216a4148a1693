/*
 * Puts an SDL window, its OpenGL ES context and its input behind the Display interface. OpenWindow
 * makes a Window, whose WindowContext starts SDL, opens the window and creates the context, in
 * that order; a failure there throws std::runtime_error. After that, Poll drains SDL's event queue
 * and Translate turns the events that matter into DeviceEvents. Mouse and finger positions both
 * leave here as drawable pixels counted from the lower left corner.
 */
#include <SDL.h>

#include <optional>

#include "platform/device/Display.h"

namespace nextstop {
namespace {

const Pixels kLeastSize{320, 240};

// SDL keeps only its latest error message, so call this straight after the step that failed,
// before another SDL call can replace the text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Keeps SDL's video side running.
struct Video {
    // The hints come before SDL_InitSubSystem because SDL reads several of them while the video
    // side starts.
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Otherwise SDL would also report a touch as a made-up mouse click, and one tap would
        // arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game, instead of being
        // used up by the change of focus.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // This must be read before the same hint is set below, or our own choice would look like
        // the user's. A driver that the user chose is kept, even one that shows nothing.
        const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Wayland cannot be reached without one of these, and its library would print a complaint of its own.
        const bool noWayland = !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY");
        if (!driverChosen && noWayland && SDL_GetPlatform() == std::string_view("Linux")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // With no display SDL falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !driverChosen) {
            // A constructor that throws never gets its destructor run, so SDL is shut down by hand
            // here.
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on");
        }
        // The result is ignored on purpose of play: without sensors the window still works, and
        // there are simply no tilt events.
        SDL_InitSubSystem(SDL_INIT_SENSOR);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Owns the window too, since GL objects may keep the context after the display is gone.
class WindowContext final : public GlContext {
public:
    WindowContext(const std::string& title, Pixels size) {
        // SDL uses these attributes when it creates the window and the context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window the context stays null too, so the one check below covers both
        // failures, and SDL's message is still that of the step that failed.
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_) Fail("OpenGL ES 3 is not available");
        SDL_SetWindowMinimumSize(window_.get(), kLeastSize.x, kLeastSize.y);
        SDL_GL_SetSwapInterval(1);
    }

    SDL_Window* Handle() const { return window_.get(); }

private:
    // Members are destroyed from last to first: the context, then the window, then SDL itself.
    // Reordering these three would delete the window or the context after SDL_Quit.
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

class Window final : public Display {
public:
    Window(const std::string& title, Pixels size) : context_(std::make_shared<WindowContext>(title, size)) {
        GlContext::Adopt(context_);
        // SDL can start with text input already on. Typing events should come only after
        // AcceptTyping(true).
        SDL_StopTextInput();
        // Keeps the first accelerometer that opens. If one fails to open, the pointer stays null
        // and the search goes on.
        for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
        }
    }

    Pixels Size() const override {
        Pixels size;
        SDL_GL_GetDrawableSize(context_->Handle(), &size.x, &size.y);
        return size;
    }

    void Resize(Pixels size) override { SDL_SetWindowSize(context_->Handle(), size.x, size.y); }
    void Present() override { SDL_GL_SwapWindow(context_->Handle()); }
    void KeepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void AcceptTyping(bool accept) override { accept ? SDL_StartTextInput() : SDL_StopTextInput(); }

    std::vector<DeviceEvent> Poll() override {
        std::vector<DeviceEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (auto translated = Translate(event)) events.push_back(std::move(*translated));
        }
        return events;
    }

private:
    std::optional<DeviceEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN: return Click(TouchPhase::Began, event.button);
            case SDL_MOUSEBUTTONUP: return Click(TouchPhase::Ended, event.button);
            case SDL_MOUSEMOTION: return TouchEvent{TouchPhase::Moved, MousePosition(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
            case SDL_FINGERDOWN: return Finger(TouchPhase::Began, event.tfinger);
            case SDL_FINGERMOTION: return Finger(TouchPhase::Moved, event.tfinger);
            case SDL_FINGERUP: return Finger(TouchPhase::Ended, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Key(event.key);
            case SDL_TEXTINPUT: return TypingEvent{event.text.text};
            case SDL_SENSORUPDATE: return Tilt(event.sensor);
            case SDL_WINDOWEVENT: return Change(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return PauseEvent{true};
            case SDL_APP_DIDENTERFOREGROUND: return PauseEvent{false};
            case SDL_QUIT: return QuitEvent{};
            default: return std::nullopt;
        }
    }

    static std::optional<DeviceEvent> Change(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
            case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
            // A minimised window pauses the game, while one that only loses focus sends a
            // FocusEvent.
            case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
            // A minimised window may come back maximised, so either event ends the pause.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return PauseEvent{false};
            default: return std::nullopt;
        }
    }

    static KeyEvent Key(const SDL_KeyboardEvent& event) {
        // The back key of a phone is reported as Escape, so the game has one key to handle for
        // both.
        const SDL_Keycode key = event.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.keysym.sym;
        return {SDL_GetKeyName(key), event.type == SDL_KEYDOWN, event.repeat != 0};
    }

    /// The sensor gives the push against gravity, in the axes of a phone held upright.
    static TiltEvent Tilt(const SDL_SensorEvent& event) {
        // Dividing by minus gravity turns the push into a pull in g: a phone held upright reads
        // about (0, 9.8, 0), which becomes (0, -1, 0). The cases below turn that from the phone's
        // axes to the screen's. In landscape a pull of (-1, 0, 0) becomes (0, -1, 0), again
        // straight down the screen.
        const Vec3 pull = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
        switch (SDL_GetDisplayOrientation(0)) {
            case SDL_ORIENTATION_LANDSCAPE: return {{-pull.y, pull.x, pull.z}};
            case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {{pull.y, -pull.x, pull.z}};
            case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {{-pull.x, -pull.y, pull.z}};
            default: return {pull};
        }
    }

    std::optional<DeviceEvent> Click(TouchPhase phase, const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
        return TouchEvent{phase, MousePosition(event.x, event.y)};
    }

    TouchEvent Finger(TouchPhase phase, const SDL_TouchFingerEvent& event) const {
        // SDL gives fingers as fractions from the upper left, so y is flipped: (0.5, 0.25) on 800
        // by 600 pixels becomes (400, 450). The mask keeps the id within an int, and adding 1
        // makes the lowest number 1, never 0.
        return {phase, Vec2(event.x, 1 - event.y) * Vec2(Size()), int(event.fingerId & 0xffffff) + 1};
    }

    /// The window's units are larger than pixels on a dense display.
    Vec2 MousePosition(int x, int y) const {
        Pixels units;
        SDL_GetWindowSize(context_->Handle(), &units.x, &units.y);
        // The half aims at the middle of the unit, and y is flipped to run upwards. With 400 by
        // 300 units on 800 by 600 pixels, the mouse at (0, 0) becomes (0.5, 299.5) in units and
        // (1, 599) in pixels.
        return Vec2(x + 0.5f, units.y - y - 0.5f) / Vec2(units) * Vec2(Size());
    }

    std::shared_ptr<WindowContext> context_;
    // Declared after the context, so the sensor is closed before this window lets go of SDL.
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> accelerometer_{nullptr, SDL_SensorClose};
};

}  // namespace

// Going to a key and back gives SDL's own spelling, the one that KeyEvent carries: "escape"
// becomes "Escape". A name that SDL does not know gives an empty string.
std::string KeyName(const std::string& name) {
    return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str()));
}

std::unique_ptr<Display> OpenWindow(const std::string& title, Pixels size) {
    return std::make_unique<Window>(title, size);
}

}  // namespace nextstop
