#include "platform/app/Random.h"

#include <random>

#include "platform/app/Application.h"

namespace nextstop::Random {
namespace {

struct Generator {
    std::mt19937_64 engine{Application::Current().GetOptions().seed};
};

// The standard distributions differ between libraries; the engine does not.
double Fraction() {
    return static_cast<double>(State<Generator>().engine() >> 11) * 0x1p-53;
}

}  // namespace

int Range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Fraction() * (static_cast<double>(high) - low)));
}

float Range(float low, float high) {
    return low + static_cast<float>(Fraction()) * (high - low);
}

}  // namespace nextstop::Random
