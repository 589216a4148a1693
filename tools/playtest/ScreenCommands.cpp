/*
 * Adds the commands that feed input to the device and look at what it shows. Touches, keys, tilt,
 * typing, the wheel, focus and pause share one path: Sending wraps a reader that turns the
 * arguments into an event, which then waits for the next frame. Texts and screenshots step no
 * frame of their own, but lay the canvases out first.
 */
#include "platform/canvas/Canvases.h"
#include "platform/device/Device.h"
#include "platform/gui/GuiSystem.h"
#include "playtest/Commands.h"
#include "playtest/Tap.h"

namespace nextstop::playtest {
namespace {

constexpr int kSmallestScreen = 64, kLargestScreen = 8192;

// Takes the first two arguments and ignores the rest, so the caller must have made sure of two.
Vec2 ReadVec2(Arguments arguments) {
    return {arguments[0].AsNumber(), arguments[1].AsNumber()};
}

DeviceEvent ReadTouch(Arguments arguments) {
    const std::string& action = arguments[0].AsText();
    if (action != "down" && action != "move" && action != "up") arguments[0].Reject(R"("down", "move" or "up")");
    const TouchPhase phase = action == "down" ? TouchPhase::Began
                             : action == "up" ? TouchPhase::Ended
                                              : TouchPhase::Moved;
    // ["down", 100, 200] begins a touch at (100, 200), and the absent fourth argument counts as 0.
    return TouchEvent{phase, ReadVec2(arguments.subspan(1)), arguments.size() > 3 ? FromValue<int>(arguments[3]) : 0};
}

DeviceEvent ReadKey(Arguments arguments) {
    // An empty name stands for a key that is not known, and is refused before anything is queued.
    const std::string name = KeyName(arguments[0].AsText());
    if (name.empty()) arguments[0].Reject("the name of a key");
    return KeyEvent{name, arguments[1].AsFlag()};
}

/// A command that queues an event for the next frame.
Command Sending(size_t leastArguments, size_t mostArguments, DeviceEvent (*read)(Arguments)) {
    // The reader is a plain function pointer, so a lambda passed for it cannot capture anything.
    // It runs before Send, so an argument that it refuses leaves nothing queued.
    return {leastArguments, mostArguments, [read](Driver&, Arguments arguments) {
                State<Device>().Send(read(arguments));
                return Value();
            }};
}

Value TapControl(Driver& driver, Arguments arguments) {
    Tap(driver, arguments[0]);
    return {};
}

Value Texts(Driver&, Arguments) {
    State<Canvases>().LayOut();
    std::vector<std::string> texts = State<Canvases>().VisibleTexts();
    for (const GuiItem& item : State<GuiSystem>().Items()) {
        if (!item.text.empty()) texts.push_back(item.text);
    }
    return ToValue(texts);
}

Value Screenshot(Driver&, Arguments arguments) {
    State<Canvases>().LayOut();
    State<Device>().Capture().WritePng(arguments[0].AsText());
    const GlContext::Counts counts = GlContext::Current()->counts;
    return Value::Table{{"drawCalls", counts.drawCalls}, {"triangles", counts.triangles}};
}

Value Resize(Driver&, Arguments arguments) {
    // Both sides are checked before the display changes. The bounds are allowed themselves: 64
    // passes and 63 is refused.
    for (const Value& side : arguments) {
        if (side.AsInteger() < kSmallestScreen || side.AsInteger() > kLargestScreen) side.Reject("64 to 8192 pixels");
    }
    State<Device>().GetDisplay().Resize(ReadVec2(arguments));
    return {};
}

}  // namespace

// Driver::Run checks these counts before it calls a command, which is what keeps the indexing in
// the readers within range. A reader that comes to use one more argument needs its counts changed
// here too.
void AddScreenCommands(Commands& commands) {
    commands["tap"] = {1, 1, TapControl};
    commands["texts"] = {0, 0, Texts};
    commands["screenshot"] = {1, 1, Screenshot};
    commands["resize"] = {2, 2, Resize};
    commands["pointer"] = Sending(3, 4, ReadTouch);
    commands["key"] = Sending(2, 2, ReadKey);
    // ReadVec2 takes x and y from the first two arguments, and the third becomes z.
    commands["tilt"] =
        Sending(3, 3, [](Arguments a) -> DeviceEvent { return TiltEvent{Vec3(ReadVec2(a), a[2].AsNumber())}; });
    commands["type"] = Sending(1, 1, [](Arguments a) -> DeviceEvent { return TypingEvent{a[0].AsText()}; });
    commands["wheel"] = Sending(1, 1, [](Arguments a) -> DeviceEvent { return WheelEvent{{0, a[0].AsNumber()}}; });
    commands["focus"] = Sending(1, 1, [](Arguments a) -> DeviceEvent { return FocusEvent{a[0].AsFlag()}; });
    commands["pause"] = Sending(1, 1, [](Arguments a) -> DeviceEvent { return PauseEvent{a[0].AsFlag()}; });
}

}  // namespace nextstop::playtest
