#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace nextstop {

/// Something loaded by path and shared: a picture, a mesh, a sound. A kind of resource T provides
///
///     static std::shared_ptr<T> Load(const std::string& path);
///
/// which gives null when there is no such resource and throws when its file is damaged.
class Resource {
public:
    virtual ~Resource() = default;

    /// The path it was loaded by; empty for one made at run time.
    std::string name;
};

namespace detail {
using ResourceLoader = std::shared_ptr<Resource> (*)(const std::string& path);
std::shared_ptr<Resource> LoadResource(const std::type_info& kind, const std::string& path, ResourceLoader loader);
[[noreturn]] void ThrowNoResource(const std::type_info& kind, const std::string& path);
}  // namespace detail

namespace Resources {

/// The resource at `path`, loaded once for the application, or null when there is none.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const auto loader = [](const std::string& wanted) -> std::shared_ptr<Resource> { return T::Load(wanted); };
    return std::static_pointer_cast<T>(detail::LoadResource(typeid(T), path, loader));
}

/// As Load, but a missing resource is an error.
template <class T>
std::shared_ptr<T> Get(const std::string& path) {
    std::shared_ptr<T> resource = Load<T>(path);
    if (!resource) detail::ThrowNoResource(typeid(T), path);
    return resource;
}

}  // namespace Resources
}  // namespace nextstop
