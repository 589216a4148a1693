#pragma once

#include "gameplay/bus/BusRoadInfo.h"
#include "platform/scene/Event.h"

namespace nextstop {

class DancePeople;

/// The stop behind a bay, on the same object. It announces one passenger to the level, and sends that passenger to the
/// bus once the bay completes.
class BusParkMission : public Component {
public:
    static void Describe(Description<BusParkMission>& d);

    /// In boarding order.
    std::vector<Ref<DancePeople>> list;
    /// For the stop's own show: sounds, the bus's door.
    Event<> onParked;

    Ref<BusRoadInfo> info;  ///< of the bus that parked
    int nowindex = 0;
    /// The bay has completed, and the stop watches for its passengers to be gone.
    bool detect = false;

    void Init();
    /// `obj` is the bus's ParkCube.
    void ParkOK(Object& obj);
    /// Sends the first passenger.
    void Over() { Send(0); }
    /// Sends the others, two seconds apart.
    void NextPeople();

    void OnFirstFrame() override { CallLater("Init", 0.1f); }
    void OnFrame() override;

private:
    /// False when there is no such passenger.
    bool Send(int index);
};

}  // namespace nextstop
