#pragma once

#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// A cover over everything: it fades in, loads a scene under itself, and fades out, all on real time.
class ChangeScene : public Component, public GuiClient {
public:
    static void Describe(Description<ChangeScene>& d);

    /// What the game's own scene changes use: half a second each way.
    static constexpr float kUsualRate = 2;

    /// Dropped while another change runs. `caddtime` is the change of opacity a second.
    static void StartChange(const std::string& scenename, float caddtime = kUsualRate);
    static bool IsChanging();

    std::shared_ptr<Texture> image;

    void OnCreate() override { ShowGui(*this); }
    void OnFirstFrame() override { lastTime = Clock::Real(); }
    void OnFrame() override;
    void OnGui(Gui& gui) override;

private:
    float nowalpha = 0;
    float addtime = 5;
    bool isOut = true;  ///< covering
    std::string loadName;
    double lastTime = 0;
};

}  // namespace nextstop
