/*
 * Walks a character by two axes, with the vertical one moving him and the horizontal one turning
 * him. Each frame builds a velocity, turns the model and the object, updates the animation state
 * and finally moves the controller. Only the vertical part of moveDirection carries over between
 * frames.
 */
#include "gameplay/vehicles/Player.h"

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/colliders/CharacterController.h"

namespace nextstop {
namespace {

constexpr float kTurnRate = 100;  // Degrees a second.

}  // namespace

void Player::Describe(Description<Player>& d) {
    d.Field("animator", &Player::animator)
        .Field("body", &Player::body)
        .Field("speed", &Player::speed)
        .Field("gravity", &Player::gravity)
        .State("controller", &Player::controller)
        .State("state", &Player::state)
        .State("forwardVelocity", &Player::forwardVelocity)
        .State("moveDirection", &Player::moveDirection);
}

void Player::OnFirstFrame() {
    controller = object().Require<CharacterController>();
}

void Player::OnFrame() {
    const float delta = Clock::Delta();
    const float forward = Input::Axis("Vertical");
    // Steering is reversed while backing, so the object turns the other way for the same input.
    const float turn = Input::Axis("Horizontal") * (forward < 0 ? -1 : 1);
    // The downward speed builds up on the ground too, which keeps him on it going downhill.
    moveDirection = kUp * (moveDirection.y - gravity * delta) + transform().Forward() * forward * speed;

    if (forward != 0) {
        // Only the model turns round; the object keeps its heading, so walking backwards still
        // moves against Forward. Standing still leaves the model as it last faced.
        const Quat facing = AngleAxis(forward > 0 ? 0 : 180, kUp);
        body->transform().SetLocalRotation(Slerp(body->transform().LocalRotation(), facing, delta * 5));
    }
    transform().Rotate({0, turn * kTurnRate * delta, 0});

    // Turning on the spot counts as walking too.
    const PlayerState now = forward != 0 || turn != 0 ? PlayerState::walk : PlayerState::stand;
    // The exchange stores the new state and returns the old one, so the trigger is set only on a
    // change and not every frame.
    if (std::exchange(state, now) != now) animator->SetTrigger(now == PlayerState::walk ? "Walk" : "Stand");
    controller->Move(moveDirection * delta);
}

}  // namespace nextstop
