/*
 * Looks up objects by walking the tree under each root. Each search hands SearchWorld a visitor,
 * and a visitor that returns true ends the walk.
 */
#include "platform/scene/Find.h"

#include "platform/scene/World.h"

namespace nextstop {

const std::vector<Object*>& RootObjects() {
    return State<World>().Roots();
}

bool SearchWorld(Inactive inactive, const std::function<bool(Object&)>& visit) {
    return std::ranges::any_of(RootObjects(), [&](Object* root) { return root->Search(inactive, visit); });
}

Object* FindObject(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    Object* found = nullptr;
    const bool any = SearchWorld(Inactive::Skip, [&](Object& object) {
        // For "Panel/Title" the object must be named "Panel", and its child "Title" is looked up.
        // Without a slash the whole text is the name.
        if (object.name != nameOrPath.substr(0, slash)) return false;
        found = slash == nameOrPath.npos ? &object : object.Child(nameOrPath.substr(slash + 1));
        return found && found->IsActive();
    });
    // `found` may still hold an inactive child from a candidate that was turned down, so `any`
    // decides.
    return any ? found : nullptr;
}

Object* FindWithTag(std::string_view tag) {
    const std::vector<Ref<Object>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front().Get();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    SearchWorld(Inactive::Skip, [&](Object& object) {
        if (object.tag == tag) tagged.emplace_back(object);
        return false;
    });
    return tagged;
}

}  // namespace nextstop
