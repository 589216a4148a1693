#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "platform/app/Options.h"
#include "platform/app/State.h"

namespace nextstop {

/// Who holds the application paused. It runs again when all have let go.
enum class PauseReason { Device, FullScreenAd };

/// One run of the game: owns all its state and orders its frames. There is one at a time.
class Application {
public:
    explicit Application(Options options);
    /// Tells the components that the game quits, destroys them and commits what they saved.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();

    const Options& GetOptions() const { return options_; }
    bool IsInEditor() const { return options_.editedContent.has_value(); }

    /// Runs one frame, `seconds` of real time after the one before.
    void RunFrame(double seconds, bool draw);
    /// Draws the world as it stands, without moving it on.
    void Draw();

    /// A pause begins at the end of the frame, once its preferences are committed.
    void SetPaused(PauseReason reason, bool paused) { pauseReasons_[static_cast<size_t>(reason)] = paused; }
    bool IsPaused() const { return paused_; }
    bool IsHeldBy(PauseReason reason) const { return pauseReasons_[static_cast<size_t>(reason)]; }
    void SetFocused(bool focused);

    /// Asks whoever runs the frames to stop after this one.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    /// Tells every system that the scene is being replaced.
    void AnnounceSceneChange();

private:
    friend void* detail::FindState(size_t);
    friend void detail::StoreState(size_t, std::shared_ptr<void>, System*);

    void Advance(bool draw);
    void RunPhase(Phase phase);
    void ChangePause(bool paused);
    void ReleaseState();
    template <class Call>
    void EachSystem(Call call);

    Options options_;
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<size_t> slotsByAge_;
    std::vector<System*> systems_;
    std::bitset<2> pauseReasons_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
};

}  // namespace nextstop
