/*
 * Drives the clock from two pieces of state: the scale last asked for and the list of objects
 * holding a freeze. SetScale and the lock functions change that state, and OnFrame brings the
 * clock in line with it on every frame, so a new or released lock reaches the clock there. A
 * single instance sits in a shared slot; GetInstance finds or makes it, and OnCreate removes any
 * second one.
 */
#include "core/time/TimeManager.h"

#include "platform/reflect/Text.h"
#include "platform/scene/Find.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

void TimeManager::Describe(Description<TimeManager>& d) {
    d.State("preTimeScale", &TimeManager::preTimeScale)
        .State("lockTimeFreezeItems", &TimeManager::lockTimeFreezeItems)
        .State("scale", &TimeManager::scale, &TimeManager::SetScale)
        .State("dontDestroyOnLoad", &TimeManager::dontDestroyOnLoad)
        .ReadOnly("instance", &TimeManager::UnSafeInstance)
        .ReadOnly("UnSafeInstance", &TimeManager::UnSafeInstance)
        .ReadOnly("Instance", &TimeManager::Instance)
        .ReadOnly("initialised", &TimeManager::initialised)
        .ReadOnly("willDestroy", &TimeManager::willDestroy)
        .ReadOnly("WillBeDestroyed", &TimeManager::WillBeDestroyed)
        .ReadOnly("IsTimeFreeze", &TimeManager::IsTimeFreeze)
        .ReadOnly("lockTimeFreezeItemsCount", &TimeManager::lockTimeFreezeItemsCount);
    d.Method("GetInstance", &TimeManager::GetInstance)
        .Method("Init", &TimeManager::Init)
        .Method("FreezeTime", &TimeManager::FreezeTime)
        .Method("UnFreezeTime", &TimeManager::UnFreezeTime)
        .Method("AddLockTimeFreezeItem", &TimeManager::AddLockTimeFreezeItem)
        .Method("RemoveLockTimeFreezeItem", &TimeManager::RemoveLockTimeFreezeItem);
}

bool& TimeManager::dontDestroyOnLoad() {
    struct Lifetime {
        bool kept = true;
    };
    return State<Lifetime>().kept;
}

TimeManager* TimeManager::UnSafeInstance() {
    return InstanceSlot<TimeManager>();
}

TimeManager& TimeManager::GetInstance() {
    Ref<TimeManager>& instance = InstanceSlot<TimeManager>();
    // One of a scene that is still coming in may not have been created yet; the others remove themselves when they are.
    if (!instance) instance = Find<TimeManager>();
    // The result of Add is not needed, since OnCreate puts the new component into the slot. The
    // return below relies on that having happened by the time Add is done.
    if (!instance) Object::Create("TimeManager").Add<TimeManager>();
    return *instance;
}

float TimeManager::scale() {
    const TimeManager& manager = GetInstance();
    return manager.lockTimeFreezeItems.empty() ? manager.preTimeScale : 0;
}

void TimeManager::SetScale(float value) {
    TimeManager& manager = GetInstance();
    // An instance that Find supplied may not have had its OnCreate yet. Running Init first keeps a
    // later Init from overwriting the requested scale with the clock's.
    manager.Init();
    manager.preTimeScale = std::max(value, 0.0f);
    // During a freeze the request is only remembered. SetScale(2) leaves the clock at 0, and once
    // the locks are gone OnFrame sees 0 != 2 and sets 2.
    if (manager.lockTimeFreezeItems.empty()) Clock::SetScale(value);
}

void TimeManager::UnFreezeTime(Object* item) {
    // Uses the slot directly, so that releasing a lock never creates a manager.
    if (TimeManager* manager = UnSafeInstance()) manager->RemoveLockTimeFreezeItem(item);
}

void TimeManager::AddLockTimeFreezeItem(Object* item) {
    AddOnce(lockTimeFreezeItems, item);
}

void TimeManager::RemoveLockTimeFreezeItem(Object* item) {
    // Removes every entry of the item, so one release is enough however often it asked for a
    // freeze.
    std::erase(lockTimeFreezeItems, item);
}

void TimeManager::OnCreate() {
    Ref<TimeManager>& instance = InstanceSlot<TimeManager>();
    if (instance && instance != this) {
        // Makes OnFrame leave the clock alone for as long as this surplus instance still exists.
        willDestroy = true;
        Destroy(object());
        return;
    }
    instance = this;
    Init();
    if (dontDestroyOnLoad()) object().KeepAcrossScenes();
}

void TimeManager::Init() {
    if (std::exchange(initialised, true)) return;
    preTimeScale = Clock::Scale();
    object().name = "TimeManager";
}

void TimeManager::OnFrame() {
    if (willDestroy) return;
    if (!lockTimeFreezeItems.empty()) {
        Clock::SetScale(0);
        // Holders that were destroyed are dropped after the check. When the last one goes this
        // way, time stays at 0 for this frame and the branch below restores it on the next.
        std::erase(lockTimeFreezeItems, nullptr);
    } else if (Clock::Scale() != preTimeScale) {
        Clock::SetScale(preTimeScale);
        Log::Info("Fix TimeSale :{}", ToText(preTimeScale));
    }
}

}  // namespace nextstop
