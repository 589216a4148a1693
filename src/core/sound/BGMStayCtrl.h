#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Starts its scene's music. A playlist that is already playing goes on without a restart.
class BGMStayCtrl : public Component {
public:
    static void Describe(Description<BGMStayCtrl>& d);

    std::string MusicName = "Cover";

    void PlayBGM() const;
    void OnFirstFrame() override { CallLater("PlayBGM", 0.1f); }
};

}  // namespace nextstop
