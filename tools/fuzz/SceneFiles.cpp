#include "fuzz/FuzzedGame.h"
#include "platform/reflect/Json.h"
#include "platform/scene/SceneReader.h"

/// Any file must be read, or refused with a DataError.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    using namespace nextstop;
    playtest::Driver& game = FuzzedGame();
    try {
        DestroyNow(ReadTemplate(ParseJson({bytes, size}), "Object", "input"));
    } catch (const DataError&) {
    }
    game.StepFrame();
    game.TakeLog();
    return 0;
}
