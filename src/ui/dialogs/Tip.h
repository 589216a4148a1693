#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// A tutorial overlay. It stops game time, and goes at the first tap once it has been up for a second.
class Tip : public Component {
public:
    static void Describe(Description<Tip>& d) { d.State("readOver", &Tip::readOver); }

    bool readOver = false;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop
