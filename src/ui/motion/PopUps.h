#pragma once

#include "platform/tween/Tween.h"

namespace nextstop {

/// Makes a copy of a reward's text rise and fade, on real time. Several may be in the air at once.
class GetRewardAnim : public Component {
public:
    static void Describe(Description<GetRewardAnim>& d);

    Ref<Object> targetText;
    float animTime = 2;  ///< seconds, the fade included
    float moveOffset = 40;

    void PlayAnim();
    /// Fades the copy out and destroys it.
    void Anim2(Object& clone) const;
};

/// Gives two parts of an unlock button an elastic pop, one just after the other.
class UnlockAnimate : public Component {
public:
    static void Describe(Description<UnlockAnimate>& d);

    std::vector<Ref<Object>> list;

    void shake();
    void Play1() { Pop(0); }
    void Play2() { Pop(1); }

private:
    void Pop(size_t index);

    std::array<Tween, 2> pops_;
};

}  // namespace nextstop
