#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Codec.h"

namespace nextstop {

/// A scene being loaded over several frames.
struct SceneLoad {
    /// Rises to 0.9, stays there while the activation is held, and is 1 once the scene is in.
    float progress = 0;
    /// Also set when the load failed, or another one overtook it.
    bool isDone = false;
    /// Clear it to hold the loaded scene back. Once it is set again, the scene comes in at the end of the next frame.
    bool allowActivation = true;
};

/// For tools: the progress, or null.
template <>
struct Codec<std::shared_ptr<SceneLoad>> {
    static constexpr auto kKind = Shape::Kind::Other;
    static Value Write(const std::shared_ptr<SceneLoad>& load) { return load ? Value(load->progress) : Value(); }
    static void Read(const Value& value, std::shared_ptr<SceneLoad>&, const Resolver&) { value.Reject("nothing"); }
};

/// The scenes under content/scenes/. One that is missing or damaged is reported in the log, and the current one stays.
namespace Scenes {

enum class Mode { Replace, Add };

/// In build order: those that content/data/project.json lists, then the others by name.
std::vector<std::string> Names();
/// Empty when there is no scene with that build index.
std::string NameAt(int buildIndex);
bool Exists(const std::string& name);

const std::string& ActiveName();
/// -1 when no scene is loaded.
int ActiveIndex();
/// Rises with every scene that replaces another, a reload too.
int ChangeCount();

/// At the end of the frame. False when there is no such scene.
bool Load(const std::string& name, Mode mode = Mode::Replace);
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, Mode mode = Mode::Replace);
/// For use between frames. Throws on a missing or damaged scene.
void LoadNow(const std::string& name);

/// For the frame loop.
void AdvanceLoads();

}  // namespace Scenes
}  // namespace nextstop
