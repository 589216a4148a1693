#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The models that one map has for one kind of decoration.
struct ItemSkinMember {
    static void Describe(Description<ItemSkinMember>& d);

    std::string skinName;
    std::vector<Ref<Object>> skinList;
    /// The chance that a placeholder gets a model.
    float density = 1;

    /// One of the templates, at random; null when there are none.
    Object* GetNewItem() const;
};

/// A placeholder for a decoration. On the template "Skin/<type>" it instead lists the models, map by map.
class ItemSkin : public Component {
public:
    static void Describe(Description<ItemSkin>& d);
    static Ref<ItemSkin>& loadSkinItem();
    /// A template of that type for that map, or null where the density leaves a gap.
    static Object* DrawModel(const std::string& type, int index);

    std::string type = "Tree";
    std::vector<ItemSkinMember> skinList;

    /// Gives way to a model of that map.
    void ChangeSkin(int index);

    void OnFirstFrame() override;
};

/// Dresses all the placeholders under it at once.
class SkinGroup : public Component {
public:
    static void Describe(Description<SkinGroup>& d);

    // Notes for an author; the game reads none of them.
    std::string groupName;
    bool visible = true;

    void Creart(int index);
};

}  // namespace nextstop
