#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The one owner of the game's time scale. Callers ask for a scale; while any object holds a freeze it is 0.
class TimeManager : public Component {
public:
    static void Describe(Description<TimeManager>& d);

    /// Made when there is none.
    static TimeManager& GetInstance();
    static TimeManager& Instance() { return GetInstance(); }
    static TimeManager* UnSafeInstance();
    /// Whether an instance made from now on outlives its scene.
    static bool& dontDestroyOnLoad();

    static float scale();
    static void SetScale(float value);
    static bool IsTimeFreeze() { return scale() <= 0.001f; }
    /// Holds time until released, or until `item` is destroyed.
    static void FreezeTime(Object* item) { GetInstance().AddLockTimeFreezeItem(item); }
    static void UnFreezeTime(Object* item);

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    void AddLockTimeFreezeItem(Object* item);
    void RemoveLockTimeFreezeItem(Object* item);

    void OnCreate() override;
    virtual void Init();
    void OnFrame() override;

private:
    float preTimeScale = 1;  ///< the scale asked for
    std::vector<Ref<Object>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;
};

}  // namespace nextstop
