/*
 * Helpers for numbers, angles in degrees and rotations, built on one another: the angle functions
 * rest on Repeat, and the rotations on Normalized. Inputs without a sensible answer, such as equal
 * bounds or a vector of no length, are caught before a division by zero.
 */
#include "platform/math/Math.h"

namespace nextstop {

float InverseLerp(float from, float to, float value) {
    // Bounds may run downwards: from 10 to 0, the value 2 lies at 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // The floor wraps negative values upwards: -30 in 360 gives 330. The clamp catches rounding
    // that slips past either end.
    return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // 5 in a length of 4 gives 4 - |5 - 4| = 3, one step back from the far end.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference wraps to 20, a short turn to the right. Half a turn comes out
    // as 180, not -180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: half way from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

// Solves the damped spring exactly for the time step, so the motion hardly depends on the frame
// rate. From rest, about 41% of the distance is left after smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + rate * offset) * deltaTime;
    velocity = (velocity - rate * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float Angle(Vec3 a, Vec3 b) {
    // atan2 needs no unit vectors and stays exact for nearly parallel ones, where acos would lose
    // digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the abs. The min keeps rounding
    // from pushing acos out of its range.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat FromEuler(Vec3 angles) {
    // The rightmost factor turns first.
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of the forward axis on the ground. It is never negative, so the pitch stays
    // within 90 degrees of level.
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles(std::atan2(-m[2].y, cosPitch), 0, 0);
    if (cosPitch > 1e-4) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding noise just below zero must read as 0, not as 360.
    const auto wrap = [](double radians) {
        const auto degrees = static_cast<float>(glm::degrees(radians));
        return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` gave no direction across `forward`. World up serves unless `forward` is steep; then +Z
    // or -Z stands in, so that looking straight up or down keeps +X on the right.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -z.y * kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace nextstop
