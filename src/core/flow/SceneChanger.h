#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Dresses its scene as the map the player has chosen: textures, sunlight and the roadside set.
class SceneChanger : public Component {
public:
    static void Describe(Description<SceneChanger>& d);

    /// The roadside set of the chosen map.
    static int& index();
    static int& loadIndex();

    std::shared_ptr<Material> road, cliff, two, ground, bottom;

    void OnCreate() override;
};

}  // namespace nextstop
