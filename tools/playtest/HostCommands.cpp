#include <thread>

#include "core/data/Main.h"
#include "platform/device/Host.h"
#include "platform/net/Http.h"
#include "platform/render/gl/PictureDecoders.h"
#include "platform/scene/Singleton.h"
#include "platform/store/Preferences.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

Value Pref(Driver&, Arguments arguments) {
    const std::string& key = arguments[0].AsText();
    if (arguments.size() == 1) return Preferences::Get(key);
    // Once the game holds the player's record, a value of it goes through the record, as the game's own writes do.
    const Ref<Main>& main = InstanceSlot<Main>();
    if (RecordField* field = main && main->HeldUserData() ? main->HeldUserData()->FieldSavedAs(key) : nullptr) {
        if (arguments[1].IsNull())
            throw DataError(fmt::format("\"{}\" is held in the player's record, and stays", key));
        try {
            field->Assign(arguments[1]);
        } catch (const DataError& error) {
            throw DataError(fmt::format("\"{}\" is held in the player's record: {}", key, error.what()));
        }
        return {};
    }
    Preferences::Set(key, arguments[1]);
    return {};
}

Value Settle(Driver& driver, Arguments) {
    using WallClock = std::chrono::steady_clock;
    const auto deadline = WallClock::now() + std::chrono::seconds(10);
    // What arrives in one frame is taken up in the next, and may then start another transfer.
    // Pictures from the network are decoded on other threads, and drawn in the frame after.
    const auto busy = [] { return Http::IsBusy() || State<PictureDecoders>().Busy(); };
    for (int quietFrames = 0; quietFrames < 3 && WallClock::now() < deadline;) {
        if (busy()) std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrame));
        driver.StepFrame();
        quietFrames = busy() ? 0 : quietFrames + 1;
    }
    return {};
}

}  // namespace

void AddHostCommands(Commands& commands) {
    commands["pref"] = {1, 2, Pref, false};
    commands["settle"] = {0, 0, Settle};
    commands["opened"] = {0, 0, [](Driver&, Arguments) { return ToValue(Host::TakeOpenedUrls()); }};
}

}  // namespace nextstop::playtest
