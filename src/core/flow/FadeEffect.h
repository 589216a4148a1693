#pragma once

#include "platform/canvas/graphics/Image.h"

namespace nextstop {

/// A fade to black and back, on real time. While one runs, requests for another are dropped.
class FadeEffect : public Component {
public:
    static void Describe(Description<FadeEffect>& d);

    /// Sends the message `messfun` to `messobj` under full cover. Each way takes `ftime` seconds.
    static void DoFade(float ftime, Object* messobj, const std::string& messfun, float keeptime);
    /// Loads the scene under full cover.
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);

    static Ref<FadeEffect>& single();
    /// The scene that the last scene-changing fade began in.
    static std::string& LastSceneName();

    Ref<Image> fader;

private:
    /// Null while another runs.
    static FadeEffect* Begin(float ftime, float keeptime, void (FadeEffect::*whenCovered)());
    Routine Play(void (FadeEffect::*whenCovered)());
    Routine FadeTo(float alpha);
    void TellTarget();
    void LoadScene();

    Ref<Object> mobj;
    std::string mfun;
    float ftime = 0;
    float keeptime = 0;  ///< seconds under full cover
    std::string SceneName;
};

}  // namespace nextstop
