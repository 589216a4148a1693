#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

/// "AudioSource#horn" is the type "AudioSource" and the label "horn".
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view key);

/// Reads references as scene files write them, seen from one object:
///
///     "."  "./Child"  "../Sibling"    from the object itself
///     "Panel"  "Panel/Close"          from the nearest object named Panel
///     "template:Bus/car1"             a template
///     "Engine:AudioSource#idle"       one component of an object named in any of those ways
///
/// The nearest is looked for under the object, then under its parent, and so on up; two equally near are an error.
class PathResolver : public Resolver {
public:
    explicit PathResolver(Object& origin) : origin_(origin) {}

    Entity* Locate(const Value& reference) const override;
    Entity* Nearest(std::string_view typeName) const override;

private:
    Object& FollowPath(std::string_view path) const;
    Object& NearestObject(std::string_view what, const std::function<bool(Object&)>& matches) const;

    Object& origin_;
};

}  // namespace nextstop
