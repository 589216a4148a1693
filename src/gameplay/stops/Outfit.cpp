/*
 * Swaps every mesh under the object for the same part of one randomly drawn model.
 */
#include "gameplay/stops/Outfit.h"

#include "platform/app/Random.h"
#include "platform/render/MeshRenderer.h"

namespace nextstop {

void Outfit::OnCreate() {
    const std::string& model = models.at(Random::Range(0, static_cast<int>(models.size())));
    for (MeshRenderer* part : object().GetAllInChildren<MeshRenderer>()) {
        // The part name starts at '#': with model "B", a mesh "A#Arm" becomes "B#Arm". A name
        // without '#' makes substr throw.
        const std::string& worn = part->mesh->name;
        part->mesh = Resources::Get<Mesh>(model + worn.substr(worn.find('#')));
    }
}

}  // namespace nextstop
