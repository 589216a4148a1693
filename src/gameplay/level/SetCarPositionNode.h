#pragma once

#include "platform/render/MeshRenderer.h"

namespace nextstop {

/// Where the bus starts, and which way it faces.
class SetCarPositionNode : public Component {
public:
    static void Describe(Description<SetCarPositionNode>& d);

    /// Markers for the author, hidden in play.
    std::vector<Ref<MeshRenderer>> meshs;

    /// Brings the level's bus here.
    void SetCarPosition();

    void OnFirstFrame() override;
};

}  // namespace nextstop
