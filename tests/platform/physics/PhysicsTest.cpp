/*
 * Runs small physical scenes and checks where bodies end up, which contacts are reported and what
 * casts hit. Objects are spawned from JSON, time is advanced with Step or StepFrames, and results
 * are read from transforms, bodies or a ContactLog. Several tests change the scene and step again,
 * so later figures depend on where the earlier part left things. Expected values follow from the
 * shapes: a plain box is 1 wide and a plain sphere has a radius of 0.5.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Listeners.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/CharacterController.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

// Keeps contacts as one string, so a single comparison checks names, order and count. A trigger
// adds "+name" on entry and "-name" on exit. A collision adds "[own>other" when it starts and "]"
// when it ends.
class ContactLog : public Component, public TriggerListener, public CollisionListener {
public:
    static void Describe(Description<ContactLog>&) {}

    std::string notes;
    int stays = 0;
    // A copy of the latest collision to start, readable once the callback has returned.
    Collision impact;
    // Makes the log destroy whatever enters, root and all, in the middle of the callback.
    bool destroysVisitors = false;

    void OnTriggerEnter(Collider& other) override {
        notes += "+" + other.object().name;
        if (destroysVisitors) DestroyNow(other.object().Root());
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes += "-" + other.object().name; }
    void OnCollisionEnter(const Collision& collision) override {
        notes += "[" + collision.own->object().name + ">" + collision.other->object().name;
        impact = collision;
    }
    void OnCollisionExit(const Collision&) override { notes += "]"; }
};

class PhysicsTest : public GameTest {
protected:
    // The box is 2 thick and centred at -1, so its top is at height 0.
    Object& Ground() {
        return Spawn(R"({"name": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [2000, 2, 2000]}})");
    }

    /// Weightless, and on its way along +Z.
    RigidBody& Flyer(float speed) {
        // The Nose is a second collider on the same body, 2 ahead of the box, so it meets things
        // first.
        auto& body = Spawn(R"({"name": "Flyer", "RigidBody": {"useGravity": false}, "BoxCollider": {}, "children": [
                               {"name": "Nose", "position": [0, 0, 2], "SphereCollider": {}}]})")
                         .Require<RigidBody>();
        body.velocity = kForward * speed;
        return body;
    }
};

TEST_F(PhysicsTest, ABodyRestsOnSceneryAndFallsWhenThatMovesOrGoes) {
    Object& ground = Ground();
    Object& crate =
        Spawn(R"({"name": "Crate", "position": [0, 3, 0], "scale": 2, "RigidBody": {}, "BoxCollider": {}})");
    Step(5);
    // At scale 2 the crate is 2 high, so its centre rests 1 above the ground.
    EXPECT_NEAR(crate.transform().Position().y, 1, 0.02);
    // The ground shrinks about its centre at -1, so its top drops to -0.5 and the crate must
    // follow to 0.5. A body at rest has to notice that its support moved, and below that it has
    // gone.
    ground.transform().SetLocalScale({1, 0.5f, 1});
    Step(4);
    EXPECT_NEAR(crate.transform().Position().y, 0.5, 0.02);
    ground.SetActive(false);
    Step(1);
    EXPECT_LT(crate.transform().Position().y, -4);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAtAnyFrameRateAndCanBePutElsewhere) {
    RigidBody& body = Flyer(10);
    Step(0.1);
    for (const double frame : {1 / 144.0, 1 / 60.0, 1 / 30.0}) {
        for (int i = 0; i < 20; ++i) {
            const float before = body.transform().Position().z;
            // Turning the transform each frame must not upset the position shown. The distance
            // moved in a frame has to match its length, whatever the rhythm of the physics steps.
            body.transform().Rotate({0, 0, 1});
            game().StepFrame(frame);
            ASSERT_NEAR(body.transform().Position().z - before, 10 * frame, 1e-3);
        }
    }
    body.transform().SetPosition({50, 0, 0});
    Step(1);
    // At a speed of 10 the tolerance of 0.25 is 25 ms of flight, which allows for the shown
    // position running slightly behind.
    EXPECT_LT(glm::distance(body.transform().Position(), {50, 0, 10}), 0.25);
}

TEST_F(PhysicsTest, ForcesDragAndConstraints) {
    RigidBody& body = Flyer(0);
    body.mass = 4;
    body.freezePosition = kUp;
    body.freezeRotation = kRight;
    // Puts the centre at the body's origin, so the push at kForward acts at an arm of exactly 1.
    body.centerOfMass = Vec3();
    body.AddForceAtPosition({8, 8, 0}, kForward, ForceMode::Impulse);
    Step(0.1);
    // The impulse (8, 8, 0) over a mass of 4 gives (2, 2, 0), and the frozen y takes away the
    // second part. The arm crossed with the impulse is (-8, 8, 0): the turn about x is frozen and
    // the one about y stays.
    EXPECT_LT(glm::distance(body.velocity, {2, 0, 0}), 1e-4);
    EXPECT_GT(body.angularVelocity.y, 0) << "a push to the right on the nose turns it right";
    EXPECT_EQ(body.angularVelocity.x, 0);
    body.drag = 1;
    Step(1);
    // A drag of 1 for one second leaves 1/e of the speed, about 0.74.
    EXPECT_NEAR(body.velocity.x, 2 / std::exp(1), 0.03);
}

TEST_F(PhysicsTest, TriggersTellEachColliderApartAndReachDisabledListeners) {
    auto& gate = Spawn(R"({"name": "Gate", "position": [0, 0, 10], "BoxCollider": {"isTrigger": true, "size": 6}})")
                     .Add<ContactLog>();
    // The disabled log must still hear its triggers.
    gate.SetEnabled(false);
    // Stands inside the gate but has no body, so it must not appear in the notes.
    Spawn(R"({"name": "Post", "position": [2.5, 0, 10], "BoxCollider": {}})");
    auto& flyer = Flyer(10).object().Add<ContactLog>();
    Step(2);
    EXPECT_EQ(gate.notes, "+Nose+Flyer-Nose-Flyer");
    // Each collider is 1 long and crosses a gate of 6, so it is inside for 7 / 10 = 0.7 seconds.
    // In steps of 0.02 that is 35, the first being the entry, which leaves 34 stays for each of
    // the two.
    EXPECT_NEAR(gate.stays, 2 * 34, 4);
    // The body's log hears of the gate once for each of its two colliders.
    EXPECT_EQ(flyer.notes, "+Gate+Gate-Gate-Gate");

    gate.notes.clear();
    gate.destroysVisitors = true;
    Flyer(10);
    Step(2);
    // The Nose's entry destroys the whole flyer, so its box never enters and no exit follows.
    EXPECT_EQ(gate.notes, "+Nose");
}

TEST_F(PhysicsTest, ACollisionNamesThePartThatHitAndTheSpeedBeforeIt) {
    Spawn(R"({"name": "Wall", "position": [0, 0, 6], "BoxCollider": {"size": [9, 9, 1]}})");
    RigidBody& body = Flyer(8);
    auto& log = body.object().Add<ContactLog>();
    Step(1);
    // The wall's face is at 5.5 and the Nose reaches 2.5 ahead, so the body stops near 3.
    EXPECT_LT(body.transform().Position().z, 3.1);
    // The other's velocity minus its own, taken before the impact: 0 - 8. The normal points from
    // the wall back to the body.
    EXPECT_EQ(log.impact.relativeVelocity, Vec3(0, 0, -8));
    EXPECT_NEAR(log.impact.contacts.at(0).normal.z, -1, 1e-3);
    body.velocity = {0, 0, -2};
    Step(1);
    EXPECT_EQ(log.notes, "[Nose>Wall]");
}

TEST_F(PhysicsTest, LayersThatAreApartPassThroughEachOther) {
    Ground().layer = LayerIndex("Prop");
    Object& ghost =
        Spawn(R"({"name": "A", "layer": "Wheel", "position": [0, 1, 0], "RigidBody": {}, "BoxCollider": {}})");
    Step(2);
    // Ground that held it would have left it at 0.5.
    EXPECT_LT(ghost.transform().Position().y, -10);
}

TEST_F(PhysicsTest, AKinematicBodyPushesAndIsNotPushed) {
    Ground();
    Object& crate = Spawn(R"({"name": "Crate", "position": [0, 0.5, 2], "RigidBody": {}, "BoxCollider": {}})");
    Object& plough =
        Spawn(R"({"name": "Plough", "RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [4, 4, 1]}})");
    // Lets the crate settle first, so the plough has to set a resting body in motion.
    Step(3);
    for (int i = 0; i < 120; ++i) {
        plough.transform().Translate(kForward / 30.0f);
        StepFrames();
    }
    // 120 moves of 1/30 make 4. The plough reaches down into the ground, which must not push it
    // off its path either.
    EXPECT_LT(glm::distance(plough.transform().Position(), {0, 0, 4}), 1e-3);
    // The plough's face ends at 4.5 and the crate's centre is 0.5 ahead of its near side, so about
    // 5.
    EXPECT_GT(crate.transform().Position().z, 4.9);
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidOnTheirLayers) {
    Ground();
    Spawn(R"({"name": "Mist", "position": [0, 8, 0], "BoxCollider": {"isTrigger": true}})");
    Spawn(
        R"({"name": "Log", "layer": "Wall", "position": [0, 4, 0], "CapsuleCollider": {"direction": "X", "height": 4}})");
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->object().name : "none"; };

    // At x 1 the ray would miss an upright capsule, so a hit shows that it lies along X. Its top
    // is at 4 + 0.5, which is 5.5 below the start, and the Mist on the way is a trigger and does
    // not count.
    const auto hit = Physics::Raycast({1, 10, 0}, -kUp, 100);
    ASSERT_EQ(nameOf(hit), "Log");
    EXPECT_NEAR(hit->distance, 5.5, 0.01);
    EXPECT_EQ(nameOf(Physics::Raycast({0, 10, 0}, -kUp, 100, LayerMask::Of(0))), "Ground");
    // The ray ends at height 5, above the Log's top at 4.5.
    EXPECT_EQ(nameOf(Physics::Raycast({0, 10, 0}, -kUp, 5)), "none");
    // Starts inside the ground, which must not count as a hit, and ends below the Log's underside
    // at 3.5.
    EXPECT_EQ(nameOf(Physics::Linecast({0, -1, 0}, {0, 3, 0})), "none");
    EXPECT_EQ(Physics::Linecast({900, 1, 900}, {901, -1, 900})->normal, kUp);
}

TEST_F(PhysicsTest, AScaledMeshCarriesBodiesAndGivesTextureCoordinates) {
    std::vector<MeshVertex> corners;
    // A right triangle whose texture coordinates equal its unscaled x and z, so a hit's place can
    // be read from them.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)})
        corners.push_back({.position = {uv.x, 0, uv.y}, .uv = uv});
    Spawn(R"({"name": "Sheet", "position": [0, 2, 0], "scale": [10, 1, 20]})").Add<MeshCollider>().mesh =
        std::make_shared<Mesh>(corners, std::vector<uint32_t>{0, 1, 2}, std::vector<Mesh::Section>());
    Object& ball = Spawn(R"({"name": "Ball", "position": [4, 4, 4], "RigidBody": {}, "SphereCollider": {}})");
    Step(2);
    EXPECT_NEAR(ball.transform().Position().y, 2.5, 0.03);
    // (1 / 10, 12 / 20) = (0.1, 0.6). The sum is below 1, so the point is on the triangle. Below,
    // 0.9 + 0.6 is past its long side.
    EXPECT_LT(glm::distance(Physics::Raycast({1, 9, 12}, -kUp, 20).value().textureCoord, {0.1, 0.6}), 1e-4);
    EXPECT_FALSE(Physics::Raycast({9, 9, 12}, -kUp, 20));
}

TEST_F(PhysicsTest, AStretchedMeshHasStretchedNormals) {
    Spawn(R"({"name": "Ramp", "scale": [-10, 1, 1]})").Add<MeshCollider>().mesh =
        std::make_shared<Mesh>(std::vector<MeshVertex>{{{0, 0, -1}}, {{0, 0, 1}}, {{1, 1, 0}}},
                               std::vector<uint32_t>{0, 1, 2}, std::vector<Mesh::Section>());
    // The scaled surface rises 1 over 10 towards -x, so its normal leans along (1, 10, 0). Scaling
    // the old normal (-1, 1, 0) like a position would give (10, 1, 0), so it needs the inverse
    // scale. The negative x also mirrors the triangle's winding, yet the normal must still point
    // up.
    EXPECT_LT(Angle(Physics::Raycast({-5, 9, 0}, -kUp, 20).value().normal, {1, 10, 0}), 0.1);
}

TEST_F(PhysicsTest, ABodySlidesOverTheJointsOfAFloorAndStopsAtAStep) {
    // Ten slabs have their tops at -0.5, just under the sledge, and end at z 28.5. The last two
    // are 0.4 higher and make the step.
    for (int i = 0; i < 12; ++i) {
        Spawn(fmt::format(R"({{"position": [0, {}, {}], "BoxCollider": {{"size": [9, 1, 3], "friction": 0}}}})",
                          i < 10 ? -1 : -0.6, 3 * i));
    }
    auto& sledge = Spawn(R"({"RigidBody": {"freezeRotation": 1}, "BoxCollider": {}})").Require<RigidBody>();
    sledge.velocity = kForward * 10.0f;
    Step(2.5);
    // By now the sledge has crossed joints 3 apart, and none of them may catch its front edge.
    EXPECT_NEAR(sledge.velocity.z, 10, 0.1);
    Step(1);
    // The step's face at 28.5 less half the sledge. Unhindered, it would be at 35.
    EXPECT_NEAR(sledge.transform().Position().z, 28, 0.1);
}

TEST_F(PhysicsTest, ATumbleRepeatsExactly) {
    const auto tumble = [&] {
        // Both runs must begin from a fresh application. It also ends the previous one's objects,
        // so the places are copied out before returning.
        Restart();
        Ground();
        std::vector<Object*> crates;
        for (int i = 0; i < 12; ++i) {
            crates.push_back(&Spawn(
                fmt::format(R"({{"position": [0, {}, 0], "angles": {}, "RigidBody": {{}}, "BoxCollider": {{}}}})",
                            2 * i + 1, 17 * i)));
        }
        Step(5);
        std::vector<Vec3> places;
        for (const Object* crate : crates) places.push_back(crate->transform().Position());
        return places;
    };
    // Compared without any tolerance: even the last bit of each position must come out the same.
    EXPECT_EQ(tumble(), tumble());
}

TEST_F(PhysicsTest, ACharacterStepsUpAKerbSlidesAlongAWallAndSetsOffTriggers) {
    Ground();
    Spawn(R"({"name": "Kerb", "position": [0, 0.1, 12], "BoxCollider": {"size": [40, 0.2, 20]}})");
    Spawn(R"({"name": "Wall", "position": [0, 0, 5.5], "BoxCollider": {"size": [40, 6, 1]}})");
    auto& gate =
        Spawn(R"({"name": "Gate", "position": [5, 1, 4], "BoxCollider": {"isTrigger": true}})").Add<ContactLog>();
    auto& walker = Spawn(R"({"name": "Walker", "position": [0, 1, 0], "CharacterController": {"center": [0, 1, 0]}})")
                       .Require<CharacterController>();
    for (int i = 0; i < 240; ++i) {
        // Over 240 frames this adds up to 8 sideways, 8 forwards and a steady push down that keeps
        // the walker on the ground.
        walker.Move(Vec3(2, -5, 2) / 60.0f);
        StepFrames();
    }
    // x gets its full 8, y is the kerb's top at 0.2, and z stops at the wall's face at 5 less the
    // walker's radius of 0.5.
    EXPECT_LT(glm::distance(walker.transform().Position(), {8, 0.2, 4.5}), 0.15);
    EXPECT_TRUE(walker.IsGrounded());
    // The gate lies on the stretch along the wall, so it is passed once, in and out, with no
    // repeats from the many small moves.
    EXPECT_EQ(gate.notes, "+Walker-Walker");
}

}  // namespace
}  // namespace nextstop
