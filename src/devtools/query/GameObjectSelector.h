#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Takes an object or a component as it is.
template <>
struct Codec<Ref<Entity>> {
    static constexpr auto kKind = Shape::Kind::Reference;
    static Value Write(const Ref<Entity>& item) { return item.Get(); }
    static void Read(const Value& value, Ref<Entity>& item, const Resolver& resolver) {
        item = detail::ReadReference(
            value, resolver, [](const Entity&) { return true; }, typeid(Entity));
    }
};

/// The query tool: collects the components of one type under some roots. The conditions beside it then thin them out.
class GameObjectSelector : public Component {
public:
    enum class AssetType {
        All,
        Scene,
        Model,
        Template,
        Script,
        AudioMixer,
        AudioClip,
        Mesh,
        Material,
        Shader,
        Texture,
        Sprite,
        Font,
        Theme,
        Animation,
        AnimationSet,
        Friction
    };
    BOOST_DESCRIBE_NESTED_ENUM(AssetType, All, Scene, Model, Template, Script, AudioMixer, AudioClip, Mesh, Material,
                               Shader, Texture, Sprite, Font, Theme, Animation, AnimationSet, Friction)

    /// Every object has a transform, but it is no component: this type name collects the objects themselves.
    static constexpr const char* kTransformType = "Transform";

    static void Describe(Description<GameObjectSelector>& d);

    std::string targetTypeName = kTransformType;
    std::vector<Ref<Entity>> results;
    bool includeInactive = true;
    std::vector<Ref<Object>> roots;

    void Reset() { roots.emplace_back(object()); }
    /// A root under another root gives its objects twice.
    void SearchType();

    // Filters for an asset search. Those made from a type end with a blank.
    static std::string GetFilterStr(AssetType targetType);
    static std::string GetFilterStr(std::string_view typeName);
    template <class T>
    static std::string GetFilterStr() {
        return GetFilterStr(TypeName(typeid(T)));
    }
    /// Whether assets of that kind are stored inside others.
    static bool IsSubAssetType(AssetType assetType);
    static bool IsSubAssetType(std::string_view typeName);
    template <class T>
    static bool IsSubAssetType() {
        return IsSubAssetType(TypeName(typeid(T)));
    }

    static Vec3 CheckMinPosiiton(Vec3 current, Vec3 min) { return glm::min(current, min); }
    static Vec3 CheckMaxPosiiton(Vec3 current, Vec3 max) { return glm::max(current, max); }

    /// The nearest of `currentRoot` and its ancestors that holds `targetChild`.
    static Object* GetRootParent(Object* currentRoot, Object* targetChild);
    static bool IsParentContain(const std::vector<Ref<Object>>& list, Object* targetTransform);
    /// With 15 children, "Road" and "Road:3" both become "Road:15".
    static std::string RenameWithChildCount(Object& target);
    /// Where such a count starts in a name, or -1.
    static int indexOfCountId(const std::string& str);
    /// The first child for an even index, the last for an odd one.
    static Object* FirstOrLastChildren(Object& root, int index);
    static void SetParent(Object& current, Object* targetParent) { current.SetParent(targetParent); }
};

}  // namespace nextstop
