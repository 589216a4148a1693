#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Fades its object's text through a list, starting anywhere in it.
class ChangeText : public Component {
public:
    static void Describe(Description<ChangeText>& d);

    std::vector<std::string> strs;
    float changetime = 2;  ///< seconds of game time
    int nowIndex = 0;

    void Change();

    void OnFirstFrame() override;
};

}  // namespace nextstop
