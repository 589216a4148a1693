/*
 * Supplies two yardsticks of bare work: drawing one textured quad, and stepping a plain Bullet
 * world with one vehicle in it. The quad's texture, shader and corners are made once, while each
 * timing binds them and sets the drawing state again, since other drawing may come in between. The
 * physics yardstick builds its whole world anew in each call and gives the median step.
 */
#include "bench/Baselines.h"

#include <GLES3/gl3.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "bench/Timing.h"

namespace nextstop::bench {
namespace {

constexpr char kVertexSource[] = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0, 1); })";

constexpr char kFragmentSource[] = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

Bitmap Pattern() {
    constexpr int kSide = 512;
    Bitmap bitmap{{kSide, kSide}, {}};
    for (int i = 0; i < kSide * kSide; ++i) bitmap.pixels.emplace_back(i, i / kSide, i * 7, 255);
    return bitmap;
}

// The body will point to `shape`, which must therefore outlive it. Bullet takes a mass of 0 as
// static, and such a body needs no inertia.
btRigidBody::btRigidBodyConstructionInfo BodyAt(btVector3 position, btCollisionShape& shape, float mass) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    info.m_startWorldTransform.setOrigin(position);
    if (mass > 0) shape.calculateLocalInertia(mass, info.m_localInertia);
    return info;
}

}  // namespace

FullScreenQuad::FullScreenQuad()
    : texture_(Pattern(), {.mipmaps = false}),
      shader_(kVertexSource, kFragmentSource),
      corners_(sizeof(Vec2), {{VertexAttribute::Float, 2, 0}}) {
    corners_.Upload(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

double FullScreenQuad::Time(RenderTarget& target) const {
    return Milliseconds([&] {
        target.Bind();
        for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
        shader_.Use();
        texture_.Bind();
        corners_.Draw();
        // Waits inside the timed work, because GL calls may return before anything is drawn.
        FinishDrawing();
    });
}

void FinishDrawing() {
    glFinish();
}

double TimeBareStep() {
    btBoxShape groundShape({1000, 1, 1000}), boxShape({1, 1, 1}), chassisShape({1.2f, 1, 4});
    // The world and the vehicle keep the addresses of these bodies. A deque leaves its elements in
    // place as it grows at the end, where a vector would move them.
    std::deque<btRigidBody> bodies;
    bodies.emplace_back(BodyAt({0, -1, 0}, groundShape, 0));
    // Box sizes are half extents: the ground's top is at y = 0, the boxes reach from 0 to 2, and
    // their rows at x = -8 and 8 leave -7 to 7 free for the chassis.
    for (int i = 0; i < 1000; ++i) bodies.emplace_back(BodyAt(btVector3(i % 2 ? 8 : -8, 1, i), boxShape, 0));
    btRigidBody& chassis = bodies.emplace_back(BodyAt({0, 2, 0}, chassisShape, 3000));
    chassis.setActivationState(DISABLE_DEACTIVATION);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    for (btRigidBody& body : bodies) world.addRigidBody(&body);

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 20;
    tuning.m_maxSuspensionForce = 60000;
    btDefaultVehicleRaycaster rays(&world);
    btRaycastVehicle vehicle(tuning, &chassis, &rays);
    vehicle.setCoordinateSystem(0, 1, 2);
    for (int wheel = 0; wheel < 4; ++wheel) {
        const btVector3 hub(wheel % 2 ? 1 : -1, -0.8f, wheel < 2 ? 3 : -3);
        vehicle.addWheel(hub, {0, -1, 0}, {-1, 0, 0}, 0.6f, 0.5f, tuning, wheel < 2);
        vehicle.applyEngineForce(600, wheel);
    }
    world.addAction(&vehicle);

    std::vector<double> steps(1500);
    // With 0 substeps Bullet makes exactly one step of the given length, so this simulates 1500 *
    // 0.02 = 30 seconds.
    for (double& step : steps) step = Milliseconds([&] { world.stepSimulation(0.02f, 0); });
    return Median(steps);
}

}  // namespace nextstop::bench
