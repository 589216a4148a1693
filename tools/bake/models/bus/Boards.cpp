/*
 * Builds the five accessories of a bus, each as a frame with an optional sign, and draws their
 * icons. Sign makes a picture board at the origin, Placed turns and moves its two halves together,
 * and + joins boards into one. Positions come from the lamps, the beacon and the body's surface at
 * a given height, so they follow the design. The array in Boards and the places in BoardIcon must
 * keep the same order.
 */
#include "bake/models/bus/BusParts.h"

namespace bake {
namespace {

/// A framed sign that looks along +Z and shows one of the four strips of the boards' texture.
Board Sign(Vec2 size, int strip) {
    // The frame leaves a 4 cm rim around the picture. Its front is at z = 0.04 and the panel at
    // 0.05, so the two never share a plane. Trimming 0.005 at both ends keeps neighbouring strips
    // out: strip 2 shows v from 0.505 to 0.745.
    return {Box({size + 0.08f, 0.08f}, 0.025f).Painted(kChrome),
            Panel(size, {0, strip * 0.25f + 0.005f}, {1, strip * 0.25f + 0.245f}).At(0, 0, 0.05f)};
}

Board Placed(const Board& board, float yaw, Vec3 position) {
    return {board.frame.Turned(0, yaw).At(position), board.sign.Turned(0, yaw).At(position)};
}

Board operator+(const Board& a, const Board& b) {
    return {a.frame + b.frame, a.sign + b.sign};
}

Board SideAdverts(const BusDesign& bus) {
    const Board sign = Sign({bus.advert.z, bus.advert.z / 4}, 0);
    const Vec3 place{bus.SideAt(bus.advert.y), bus.advert.y, bus.advert.x};
    // The left sign is turned, not mirrored, so its picture isn't reversed.
    return Placed(sign, 90, place) + Placed(sign, -90, place * Vec3(-1, 1, 1));
}

/// In front of the beacon, which the chase camera must still see.
Board RoofSign(const BusDesign& bus) {
    const Vec3 place = bus.Beacon() + Vec3(0, 0.36f, 0.5f);
    const Board sign = Sign({1.5f, 0.38f}, 1);
    // The legs start 2 cm below the roof's top and end at height + 0.18, 5 cm inside the frames,
    // whose lower edge is at height + 0.13.
    const Shape legs = Block({0.06f, 0.2f, 0.1f}).Painted(kPlastic).At(0.5f, bus.height - 0.02f, place.z).Mirrored();
    // Back to back: the frames are 8 cm deep and 6 cm apart, so they overlap and leave no gap.
    return Placed(sign, 0, place) + Placed(sign, 180, place - Vec3(0, 0, 0.06f)) + Board{legs};
}

Board TailBoard(const BusDesign& bus) {
    const float width = bus.BrakeLamp().x * 2 - 0.46f, y = bus.BrakeLamp().y - 0.08f;
    return Placed(Sign({width, width / 3.6f}, 2), 180, {0, y, bus.BackAt(y) - 0.02f});
}

Board BullBar(const BusDesign& bus) {
    const float x = bus.HeadLamp().x - 0.22f + (bus.face == Face::Round ? 0 : -0.12f), z = bus.length / 2 + 0.2f;
    const float low = bus.skirt + 0.05f, high = bus.HeadLamp().y + 0.22f;
    const Shape hoop = Tube({{-x, low, z - 0.15f},
                             {-x, low + 0.1f, z},
                             {-x, high - 0.1f, z},
                             {0.1f - x, high, z},
                             {x - 0.1f, high, z},
                             {x, high - 0.1f, z},
                             {x, low + 0.1f, z},
                             {x, low, z - 0.15f}},
                            0.04f, 5);
    return Board{hoop.Painted(kChrome)} + Placed(Sign({x * 2 - 0.1f, x / 2}, 3), 0, {0, high - 0.3f, z});
}

Board LuggageRails(const BusDesign& bus) {
    const float x = bus.SideAt(bus.height) - bus.roofRadius * 0.7f, y = bus.height + 0.26f;
    const float back = bus.BackAt(bus.height) + bus.roofRadius + 0.2f, front = bus.Beacon().z - 0.4f;
    // The first post is a quarter of the way along; steps of another quarter put the others at the
    // half and three quarters.
    const Shape post = Block({0.04f, 0.32f, 0.04f}).At(x, y - 0.32f, glm::mix(back, front, 0.25f));
    const Shape rail =
        Tube({{x, y - 0.34f, back}, {x, y, back + 0.2f}, {x, y, front - 0.2f}, {x, y - 0.34f, front}}, 0.035f, 4) +
        post.Repeated(3, {0, 0, (front - back) / 4});
    const auto suitcase = [&](Vec3 size, Hex color) {
        // The strap stands 1 cm proud of the case at the top, front and back, so their faces don't
        // coincide.
        return Block(size, 0.05f).Smooth().Painted(color) +
               Block({0.07f, size.y + 0.01f, size.z + 0.02f}).Painted(0x5b3a22);
    };
    const Shape luggage = suitcase({0.6f, 0.36f, 0.8f}, 0xe2574c).At(-0.3f, 0, 0) +
                          suitcase({0.5f, 0.46f, 0.66f}, 0x2f9fd0).Turned(0, 8).At(0.32f, 0, -0.03f);
    return {rail.Mirrored().Painted(kChrome) + luggage.At(0, bus.height - 0.03f, back + 0.42f)};
}

}  // namespace

std::array<Board, 5> Boards(const BusDesign& bus) {
    return {SideAdverts(bus), RoofSign(bus), TailBoard(bus), BullBar(bus), LuggageRails(bus)};
}

std::string BoardIcon(const BusDesign& bus, int board) {
    Drawing icon({128, 128});
    icon.View({{0, 0}, {16, 16}}, {{0, 0}, {128, 128}});
    const float top = bus.windows.size() > 1 ? 12 : 10.5f;
    icon.Box({{1.7f, 3.7f}, {14.3f, top + 0.3f}}, 0x2c4763, 1.6f);
    icon.Box({{2, 4}, {14, top}}, 0xe9eef4, 1.3f);
    for (float x = 3; x < 12; x += 2.6f) icon.Box({{x, top - 2.8f}, {x + 2.1f, top - 1}}, 0x2c4763, 0.4f);
    for (const float x : {5.0f, 11.0f}) {
        icon.Disc({x, 4}, 1.5f, kRubber);
        icon.Disc({x, 4}, 0.7f, kChrome);
    }
    // `board` indexes this directly, so it must lie between 0 and 4.
    const Rect places[] = {{{4.5f, 5.2f}, {11.5f, 7.4f}},
                           {{8, top + 0.2f}, {13, top + 2.8f}},
                           {{0.3f, 4.6f}, {2.5f, 9}},
                           {{13.5f, 3.6f}, {15.7f, 8}},
                           {{2.6f, top + 0.2f}, {13, top + 1.8f}}};
    icon.Box(places[board], kAmber, 0.5f);
    icon.Stroke(Rounded(places[board], 0.5f), 0.35f, 0x8a4b00, true);
    return icon.Svg();
}

}  // namespace bake
