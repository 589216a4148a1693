#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The switch of the bus's warning beacon. Its picture flashes while that is on.
class LightButton : public Component {
public:
    static void Describe(Description<LightButton>& d);

    Ref<Object> freash;
    bool isOpen = true;
    /// None on a bus without a beacon.
    Ref<Object> light;

    void Init();
    void Open();
    void Close();
    void Click();
    void FreashImage();

    void OnFirstFrame() override;
};

}  // namespace nextstop
