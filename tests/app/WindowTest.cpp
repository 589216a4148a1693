#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/resources/Content.h"
#include "playtest/TemporaryFolder.h"

namespace nextstop {
namespace {

TEST(WindowTest, AGameThatCannotOpenSaysWhyInOneLine) {
    // A driver that fails to make a context may leave an allocation behind in a library it has already unloaded, which
    // the leak checker of a sanitized build can neither name nor suppress. Leaks are not what this test is about.
    const std::pair<const char*, const char*> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "no display"},
        {"xvfb-run -a env SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=2.0 "
         "ASAN_OPTIONS=detect_leaks=0",
         "OpenGL ES 3"},
    };
    for (const auto& [environment, reason] : cases) {
        const playtest::TemporaryFolder folder;
        // Only the game's own output: the virtual display's wrapper may have something to say as it cleans up.
        const std::string command =
            fmt::format("{0} sh -c \"exec timeout 60 '{1}/nextstop' --data-dir '{2}' >'{2}/output' 2>&1\"", environment,
                        Content::Folder().parent_path().string(), folder.Path().string());
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(ReadFile(folder.Path() / "output"),
                    testing::MatchesRegex(fmt::format("nextstop: [^\n]*{}[^\n]*\n", reason)));
    }
}

}  // namespace
}  // namespace nextstop
