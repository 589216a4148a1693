/*
 * Carries out an object's tree, activity, lookup and message operations. Creation, sibling order,
 * activation and destruction go through the one World held in State, while searches and path
 * lookups follow the parent, child and component pointers directly. Both switching an object and
 * giving it another parent end in World::Refresh on it.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

namespace nextstop {

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    World& world = State<World>();
    Object& object = world.NewObject(std::move(name), nullptr);
    world.Awaken(object, parent);
    return object;
}

void Object::SetActive(bool active) {
    // The exchange stores the new switch before Refresh is called, so Refresh already finds the
    // new value.
    if (std::exchange(activeSelf_, active) != active) State<World>().Refresh(*this);
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

Object* Object::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        // Siblings may share a name, so a match that lacks the rest of the path does not end the
        // search: for "Panel/Close" with two Panels, the second is tried when the first has no
        // Close.
        if (child->name != path.substr(0, slash)) continue;
        if (Object* found = slash == path.npos ? child : child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_ || dying_) return;
    // Otherwise the tree could become a ring, and walks up the parents such as Root and Path would
    // never end.
    if (parent && parent->IsUnder(*this)) throw std::runtime_error(Path() + " cannot be moved under itself");

    // The world pose depends on the parents, so it has to be taken before the move.
    const Vec3 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    Vec3 scale = transform_.WorldScale();
    const Vec2 size = transform_.Size();

    World& world = State<World>();
    world.Move(*this, parent);
    if (keepWorldPose) {
        const Vec3 above = parent ? parent->transform_.WorldScale() : Vec3(1);
        // The local scale is the world scale divided by the new parent's: 6 under a parent of 2
        // becomes 3. Where the parent's scale is 0 there is no quotient, and that axis keeps its
        // local scale.
        for (int i = 0; i < 3; ++i) scale[i] = above[i] == 0 ? transform_.LocalScale()[i] : scale[i] / above[i];
        if (transform_.HasRect()) transform_.SetSize(size);
        transform_.SetPose(position, rotation);
        transform_.SetLocalScale(scale);
    }
    world.Refresh(*this);
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = State<World>().Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = State<World>().Siblings(*this);
    // Taken out first, so the index counts among the other siblings: in A, B, C, moving A to 1
    // gives B, A, C. The clamp turns a negative index into the first place.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Object::Add(const TypeInfo& type) {
    return State<World>().NewComponent(*this, type);
}

Component* Object::Get(std::string_view typeName) const {
    const auto found = std::ranges::find_if(components_, [&](Component* each) { return each->Type().IsA(typeName); });
    return found == components_.end() ? nullptr : *found;
}

bool Object::Search(Inactive inactive, const std::function<bool(Object&)>& visit) const {
    // A template is never active, yet its switched-on parts can be searched for.
    Object& self = const_cast<Object&>(*this);
    // An object that is skipped is not entered either, so nothing under it is visited.
    if (inactive == Inactive::Skip && !active_ && !(activeSelf_ && self.IsTemplate())) return false;
    return visit(self) || std::ranges::any_of(children_, [&](Object* child) { return child->Search(inactive, visit); });
}

bool Object::Send(std::string_view message, const Value& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        // The list holds references of its own, so an operation may add or destroy components
        // meanwhile; a destroyed one is null here. The |= does not short-circuit, so one receiver
        // does not keep the message from the next.
        if (component) received |= component->Receive(message, argument);
    }
    return received;
}

bool Object::Broadcast(std::string_view message, const Value& argument) {
    bool received = false;
    // All receivers are gathered before the first call, because the tree must not change during a
    // search but may well change while the operations run.
    for (const Ref<Component>& component : GetAllInChildren<Component>()) {
        if (component) received |= component->Receive(message, argument);
    }
    return received;
}

Entity* Object::Facet(const std::function<bool(const Entity&)>& accepts) {
    if (accepts(*this)) return this;
    const auto found = std::ranges::find_if(components_, [&](Component* each) { return accepts(*each); });
    return found == components_.end() ? nullptr : *found;
}

void Destroy(Entity* objectOrComponent, float delay) {
    if (objectOrComponent) State<World>().DestroyLater(*objectOrComponent, delay);
}

void DestroyNow(Entity& objectOrComponent) {
    State<World>().DestroyNow(objectOrComponent);
}

void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (Object* object : objects) SetActive(object, active);
}

void SetActive(Component* component, bool active) {
    if (component) component->object().SetActive(active);
}

}  // namespace nextstop
