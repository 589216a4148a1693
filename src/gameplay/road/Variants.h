#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Keeps one of several prepared variants of a bus stop, drawn at random, and destroys the rest.
class RandomStopPosition : public Component {
public:
    static void Describe(Description<RandomStopPosition>& d);

    std::vector<Ref<Object>> stopPoints;
    /// The variant kept, now a top-level object.
    Ref<Object> chosen;

    void OnCreate() override;
};

/// Shows one of several prepared props.
class TrashRandom : public Component {
public:
    static void Describe(Description<TrashRandom>& d);

    int randomIndex = 0;
    std::vector<Ref<Object>> trashTypes;

    /// For authoring: lists the children.
    void AddTrashTypes();
    /// Under a "Factory" the prop itself is shown; elsewhere a top-level copy of it.
    void SetTrashType(int targetIndex);
};

}  // namespace nextstop
