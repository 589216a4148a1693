#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Description.h"
#include "platform/scene/Transform.h"

namespace nextstop {

class Component;

/// Whether a search also enters objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose, children, and the components that make it do something. The world owns it.
class Object final : public Entity {
public:
    /// A new, active, empty object in the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    static void Describe(Description<Object>& d);

    /// Whether that field of the description is one of a canvas object's rectangle.
    static bool IsRectField(std::string_view field);

    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;
    /// The template it was made from, if any, so that saving it can nest that template again.
    std::string templatePath;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, under objects that all are, and part of the running world.
    bool IsActive() const { return active_; }
    /// Does nothing when the switch already stands that way.
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    Object& Root();
    const Object& Root() const { return parent_ ? parent_->Root() : *this; }
    /// Copy the list before a loop that adds, moves or destroys children at once.
    const std::vector<Object*>& Children() const { return children_; }
    /// The descendant at a path of names, "Panel/Close", or null.
    Object* Child(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// Becomes the parent's last child; with null, a root of the current scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Lets this object's root, and all under it, survive scene loads.
    void KeepAcrossScenes() { Root().kept_ = true; }
    /// Part of a template: there to be copied, never active.
    bool IsTemplate() { return Root().dormant_; }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<Component*>& Components() const { return components_; }

    // T is a component class or an interface that components implement. Searches go parent first, depth first.
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// As Get, but its absence throws.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const;
    /// On this object or under it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    /// The first component of that described type, or of one derived from it.
    Component* Get(std::string_view typeName) const;

    /// Visits this object and all under it until `visit` returns true, and says whether it did. The tree must not
    /// change meanwhile.
    bool Search(Inactive inactive, const std::function<bool(Object&)>& visit) const;

    /// Calls the operation of that name on every component that has one, enabled or not, if the object is active. The
    /// operation may take the argument or nothing. False when nothing received it.
    bool Send(std::string_view message, const Value& argument = {});
    /// As Send, to this object and all under it.
    bool Broadcast(std::string_view message, const Value& argument = {});

    Entity* Facet(const std::function<bool(const Entity&)>& accepts) override;

private:
    friend class World;

    Object() = default;

    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dormant_ = false;  ///< on a root: a template, or a tree still being built
    bool kept_ = false;     ///< on a root
    bool dying_ = false;
};

/// At the end of the frame, or of the frame in which `delay` seconds of game time have passed. Null is allowed.
void Destroy(Entity* objectOrComponent, float delay = 0);
inline void Destroy(Entity& objectOrComponent, float delay = 0) {
    Destroy(&objectOrComponent, delay);
}
void DestroyNow(Entity& objectOrComponent);

/// Object::SetActive that passes over a missing object. Given a component, it switches the component's object.
void SetActive(Object* object, bool active);
void SetActive(Component* component, bool active);
void SetActive(const std::vector<Ref<Object>>& objects, bool active);

template <class T>
T* Object::Get() const {
    for (auto* component : components_) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> found;
    for (auto* component : components_) {
        if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
    return found;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren(Inactive inactive) const {
    T* found = nullptr;
    Search(inactive, [&](Object& each) { return (found = each.Get<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    Search(inactive, [&](Object& each) {
        for (Ref<T>& match : each.GetAll<T>()) found.push_back(std::move(match));
        return false;
    });
    return found;
}

}  // namespace nextstop
