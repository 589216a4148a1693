#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

class Animator;
class CharacterController;

BOOST_DEFINE_ENUM_CLASS(PlayerState, stand, walk)

/// The walking driver. Where the function Player() is in sight too, write `class Player`.
class Player : public Component {
public:
    static void Describe(Description<class Player>& d);

    Ref<Animator> animator;
    Ref<Object> body;    ///< The model, which turns round to walk backwards.
    float speed = 6;     ///< m/s
    float gravity = 20;  ///< m/s^2

    Ref<CharacterController> controller;
    PlayerState state = PlayerState::stand;
    float forwardVelocity = 0;
    Vec3 moveDirection;  ///< m/s

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop
