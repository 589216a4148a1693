#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Event.h"

// The places of a level that turn a contact into a notification for the rule.
namespace nextstop {

/// The finish.
class EndTriger : public Component, public TriggerListener {
public:
    static void Describe(Description<EndTriger>& d) { d.Field("onReached", &EndTriger::onReached); }

    /// For the finish's own show.
    Event<> onReached;

    void OnTriggerEnter(Collider& other) override;
};

/// A crash zone.
class OutSideTriger : public Component, public TriggerListener {
public:
    static void Describe(Description<OutSideTriger>&) {}

    void OnTriggerEnter(Collider& other) override;
};

/// A cargo area, which reports every object named "good" that comes or goes.
class GoodTriger : public Component, public TriggerListener {
public:
    static void Describe(Description<GoodTriger>& d);

    int totleGoods = 0;  ///< inside now
    /// Set loose when the level starts.
    std::vector<Ref<Object>> goods;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override { Count(other, 1); }
    void OnTriggerExit(Collider& other) override { Count(other, -1); }

private:
    void Count(const Collider& other, int change);
};

/// Shows a tip once, on the first level only.
class TipTrigrt : public Component, public TriggerListener {
public:
    static void Describe(Description<TipTrigrt>& d) { d.Field("tip", &TipTrigrt::tip); }

    std::string tip;  ///< a template's path

    void OnTriggerEnter(Collider& other) override;

private:
    bool shown_ = false;
};

}  // namespace nextstop
