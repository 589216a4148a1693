#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Marks its object, while enabled, as the place for a kind of thing.
class FinalPosition : public Component {
public:
    static void Describe(Description<FinalPosition>& d);

    enum class PositionType {
        Money,
        Gold,
        Hp,
        LevelTime,
        ChallengeTime,
        Score,
        Bullet,
        Gun,
        None,
        Oil,
        FWindow,
        CheckPoints,
        TokenKeys
    };
    BOOST_DESCRIBE_NESTED_ENUM(PositionType, Money, Gold, Hp, LevelTime, ChallengeTime, Score, Bullet, Gun, None, Oil,
                               FWindow, CheckPoints, TokenKeys)

    PositionType positionType = PositionType::Money;

    static std::vector<Ref<FinalPosition>>& positionList();
    static void AddToList(FinalPosition* marker);
    static void RemoveFromList(FinalPosition* marker) { std::erase(positionList(), marker); }
    /// The marker of that kind that was enabled last, or null.
    static FinalPosition* GetFinalPosition(PositionType type);
    /// The parent for dialogs: the marker of that kind, or else the object named "FWindow". Throws without either.
    static Object& GetFWindow();

    void OnEnable() override { AddToList(this); }
    void OnDisable() override { RemoveFromList(this); }
};

}  // namespace nextstop
