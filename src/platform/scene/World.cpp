/*
 * Takes entities from creation through activation, ticking and destruction. entities_ owns them by
 * id, while the other lists refer to them by pointer or Ref. A change of parent or switch first
 * settles the active flags and collects the affected components, and only then runs callbacks,
 * which may themselves change the tree. Components that start running are enlisted for the ticks
 * they want, and Run() drops them once they stop. Destroyed entities move to destroyed_, so their
 * memory outlasts a callback that is still on the stack.
 */
#include "platform/scene/World.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace nextstop {
namespace {

void Call(Component& component, void (Component::*callback)()) {
    Guarded(component.Type().name, [&] { (component.*callback)(); });
}

}  // namespace

Entity* World::FindById(int id) const {
    const auto found = entities_.find(id);
    return found == entities_.end() ? nullptr : found->second.get();
}

// Ids count up from 1 and are not reset by DestroyAll(), so an old id does not find a newer
// entity.
void World::Adopt(std::unique_ptr<Entity> entity, const TypeInfo& type) {
    entity->type_ = &type;
    entity->id_ = ++lastId_;
    entities_[lastId_] = std::move(entity);
}

Object& World::NewObject(std::string name, Object* parent) {
    std::unique_ptr<Object> made(new Object);
    Object& object = *made;
    Adopt(std::move(made), TypeOf<Object>());
    object.name = std::move(name);
    object.parent_ = parent;
    object.dormant_ = !parent;
    // Siblings() chooses the list from parent_ and dormant_, so both must be set by now.
    Siblings(object).push_back(&object);
    return object;
}

Component& World::NewComponent(Object& object, const TypeInfo& type) {
    if (!type.create) throw DataError(type.name + " is only a base for other components");
    if (object.dying_) throw std::runtime_error(type.name + " cannot be added to a destroyed object");
    std::unique_ptr<Entity> made = type.create();
    auto& component = static_cast<Component&>(*made);
    Adopt(std::move(made), type);
    component.object_ = &object;
    object.components_.push_back(&component);
    // On an active object OnCreate, and OnEnable if enabled, run before the caller gets the
    // component; in a dormant tree they wait for Awaken().
    Refresh(component);
    return component;
}

std::vector<Object*>& World::Siblings(const Object& object) {
    if (object.parent_) return object.parent_->children_;
    return object.dormant_ ? dormantRoots_ : roots_;
}

void World::Move(Object& object, Object* parent) {
    if (parent && parent->dying_) throw std::runtime_error(object.name + " cannot be moved under a destroyed object");
    // Worked out while the old parent still stands: a child taken out of a kept tree to be a root
    // stays kept. Under a parent the flag is cleared, as DestroyScene() asks only roots.
    object.kept_ = !parent && object.Root().kept_;
    // Must come before parent_ and dormant_ change, or Siblings() would name the new list and
    // leave a stale pointer in the old one.
    std::erase(Siblings(object), &object);
    object.parent_ = parent;
    object.dormant_ = false;
    Siblings(object).push_back(&object);
    object.transform_.Invalidate();
}

void World::Awaken(Object& root, Object* parent, const std::function<void()>& place) {
    Move(root, parent);
    if (place) place();
    Refresh(root);
}

void World::AwakenChildren(Object& holder) {
    std::vector<Ref<Component>> affected;
    // A copy, because Move() erases from children_. No callback runs until every child is a root
    // with its flags settled.
    for (Object* root : std::vector(holder.children_)) {
        Move(*root, nullptr);
        UpdateActive(*root, affected);
    }
    DestroyObject(holder);
    RefreshAll(affected);
}

void World::UpdateActive(Object& object, std::vector<Ref<Component>>& affected) {
    const bool above = object.parent_ ? object.parent_->active_ : !object.dormant_;
    const bool active = above && object.activeSelf_ && !object.dying_;
    // Children depend on what is above them only through active_, so an unchanged flag ends the
    // walk. Otherwise components are collected parent first, the order in which their callbacks
    // run.
    if (std::exchange(object.active_, active) == active) return;
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_) UpdateActive(*child, affected);
}

// The list is taken first: a callback may re-parent or destroy what comes after it.
void World::Refresh(Object& object) {
    std::vector<Ref<Component>> affected;
    UpdateActive(object, affected);
    RefreshAll(affected);
}

void World::RefreshAll(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    // Asked anew each time, since OnCreate may switch off or destroy its own object.
    const auto present = [&] { return component.object_->active_ && !component.dying_; };
    if (present() && !std::exchange(component.created_, true)) Call(component, &Component::OnCreate);
    // Disabling only the component leaves its routines going; an inactive object or a destroyed
    // component stops them.
    if (!present()) component.StopAllRoutines();

    const bool running = present() && component.enabled_;
    // The flag changes before the callback, so a Refresh() from inside OnEnable or OnDisable sees
    // the new state and does not repeat the call.
    if (std::exchange(component.running_, running) == running) return;
    if (running) Enlist(component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::Enlist(Component& component) {
    if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(component);
    for (const Tick tick : {Tick::PhysicsStep, Tick::Frame, Tick::AfterFrame}) {
        // listedTicks_ marks the lists that already hold the component, so switching it off and on
        // between ticks does not get it called twice. With ticks 0b110 and listedTicks_ 0b010,
        // only the third list gains it.
        if ((component.Type().ticks & ~component.listedTicks_ & TickBit(tick)) == 0) continue;
        component.listedTicks_ |= TickBit(tick);
        ticking_[static_cast<size_t>(tick)].emplace_back(component);
    }
}

void World::Run(Phase phase) {
    Scheduler& scheduler = State<Scheduler>();
    switch (phase) {
        case Phase::FirstFrames: RunFirstFrames(); break;
        case Phase::PhysicsStep: Run(Tick::PhysicsStep); break;
        case Phase::AfterPhysicsStep: scheduler.ResumeAfterPhysicsStep(); break;
        case Phase::Frame:
            Run(Tick::Frame);
            scheduler.RunDue();
            break;
        case Phase::AfterFrame: Run(Tick::AfterFrame); break;
        // Freeing comes last, after the due destructions and the scene loads, whose callbacks may
        // still touch what was destroyed this frame.
        case Phase::EndOfFrame:
            scheduler.ResumeAtEndOfFrame();
            DestroyDue();
            Scenes::AdvanceLoads();
            ReleaseDestroyed();
            break;
        default: break;
    }
}

void World::OnPause(bool paused) {
    Tell([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::OnFocus(bool focused) {
    Tell([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::OnQuit() {
    Tell([](Component& component) { component.OnApplicationQuit(); });
    DestroyAll();
}

void World::RunFirstFrames() {
    // OnFirstFrame may start further components, which land in the emptied list and get their turn
    // in the next round.
    while (!awaitingFirstFrame_.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame_, {})) {
            // The order of the tests matters: one that is not running leaves the list with
            // hadFirstFrame_ still false, so Enlist() adds it again later.
            if (!component || !component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
            Call(*component, &Component::OnFirstFrame);
        }
    }
}

void World::Run(Tick tick) {
    constexpr void (Component::*kCallbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                   &Component::OnAfterFrame};
    RunFirstFrames();
    std::vector<Ref<Component>>& list = ticking_[static_cast<size_t>(tick)];
    // By index and with the count fixed, as callbacks may append to the list; what they add waits
    // for the next tick.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->running_ && component->hadFirstFrame_) {
            Call(*component, kCallbacks[static_cast<size_t>(tick)]);
        }
    }
    std::erase_if(list, [tick](const Ref<Component>& component) {
        // Clearing the bit lets Enlist() add the component again when it next runs.
        if (component && !component->running_) component->listedTicks_ &= ~TickBit(tick);
        return !component || !component->running_;
    });
}

void World::Tell(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> all;
    for (Object* root : roots_) std::ranges::move(root->GetAllInChildren<Component>(), std::back_inserter(all));
    for (const Ref<Component>& component : all) {
        if (component && component->created_) Guarded(component->Type().name, [&] { call(*component); });
    }
}

void World::DestroyLater(Entity& entity, float delay) {
    // Even a delay of 0 waits for the next DestroyDue(), at the end of the frame.
    doomed_.push_back({entity, Clock::Now() + delay});
}

void World::DestroyDue() {
    // By index: what is destroyed may doom more.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].entity && doomed_[i].due <= Clock::Now()) DestroyNow(*doomed_[i].entity);
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.entity; });
}

void World::DestroyNow(Entity& entity) {
    if (auto* object = dynamic_cast<Object*>(&entity)) {
        DestroyObject(*object);
    } else {
        DestroyComponent(static_cast<Component&>(entity));
    }
}

// The whole tree is disabled, then told of its end, and only then do handles to any of it read as null.
void World::DestroyObject(Object& object) {
    if (object.dying_) return;
    std::vector<Ref<Object>> tree;
    object.Search(Inactive::Include, [&](Object& each) {
        // Marked throughout before any callback, so that none can add a component or move an
        // object into the dying tree.
        each.dying_ = true;
        tree.emplace_back(each);
        return false;
    });
    const std::vector<Ref<Component>> components = object.GetAllInChildren<Component>(Inactive::Include);

    Refresh(object);
    for (const Ref<Component>& component : components) {
        if (!component || std::exchange(component->dying_, true)) continue;
        // A component that never had OnCreate, as in a dormant tree, gets no OnDestroy either.
        if (component->created_) Call(*component, &Component::OnDestroy);
    }

    std::erase(Siblings(object), &object);
    for (const Ref<Component>& component : components) {
        if (component) Bury(*component);
    }
    for (const Ref<Object>& each : tree) {
        if (each) Bury(*each);
    }
}

void World::DestroyComponent(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    Refresh(component);
    if (component.created_) Call(component, &Component::OnDestroy);
    std::erase(component.object_->components_, &component);
    // OnDestroy may have destroyed the whole object, which buries this component too.
    if (!component.IsDestroyed()) Bury(component);
}

void World::Bury(Entity& entity) {
    *entity.anchor_ = nullptr;
    // Once only for each entity: a second extract would find no node to take the pointer from.
    destroyed_.push_back(std::move(entities_.extract(entity.id_).mapped()));
}

void World::DestroyScene() {
    // A copy, as each destruction erases from roots_. A root that an earlier callback destroyed is
    // still in memory, and dying_ turns it away.
    for (Object* root : std::vector(roots_)) {
        if (!root->kept_) DestroyObject(*root);
    }
}

void World::DestroyAll() {
    // Twice, for the singletons that a dying component brings back.
    for (int pass = 0; pass < 2; ++pass) {
        for (Object* root : std::vector(roots_)) DestroyObject(*root);
    }
    roots_.clear();
    // Dormant trees go without callbacks, since none of theirs ever ran.
    dormantRoots_.clear();
    entities_.clear();
    destroyed_.clear();
}

}  // namespace nextstop
