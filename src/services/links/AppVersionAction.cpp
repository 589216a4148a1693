/*
 * Walks a list of version actions and uses a mark in Preferences to run each one a single time.
 */
#include "services/links/AppVersionAction.h"

#include "platform/store/Preferences.h"

namespace nextstop {

void AppVersionAction::Describe(Description<AppVersionAction>& d) {
    d.Method("SetVersionActions", &AppVersionAction::SetVersionActions)
        .Method("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action)
        .Method("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& list) {
    for (const VersionAction& action : list) action.CheckAndInvokeVersionAction();
    Log::Info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    // Name and code together are the identity: "1.2" and "12" give "VersionAction (1.2:12)".
    // Changing either, or this format, makes the action run again.
    const std::string key = fmt::format("VersionAction ({}:{})", versionName, versionCode);
    if (Preferences::GetInt(key) == 1) return Log::Info("{} Has Been Invoke Addition Action", key);
    // Marked before the action runs, so even a crash halfway does not repeat it at the next start.
    Preferences::SetInt(key, 1);
    Log::Info("{} begin Invoke Addition Action", key);
    try {
        if (additionAction) additionAction();
        Log::Info("{} end Invoke Addition Action", key);
    } catch (const std::exception& error) {
        Log::Error("{} exception Invoke Addition Action : {}", key, error.what());
    }
}

}  // namespace nextstop
