#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Turns its object, on which a camera hangs, slowly by itself and faster by the touch axes "TX" and "TY".
class CameraTouchControl : public Component {
public:
    static void Describe(Description<CameraTouchControl>& d);

    bool isRotateAuto = true;           ///< For other components to read: the slow turn never stops.
    float touchMoveSpeed = 10;          ///< On a screen 800 pixels wide.
    float autoRotatrAngularSpeed = 10;  ///< Degrees a second.
    Vec3 angle;                         ///< The Euler angles it is heading for.

    Vec3 startAngle;
    Vec3 nowAngle;

    void resetCamera() { angle = startAngle; }
    void setAuto() { isRotateAuto = true; }
    void setManual() { isRotateAuto = false; }
    void setAutoWithDelay() { CallLater("setAuto", 5); }

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop
