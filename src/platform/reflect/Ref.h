#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace nextstop {

struct TypeInfo;
template <class T>
class Description;

/// What objects and components have in common: a number, a description, and handles that notice their end.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *anchor_ = nullptr; }

    /// Unique within the application, and never reused.
    int Id() const { return id_; }
    const TypeInfo& Type() const { return *type_; }
    /// A destroyed entity's memory stays valid to the end of the frame, so a callback may destroy its own object.
    bool IsDestroyed() const { return !*anchor_; }

    /// The first that `accepts` takes of: this entity, its object, that object's components.
    virtual Entity* Facet(const std::function<bool(const Entity&)>& accepts) = 0;

private:
    template <class T>
    friend class Ref;
    friend class World;

    std::shared_ptr<Entity*> anchor_ = std::make_shared<Entity*>(this);
    const TypeInfo* type_ = nullptr;
    int id_ = 0;
};

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A checked handle to an object or a component. It reads as null once its target is destroyed, and following a null
/// one throws. Whatever outlives a call holds one of these, never a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->Entity::anchor_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowMissing(typeid(T));
        return *target;
    }

private:
    std::shared_ptr<Entity*> anchor_;
};

/// Appends `item` unless the list holds it already.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, std::type_identity_t<T>* item) {
    if (std::ranges::count(list, item, &Ref<T>::Get) == 0) list.emplace_back(item);
}

}  // namespace nextstop
