#pragma once

#include "shell/levels/LevelIconBase.h"

namespace nextstop {

/// A level on the level-select screen.
class _LevelIcon : public LevelIconBase {
public:
    static void Describe(Description<_LevelIcon>& d);

    /// Optional; shows on an open level that has no star yet.
    Ref<Object> newMark;

private:
    void ShowStars() override;
};

/// The grid of the chosen map's levels.
class _LevelSelect : public Component {
public:
    static void Describe(Description<_LevelSelect>& d);

    std::vector<Ref<Object>> levelList;

    /// Icons for which the map has no level are hidden.
    void freshLevels();
};

}  // namespace nextstop
