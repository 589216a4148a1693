/*
 * Owns the state of one run and drives its systems through the phases of each frame. State objects
 * live in numbered slots, and those that are systems are also listed in order of creation, which
 * is the order they run in. RunFrame takes either the paused path or the full one, and both end in
 * Commit. Pause requests only set flags; they take effect at the edges of a frame.
 */
#include "platform/app/Application.h"

#include <cstdlib>
#include <utility>

#include "platform/app/Clock.h"
#include "platform/app/Log.h"

namespace nextstop {
namespace {

Application* current = nullptr;

// A variable that is set but empty counts as not set.
std::filesystem::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "nextstop";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in: give --data-dir");
    return std::filesystem::path(home) / ".local/share/nextstop";
}

}  // namespace

size_t detail::NewSlot() {
    // Numbers are given out once per process, while the slots belong to one application, so a
    // later application finds them empty.
    static size_t count = 0;
    return count++;
}

void* detail::FindState(size_t slot) {
    const auto& slots = Application::Current().slots_;
    return slot < slots.size() ? slots[slot].get() : nullptr;
}

void detail::StoreState(size_t slot, std::shared_ptr<void> state, System* system) {
    Application& app = Application::Current();
    if (slot >= app.slots_.size()) app.slots_.resize(slot + 1);
    app.slots_[slot] = std::move(state);
    app.slotsByAge_.push_back(slot);
    if (system) app.systems_.push_back(system);
}

Application::Application(Options options) : options_(std::move(options)) {
    if (current) throw std::logic_error("an application is already running");
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    std::filesystem::create_directories(options_.dataDir);
    // Comes last, so that a constructor that throws leaves no pointer to a dead application.
    current = this;
}

Application::~Application() {
    quitting_ = true;
    EachSystem([](System& system) { system.OnQuit(); });
    RunPhase(Phase::Commit);
    // State may still ask for the current application while it is destroyed, so the pointer is
    // cleared only afterwards. The list of systems holds plain pointers into this state, so no
    // phase may run from here on.
    ReleaseState();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::RunFrame(double seconds, bool draw) {
    // Resuming waits for the start of a frame, which then runs in full. A reason that is set and
    // cleared within one frame never pauses.
    if (paused_ && pauseReasons_.none()) ChangePause(false);
    if (paused_) {
        Clock::BeginPausedFrame(seconds);
        RunPhase(Phase::Paused);
        if (draw) Draw();
    } else {
        Clock::BeginFrame(seconds);
        Advance(draw);
    }
    RunPhase(Phase::Commit);
    if (!paused_ && pauseReasons_.any()) {
        ChangePause(true);
        // A paused phone game may never be resumed, so what was saved just now cannot wait.
        RunPhase(Phase::Commit);
    }
}

void Application::Advance(bool draw) {
    RunPhase(Phase::Input);
    RunPhase(Phase::Transfers);
    RunPhase(Phase::FirstFrames);
    // Depending on the time that has built up, the physics phases may run several times in a frame
    // or not at all.
    while (Clock::BeginPhysicsStep()) {
        RunPhase(Phase::BeforePhysics);
        RunPhase(Phase::PhysicsStep);
        RunPhase(Phase::Physics);
        RunPhase(Phase::AfterPhysicsStep);
    }
    RunPhase(Phase::AfterPhysics);
    RunPhase(Phase::Frame);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunPhase(Phase::AfterFrame);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Sound);
    if (draw) Draw();
    RunPhase(Phase::EndOfFrame);
}

void Application::Draw() {
    RunPhase(Phase::DrawWorld);
    RunPhase(Phase::DrawCanvas);
    RunPhase(Phase::DrawOverlay);
}

// By index: a system may bring another into being.
template <class Call>
void Application::EachSystem(Call call) {
    // The size is read again on each turn: if the second of three systems creates a fourth, that
    // one still gets the present call. Iterators would not survive the growth of the list.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded("The platform", [&] { call(*systems_[i]); });
}

void Application::RunPhase(Phase phase) {
    EachSystem([phase](System& system) { system.Run(phase); });
}

void Application::ChangePause(bool paused) {
    // Set first, so that a system that asks IsPaused from OnPause gets the new answer.
    paused_ = paused;
    EachSystem([paused](System& system) { system.OnPause(paused); });
}

void Application::SetFocused(bool focused) {
    // Only a change is announced; the application starts out focused, so a first call with true is
    // silent.
    if (std::exchange(focused_, focused) == focused) return;
    EachSystem([focused](System& system) { system.OnFocus(focused); });
}

void Application::AnnounceSceneChange() {
    EachSystem([](System& system) { system.OnSceneChange(); });
}

// Youngest first, so that state may rely to its end on whatever its constructor used.
void Application::ReleaseState() {
    while (!slotsByAge_.empty()) {
        // Moving the pointer out empties the slot, and the object dies at the end of the loop's
        // body, after its entry is removed. State that its destructor creates is therefore added
        // behind the removed entry and released by the next turn.
        const std::shared_ptr<void> state = std::move(slots_[slotsByAge_.back()]);
        slotsByAge_.pop_back();
    }
}

}  // namespace nextstop
