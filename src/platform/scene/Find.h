#pragma once

#include "platform/scene/Component.h"

// Searches of the whole running world, in hierarchy order. They walk the tree: keep what they find.
namespace nextstop {

const std::vector<Object*>& RootObjects();
/// Object::Search over every root.
bool SearchWorld(Inactive inactive, const std::function<bool(Object&)>& visit);

/// The first active object of that name, or at that path from an object of its first name; null when there is none.
Object* FindObject(std::string_view nameOrPath);
Object* FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

/// The first T on an active object, enabled or not.
template <class T>
T* Find() {
    T* found = nullptr;
    SearchWorld(Inactive::Skip, [&](Object& object) { return (found = object.Get<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Object* root : RootObjects())
        std::ranges::move(root->GetAllInChildren<T>(inactive), std::back_inserter(found));
    return found;
}

}  // namespace nextstop
