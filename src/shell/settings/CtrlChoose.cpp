/*
 * Keeps the index of the chosen controls in the preferences and shows the tick at that index; the
 * three choices go through Choose, which stores the index and redraws.
 */
#include "shell/settings/CtrlChoose.h"

#include "platform/store/Preferences.h"

namespace nextstop {
namespace {

constexpr char kKey[] = "CtrlType";
// Must match the indices 0 to 2 that Choose1 to Choose3 pass; a saved 3 reads as 0, and that
// fallback is not written back.
constexpr int kTypes = 3;

}  // namespace

void CtrlChoose::Describe(Description<CtrlChoose>& d) {
    d.Field("yess", &CtrlChoose::yess).State("nowChoose", &CtrlChoose::nowChoose);
    d.Method("initCtrlChoose", &CtrlChoose::initCtrlChoose)
        .Method("Choose1", &CtrlChoose::Choose1)
        .Method("Choose2", &CtrlChoose::Choose2)
        .Method("Choose3", &CtrlChoose::Choose3)
        .Method("Freash", &CtrlChoose::Freash);
}

void CtrlChoose::initCtrlChoose() {
    const int saved = Preferences::GetInt(kKey);
    nowChoose = saved >= 0 && saved < kTypes ? saved : 0;
    Freash();
}

void CtrlChoose::Choose(int type) {
    nowChoose = type;
    Preferences::SetInt(kKey, type);
    Freash();
}

void CtrlChoose::Freash() {
    for (int i = 0; i < std::ssize(yess); ++i) SetActive(yess[i], i == nowChoose);
}

}  // namespace nextstop
