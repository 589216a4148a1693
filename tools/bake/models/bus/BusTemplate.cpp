/*
 * Writes the JSON templates that place a bus's meshes, lights and wheels. BusTemplate starts from
 * "BusModel/Base", sets entries under path-like keys and takes positions from the design, and
 * Wheels supplies the children. The ordered JSON type keeps entries in the order they are set.
 */
#include "bake/models/bus/BusTemplate.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(Vec3 vector) {
    // Multiplying by 1000.0 moves to double, so 0.44f is written as 0.44 without the float's stray
    // digits.
    const auto millimetres = [](float metres) { return std::round(metres * 1000.0) / 1000; };
    return {millimetres(vector.x), millimetres(vector.y), millimetres(vector.z)};
}

Json Wheels(const BusDesign& bus) {
    Json wheels;
    const std::string mesh = bus.wheelModels ? "Wheel/" + bus.key + "_Wheel1" : "Bus/" + bus.key + "#Wheel";
    for (size_t axle = 0; axle < bus.axles.size(); ++axle) {
        for (const float side : {-1.0f, 1.0f}) {
            // Gives WheelFL, WheelFR, WheelRL and so on, with X for a third axle. The centre is
            // one radius above the ground.
            wheels.push_back({{"name", std::string("Wheel") + "FRX"[axle] + (side < 0 ? 'L' : 'R')},
                              {"position", ToJson({bus.wheelX * side, bus.wheelRadius, bus.axles[axle]})},
                              {"scale", ToJson(Vec3(bus.wheelRadius))},
                              {"MeshRenderer", {{"mesh", mesh}}}});
        }
    }
    return wheels;
}

}  // namespace

std::string BusTemplate(const BusDesign& bus) {
    Json json{{"template", "BusModel/Base"}};
    for (const std::string part :
         {"Body", "Cabin", "SteeringWheel", "Board1", "Board2", "Board3", "Board4", "Board5"}) {
        // The key is plain text, slashes included, and missing levels are created on assignment.
        json["/Chassis/" + part]["MeshRenderer"]["mesh"] = "Bus/" + bus.key + "#" + part;
    }
    const auto place = [&](const std::string& part, Vec3 position) {
        json["/Chassis/" + part]["position"] = ToJson(position);
    };
    const auto placePair = [&](const std::string& part, Vec3 right) {
        place(part + "L", right * Vec3(-1, 1, 1));
        place(part + "R", right);
    };
    place("SteeringWheel", bus.SteeringWheel());
    place("FirstPersonCameraTarget", bus.DriversEye());
    place("JingDeng", bus.Beacon() + Vec3(0, 0.18f, 0));
    place("Exhaust", bus.ExhaustPipe());
    place("HeavyExhaust", bus.ExhaustPipe());
    placePair("HeadLight", bus.HeadLamp() + Vec3(0, 0, 0.08f));
    placePair("BrakeLight", bus.BrakeLamp() - Vec3(0, 0, 0.08f));
    placePair("ReverseLight", bus.ReverseLamp() - Vec3(0, 0, 0.08f));
    json["/Shadow"]["GroundShadow"]["size"] = ToJson({bus.width, bus.height, bus.length});
    json["children"] = Wheels(bus);
    return json.dump(2);
}

std::string WheelTemplate(const std::string& mesh) {
    // The double braces make an object; a single pair would give an array of two strings.
    return Json{{"MeshRenderer", {{"mesh", mesh}}}}.dump(2);
}

}  // namespace bake
