#pragma once

#include "devtools/query/SelectorCondition.h"

// The conditions that judge an entry's object, whatever type the entry is.
namespace nextstop {

/// Keeps the objects that have a component of a type, or those that have none.
class SelectorComponentCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorComponentCondition>& d);

    std::string targetComponentName = "Collider";
    bool expectComponent = false;

private:
    std::string JudgedType() const override { return GameObjectSelector::kTransformType; }
    void ApplyRules() override;
};

/// Words within names, in any case.
class SelectorNameCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorNameCondition>& d);

    /// An expect list for the parent's name; an object with no parent passes it.
    Words parentKeyWords;
    Words selfExceptWords, selfExpectWords;

private:
    void ApplyRules() override;
};

class SelectorTagAndLayerCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorTagAndLayerCondition>& d);

    /// Words within the tag.
    Words exceptTags, expectTags;
    LayerMask exceptLayers{0}, expectLayers{0};

private:
    void ApplyRules() override;
};

/// Compares one number of the pose. Each number has its own operation, from `CullTranformLocalPositionX` to
/// `CullTranformLocalScaleZ`; the rotation is the one in the world.
class SelectorTransformCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorTransformCondition>& d);
    /// `flag` is -1 for "less", 0 for "equal" and 1 for "greater"; with any other it is false.
    static bool CompareFloat(float a, float b, int flag);

    float targetValue = 0;
    int flag = 0;

    using Reading = Vec3 (Transform::*)() const;
    void CullBy(Reading reading, int axis);

private:
    /// Its own rules are the buttons.
    void ApplyRules() override { DropDestroyed(); }
};

}  // namespace nextstop
