#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/physics/Listeners.h"

namespace nextstop {

/// Whether this is the part of a bus by which bays and guide nodes know it.
inline bool IsParkCube(const Collider& collider) {
    return collider.object().name == "ParkCube";
}

/// One trigger volume of a bay.
class ParkTriger : public Component, public TriggerListener {
public:
    static void Describe(Description<ParkTriger>& d);

    int hitCount = 0;  ///< ParkCubes inside
    /// The one that entered last, until any leaves.
    Ref<Object> target;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The bar that fills while the bus is held in a bay.
class ParkInfo : public Component {
public:
    static void Describe(Description<ParkInfo>& d);

    Ref<Image> bar;
    /// Optional advice, for while the bar is empty and for once it has begun to fill.
    Ref<Object> whileEmpty, whileFilling;

    void SetBar(float t);
};

/// A parking bay. It completes, once, when the bus has been held in its centre, clear of its sides and nearly at rest:
/// its own object gets the message "ParkOK" with the bus's ParkCube, and everyone else a notification.
class ParkArea : public Component {
public:
    static void Describe(Description<ParkArea>& d);

    std::vector<Ref<ParkTriger>> Sides;
    Ref<ParkTriger> center;
    float angle = 0;
    float time = 0;          ///< seconds held
    float completeTime = 2;  ///< seconds needed; a moving bus earns only the first half
    float progress = 0;
    bool succeed = false;
    std::string ParkCompleteSendMessge = "ParkComplete";
    float targetSpeed = 0;  ///< m/s, over the ground
    Ref<ParkInfo> bar;

    void OnFrame() override;

private:
    bool IsOnALine() const;
    void Hold();
    void ShowBar(float fill);
    void RemoveBar();
};

}  // namespace nextstop
