/*
 * Dresses the scene for the player's chosen map as soon as the component is created. The key in
 * nowScene leads to a SceneData record, whose textures go onto the materials and whose light sets
 * the sun. The roadside set is left in shared state, where other code can read it through index.
 */
#include "core/flow/SceneChanger.h"

#include "core/data/Main.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"

namespace nextstop {
namespace {

struct Dressing {
    int index = 0;
    int loadIndex = 0;
};

// A material that is not set is passed over.
void Dress(const std::shared_ptr<Material>& material, const std::string& texture) {
    if (material) material->mainTexture = Resources::Get<Texture>(texture);
}

}  // namespace

void SceneChanger::Describe(Description<SceneChanger>& d) {
    d.Field("road", &SceneChanger::road)
        .Field("cliff", &SceneChanger::cliff)
        .Field("two", &SceneChanger::two)
        .Field("ground", &SceneChanger::ground)
        .Field("bottom", &SceneChanger::bottom);
    d.State("index", &SceneChanger::index).State("loadIndex", &SceneChanger::loadIndex);
}

int& SceneChanger::index() {
    return State<Dressing>().index;
}

int& SceneChanger::loadIndex() {
    return State<Dressing>().loadIndex;
}

void SceneChanger::OnCreate() {
    // Reset before the lookup, so it starts at zero even when no map is found; index then keeps
    // its earlier value.
    loadIndex() = 0;
    const auto map = GameDataExtensions::TryGetCustom<SceneData>(Player().nowScene);
    if (!map) return;
    index() = map->itemSkin;
    Dress(road, map->roadTexture);
    Dress(cliff, map->cliffTexture);
    Dress(two, map->twoTexture);
    Dress(ground, map->groundTexture);
    Dress(bottom, map->bottomTexture);
    // Found by its object name; without such an object the light is left alone.
    if (Object* sun = FindObject("Directional light")) sun->Require<Light>().intensity = map->light;
}

}  // namespace nextstop
