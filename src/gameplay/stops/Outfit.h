#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Dresses the jointed person on its object as one of several models, which have the same parts.
class Outfit : public Component {
public:
    static void Describe(Description<Outfit>& d) { d.Field("models", &Outfit::models); }

    /// One is drawn at random.
    std::vector<std::string> models;

    void OnCreate() override;
};

}  // namespace nextstop
