/*
 * Registers the baking jobs of the buses: a model and a template for each design, then the
 * textures, icons and any wheel models of its items. Template texts are composed during
 * registration, while models and pictures are made by the functions handed over with their jobs.
 * Part and job names must match the mesh paths that BusTemplate writes, such as "Bus/car1#Board1".
 */
#include "bake/models/bus/BusJobs.h"

#include <fmt/format.h>

#include <fstream>

#include "bake/art/Art.h"
#include "bake/models/bus/BusParts.h"
#include "bake/models/bus/BusTemplate.h"
#include "bake/models/bus/Livery.h"
#include "bake/models/bus/Wheels.h"

namespace bake {
namespace {

constexpr const char* kCode = "models/bus";

Model BusModel(const BusDesign& bus) {
    const Shape bodywork = Bodywork(bus);
    Model model;
    model.Add("Body", bodywork, "Bus/" + bus.key + "_Body");
    model.Add("Body", ShadeCorners(Fittings(bus), {.reach = 0.25f, .strength = 0.3f}, bodywork), "Bus/Trim");
    model.Add("Cabin", Cabin(bus)).Add("SteeringWheel", SteeringWheel());
    // Counts from 1, as the template does. Board5 comes with an empty sign, since the luggage
    // rails carry no picture.
    for (int number = 1; const Board& board : Boards(bus)) {
        const std::string part = fmt::format("Board{}", number++);
        model.Add(part, board.frame, "Bus/Trim").Add(part, board.sign, "Bus/Boards");
    }
    // With `wheelModels` set, AddItemJobs registers a model for each wheel item instead.
    if (!bus.wheelModels) model.Add("Wheel", TexturedWheel(16), "Bus/" + bus.key + "_Wheel");
    return model;
}

void AddTemplate(Bakery& bakery, const std::string& name, std::string json) {
    bakery.Add({"templates/" + name + ".json", {bakery.Recipe(kCode)}, [json = std::move(json)](const Path& file) {
                    std::ofstream(file) << json << '\n';
                }});
}

void AddItemJobs(Bakery& bakery, int busIndex, int item) {
    const BusDesign& bus = BusDesigns()[busIndex];
    const auto key = [&](const char* kind) { return fmt::format("{}_{}{}", bus.key, kind, item + 1); };
    const auto art = [&](const std::string& name, auto draw) { AddDrawnArt(bakery, name, kCode, draw); };
    const WheelLook wheel = WheelLookOf(busIndex, bus.wheelAccent, item);

    // Although `bus` is a reference, `[=]` copies the whole design into the function.
    art("CarTex/" + key("Paint"), [=] { return PaintTexture(bus, bus.liveries[item]); });
    art("CarTex/" + key("Wheel"), [=] { return WheelPicture(wheel, false); });
    art("Icon/" + key("Wheel"), [=] { return WheelPicture(wheel, true); });
    art("Icon/" + key("Borad"), [=] { return BoardIcon(bus, item); });
    if (bus.wheelModels) {
        const std::string name = "Wheel/" + key("Wheel");
        AddModel(bakery, name, kCode, [=] { return Model(ModelledWheel(wheel), "Bus/Wheel"); });
        AddTemplate(bakery, name, WheelTemplate(name));
    }
}

}  // namespace

// `index` must stay in step with the loop, because AddItemJobs uses it to look the design up
// again.
void AddBusJobs(Bakery& bakery) {
    for (int index = 0; const BusDesign& bus : BusDesigns()) {
        AddModel(bakery, "Bus/" + bus.key, kCode, [bus] { return BusModel(bus); });
        AddTemplate(bakery, "BusModel/" + bus.key, BusTemplate(bus));
        for (int item = 0; item < kItemsOfAKind; ++item) AddItemJobs(bakery, index, item);
        ++index;
    }
}

}  // namespace bake
