#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The base of everything that starts a rewarded video. The facade calls back the last one that did.
class SDKComponent : public Component {
public:
    static void Describe(Description<SDKComponent>& d) {
        d.Method("FreashData", &SDKComponent::FreashData)
            .Method("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
            .Method("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
            .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
    }

    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    /// The video has paid out.
    virtual void OnRewardAdCompleted() {}
};

}  // namespace nextstop
