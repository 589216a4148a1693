#pragma once

#include "platform/audio/AudioSource.h"

namespace nextstop {

class Helicopter;
class VehicleController;

/// Cross-fades an idle loop and a driving loop for the VehicleController on its object.
class AudioCtrl : public Component {
public:
    static void Describe(Description<AudioCtrl>& d);

    std::shared_ptr<AudioClip> lowClip;    ///< Idling.
    std::shared_ptr<AudioClip> hightClip;  ///< Driving.
    float motoPitch = 0.6f;                ///< Of the idle loop.
    float maxPitch = 0.6f;                 ///< Of the driving loop.

    Ref<AudioSource> motoSound, runSound;
    Ref<VehicleController> car;
    float pitch = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// A rotor's loop, which rises with the helicopter's power.
class HelicopterAudioCtrl : public Component {
public:
    static void Describe(Description<HelicopterAudioCtrl>& d);

    std::shared_ptr<AudioClip> audioClip;
    float effect3D = 0.1f;       ///< The spatial blend.
    Ref<Helicopter> helicopter;  ///< When none is given, the one at or above its object.

    Ref<AudioSource> audioSound;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop
