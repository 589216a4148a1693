#include "platform/resources/Resources.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "platform/app/Errors.h"
#include "platform/app/State.h"

namespace nextstop::detail {
namespace {

/// Keeps what has been loaded until a scene change finds nobody else holding it.
struct Cache : System {
    void Run(Phase) override {}

    void OnSceneChange() override {
        // Again and again, since a material that goes may have been the last to hold its texture.
        while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
        }
    }

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> loaded;
};

}  // namespace

std::shared_ptr<Resource> LoadResource(const std::type_info& kind, const std::string& path, ResourceLoader loader) {
    auto& loaded = State<Cache>().loaded;
    if (const auto found = loaded.find({kind, path}); found != loaded.end()) return found->second;

    std::shared_ptr<Resource> resource = ReadingAt(path, [&] { return loader(path); });
    if (resource) {
        resource->name = path;
        loaded[{kind, path}] = resource;
    }
    return resource;
}

void ThrowNoResource(const std::type_info& kind, const std::string& path) {
    throw DataError(fmt::format("there is no {} \"{}\"", TypeName(kind), path));
}

}  // namespace nextstop::detail
