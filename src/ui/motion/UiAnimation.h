#pragma once

#include "platform/canvas/graphics/Image.h"

namespace nextstop {

class ParticleSystem;

/// Plays a list of sprites on its object's image. While game time is stopped it goes on in real time.
class UiAnimation : public Component {
public:
    static void Describe(Description<UiAnimation>& d);

    /// Shared, so that the same one can be unregistered.
    using delegateMovieEvent = std::shared_ptr<std::function<void()>>;

    std::string movieName;
    std::vector<std::shared_ptr<Texture>> lSprites;
    float fSep = 0.083f;  ///< seconds for each sprite
    bool aotoPlay = true;
    /// Passes after the first.
    int loop = 9999;
    bool SetNativeSize = true;
    bool hideWhenStop = true;
    float oldTimeScale = 0;
    Ref<ParticleSystem> _particleSystem;
    /// Runs at every stop.
    std::function<void()> finishAction;

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float process() const {
        return lSprites.empty() ? 0 : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
    }
    float showerWidth() const { return shower ? shower->transform().Size().x : 0; }
    float showerHeight() const { return shower ? shower->transform().Size().y : 0; }

    /// From the present frame.
    void StartPlay() { PlayFrom(curFrame); }
    /// Shows that frame; one past the last ends the pass.
    void Play(int iFrame);
    /// From the first frame. With `finishShow` the last frame stays up.
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    /// From the first frame. With `autoDestory` the object goes after the time of one pass.
    void PlayOnce(bool autoDestory = true);
    void StopPlay();
    void Puase() { doPlay = false; }
    /// Sends a message to its object after that much real time.
    void InvokeRealTime(const std::string& functionName, float delay) { StartRoutine(SendLater(functionName, delay)); }
    void RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
        dMovieEvents[frame].push_back(std::move(delEvent));
    }
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlayFrom(int frame);
    Routine SendLater(std::string functionName, float delay);

    Ref<Image> shower;
    int _loop = 0;  ///< passes still to come
    bool doPlay = false;
    int curFrame = 0;
    float fDelta = 0;  ///< seconds on the present frame
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;
};

}  // namespace nextstop
