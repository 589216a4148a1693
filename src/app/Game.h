#pragma once

#include "platform/app/Application.h"

namespace nextstop {

/// The application with every floor's components and the platform's services in place, and no scene loaded yet.
class Game : public Application {
public:
    /// Throws when the settings or the saved progress cannot be opened.
    explicit Game(Options options);

    /// Loads that scene, or with no name the first of the build. Throws when it is missing or damaged.
    void Start(const std::string& scene = "");
};

}  // namespace nextstop
