/*
 * Keeps the debug switch, off at first, in `State<Mode>()` and builds the time suffix: "x" becomes
 * "x -> Time:" followed by `RealTimeText()`.
 */
#include "promotion/PromotDebug.h"

#include "platform/app/State.h"
#include "platform/reflect/Text.h"

namespace nextstop::Ostrana::PromotDebug {
namespace {

struct Mode {
    bool _showDebugLog = false;
};

}  // namespace

void SetDebug(bool flag) {
    State<Mode>()._showDebugLog = flag;
}

bool showDebugLog() {
    return State<Mode>()._showDebugLog;
}

std::string AppendTime(const std::string& message) {
    return message + " -> Time:" + RealTimeText();
}

}  // namespace nextstop::Ostrana::PromotDebug
