/*
 * Enters the gameplay components into a TypeRegistry through one function, with a separate Add
 * call for each class it lists. The calls stand in groups that follow the folders of the headers
 * above, and those headers supply the class names the calls use. The function keeps no state of
 * its own: whatever it produces goes into the registry that the caller passes in. Including a
 * header registers nothing by itself, so a new component needs both its header here and an Add
 * line in its group.
 */
#include "gameplay/Components.h"

#include "gameplay/bus/BusRoadInfo.h"
#include "gameplay/bus/WheelSkidmarks.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/bus/ZuvDashboardInputs.h"
#include "gameplay/bus/looks/PartyBus.h"
#include "gameplay/bus/looks/PartyBusofWheelModel.h"
#include "gameplay/bus/looks/WheelFollow.h"
#include "gameplay/camera/CameraAids.h"
#include "gameplay/camera/CameraFit.h"
#include "gameplay/camera/CameraTouchControl.h"
#include "gameplay/camera/SmoothFollow.h"
#include "gameplay/controls/AccelerometerAxis.h"
#include "gameplay/controls/AxisButton.h"
#include "gameplay/controls/GearControls.h"
#include "gameplay/controls/SteeringWheel.h"
#include "gameplay/controls/TouchStick.h"
#include "gameplay/controls/ZuvUIController.h"
#include "gameplay/guide/GuidePoints.h"
#include "gameplay/guide/MissionArrow.h"
#include "gameplay/guide/MissionHandle.h"
#include "gameplay/guide/MissionNode.h"
#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/level/LevelTriggers.h"
#include "gameplay/level/RollingBalance.h"
#include "gameplay/level/SetCarPositionNode.h"
#include "gameplay/minimap/MiniMap.h"
#include "gameplay/minimap/MiniMapPoint.h"
#include "gameplay/road/Map.h"
#include "gameplay/road/RecordPosition.h"
#include "gameplay/road/RoadMapCreator.h"
#include "gameplay/road/Variants.h"
#include "gameplay/scenery/ItemSkin.h"
#include "gameplay/scenery/Lamps.h"
#include "gameplay/scenery/Landscape.h"
#include "gameplay/scenery/PlacementAids.h"
#include "gameplay/stops/BusParkMission.h"
#include "gameplay/stops/DancePeople.h"
#include "gameplay/stops/Outfit.h"
#include "gameplay/stops/ParkArea.h"
#include "gameplay/stops/StationDoor.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/Traffic.h"
#include "gameplay/vehicles/BackLight.h"
#include "gameplay/vehicles/DriverMan.h"
#include "gameplay/vehicles/Helicopter.h"
#include "gameplay/vehicles/Player.h"
#include "gameplay/vehicles/RespawnController.h"
#include "gameplay/vehicles/RideSeat.h"
#include "gameplay/vehicles/RideTriger.h"
#include "gameplay/vehicles/VehicleAudio.h"
#include "gameplay/vehicles/VehicleController.h"

namespace nextstop {

void RegisterGameplayComponents(TypeRegistry& types) {
    // bus
    types.Add<ZuvCarControllerV2>();
    // A component in its own right, because the bus controller does not hold the readings itself:
    // it points to one through `UIInputs` or `overlayInputs` and writes to it on each driven frame
    // when its dashboard is on. The controller's engine, gearbox, sounds and effects have no Add
    // line of their own, since they are plain members that the controller describes together with
    // its own fields.
    types.Add<ZuvDashboardInputs>();
    // This one finds the WheelCollider on its object and adds a SkidTrail there if none exists.
    // Both of those are platform types, which this list leaves out.
    types.Add<WheelSkidmarks>();
    // Carries data alone: a list of objects, with no work on a frame or a physics step.
    types.Add<BusRoadInfo>();

    // bus/looks
    types.Add<PartyBus>();
    types.Add<PartyBusofWheelModel>();
    types.Add<WheelFollow>();

    // camera
    types.Add<SmoothFollow>();
    types.Add<CameraFit>();
    types.Add<CameraTouchControl>();
    types.Add<ShowCarCameraInfo>();
    types.Add<OrthoCameraSetter>();
    types.Add<CameraCullByDistanceWithLayer>();

    // controls
    types.Add<AccelerometerAxis>();
    types.Add<AccelerometerAxis_Z>();
    types.Add<AxisButton>();
    // Inside ZuvCarControllerV2 the same name means a field, the reference to the wheel in the
    // cab. Out here it names the component class.
    types.Add<SteeringWheel>();
    types.Add<ThrottleCtrl1>();
    types.Add<DirCtrl>();
    // The bus can take its own controls from this type or from the one on the next line, and it
    // keeps a separate set of references for each: two pedals, two arrows, a handbrake and a
    // boost.
    types.Add<ZuvUIController>();
    types.Add<ZuvOverlayController>();
    types.Add<TouchPad>();
    types.Add<Joystick>();

    // vehicles
    types.Add<VehicleController>();
    types.Add<BackLight>();
    types.Add<RespawnController>();
    types.Add<RideSeat>();
    types.Add<AudioCtrl>();
    types.Add<HelicopterAudioCtrl>();
    types.Add<Helicopter>();
    types.Add<Airscrew>();
    types.Add<RideTriger>();
    types.Add<GoUpTriger>();
    types.Add<DriverMan>();
    types.Add<SetIKPosition>();
    // The word `class` makes the lookup pass over functions, variables and enumerators called
    // Player, so the argument is the class even where one of those would hide it.
    types.Add<class Player>();

    // level
    types.Add<CarParkGameRule>();
    types.Add<CarParkUICtrl>();
    types.Add<EndTriger>();
    types.Add<OutSideTriger>();
    types.Add<GoodTriger>();
    types.Add<TipTrigrt>();
    types.Add<SetCarPositionNode>();
    types.Add<DrivingLine>();
    types.Add<RollingBalance>();

    // stops
    types.Add<ParkArea>();
    types.Add<ParkTriger>();
    types.Add<ParkInfo>();
    types.Add<BusParkMission>();
    types.Add<DancePeople>();
    types.Add<PoliceAnimatorCtrl>();
    types.Add<StationDoor>();
    types.Add<Outfit>();

    // guide
    types.Add<GuidePoints>();
    types.Add<GuidePointManeger>();
    types.Add<MissionArrow>();
    types.Add<MissionNode>();
    types.Add<GuidePointNode>();
    types.Add<MClickMissionNode>();
    types.Add<MissionHandle>();
    types.Add<MissionCtrl>();

    // minimap
    types.Add<MiniMap>();
    types.Add<MiniMapPoint>();
    types.Add<MiniMapKuai>();

    // road
    types.Add<Map>();
    types.Add<RecordPosition>();
    types.Add<RoadMapCreator>();
    types.Add<RandomStopPosition>();
    types.Add<TrashRandom>();

    // scenery
    types.Add<ItemSkin>();
    types.Add<SkinGroup>();
    types.Add<AlarmLamp>();
    types.Add<ColorDoor>();
    types.Add<LampCull>();
    types.Add<LightChange>();
    types.Add<Pai>();
    types.Add<Daylight>();
    types.Add<Dressing>();
    types.Add<Surroundings>();
    types.Add<Replace>();
    types.Add<SetParent>();

    // traffic
    types.Add<AICar>();
    types.Add<RoadPoint>();
    types.Add<Motorist>();
    types.Add<TrafficFlow>();
}

}  // namespace nextstop
