#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Makes a random level out of a scene that holds every candidate mission and finish.
class LevelCreator : public Component {
public:
    static void Describe(Description<LevelCreator>& d);

    std::vector<Ref<Object>> missionlist, finallist;
    Ref<Object> startpoint;
    int number = 4;

    /// Keeps `number` missions and one finish, and starts where one of the discarded missions stood.
    void CreartLevel();
};

}  // namespace nextstop
