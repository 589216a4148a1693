#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Runs what must be done once for a version of the game, such as changing an old save. No version needs any yet.
class AppVersionAction : public Component {
public:
    struct VersionAction {
        std::string versionName, versionCode;
        std::function<void()> additionAction;

        static void CheckAndInvoke(const std::vector<VersionAction>& list);
        /// An action that throws is not tried again.
        void CheckAndInvokeVersionAction() const;
    };

    static void Describe(Description<AppVersionAction>& d);

    void SetVersionActions() { VersionAction::CheckAndInvoke({}); }
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

    void OnFirstFrame() override { SetVersionActions(); }
};

}  // namespace nextstop
