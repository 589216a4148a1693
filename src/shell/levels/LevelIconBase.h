#pragma once

#include "core/data/Records.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// The levels of the player's map, in database order.
std::vector<std::shared_ptr<LevelData>> LevelsOfChosenMap();

/// What the icons of both level screens do: stand for a level, and start it when it is open.
class LevelIconBase : public Component {
public:
    static void Describe(Description<LevelIconBase>& d);

    Ref<Text> levelText;
    Ref<Image> lockimage;
    std::vector<Ref<Image>> stars;
    int level = 0;
    int starCount = 0;
    bool islock = false;

    void Show(const LevelData& data);
    void SetLock() { SetLocked(true); }
    void SetUnLock() { SetLocked(false); }
    void OnClick();

private:
    void SetLocked(bool locked);
    /// As `starCount` and `islock` stand.
    virtual void ShowStars() = 0;
};

}  // namespace nextstop
