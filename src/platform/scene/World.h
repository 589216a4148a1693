#pragma once

#include <array>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace nextstop {

constexpr unsigned TickBit(Tick tick) {
    return 1u << static_cast<int>(tick);
}

/// Owns every object and component and takes them through their life cycle. Game code goes through Object, Component,
/// Instantiate and Find; this is the machinery under them. As a system it runs the scene's part of each frame.
class World : public System {
public:
    /// The roots of the loaded scenes and of the kept objects, in order.
    const std::vector<Object*>& Roots() const { return roots_; }
    Entity* FindById(int id) const;

    /// With no parent, the root of a dormant tree, in which no callback runs until it is awakened.
    Object& NewObject(std::string name, Object* parent);
    Component& NewComponent(Object& object, const TypeInfo& type);
    /// Brings a dormant tree into the running world; `place` runs once it hangs there, before any callback.
    void Awaken(Object& root, Object* parent, const std::function<void()>& place = {});
    /// Brings all of a dormant object's children in together, as roots, and discards the object.
    void AwakenChildren(Object& holder);

    /// Re-hangs an object, keeping its local pose. Refresh it afterwards.
    void Move(Object& object, Object* parent);
    std::vector<Object*>& Siblings(const Object& object);
    /// Runs the callbacks that a change of switch or parent calls for.
    void Refresh(Object& object);
    void Refresh(Component& component);

    void DestroyLater(Entity& entity, float delay);
    void DestroyNow(Entity& entity);
    /// Destroys all that is not kept across scenes.
    void DestroyScene();
    void DestroyAll();

    // For the frame loop.
    void Run(Phase phase) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void RunFirstFrames();
    void Run(Tick tick);
    /// Calls every created component of an active object.
    void Tell(const std::function<void(Component&)>& call);
    void DestroyDue();
    void ReleaseDestroyed() { destroyed_.clear(); }

private:
    struct Doomed {
        Ref<Entity> entity;
        double due;  ///< game time
    };

    void Adopt(std::unique_ptr<Entity> entity, const TypeInfo& type);
    void UpdateActive(Object& object, std::vector<Ref<Component>>& affected);
    void RefreshAll(const std::vector<Ref<Component>>& components);
    void Enlist(Component& component);
    void DestroyObject(Object& object);
    void DestroyComponent(Component& component);
    void Bury(Entity& entity);

    std::unordered_map<int, std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
    std::vector<Object*> roots_;
    std::vector<Object*> dormantRoots_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::array<std::vector<Ref<Component>>, 3> ticking_;
    std::vector<Doomed> doomed_;
    int lastId_ = 0;
};

}  // namespace nextstop
