/*
 * Replaces decoration placeholders with models that suit a map. ChangeSkin has DrawModel pick a
 * template from the list kept for the placeholder's type, and puts a copy in the placeholder's
 * place. In the garage a placeholder does this by itself on its first frame; elsewhere it waits
 * for a call such as the one SkinGroup makes.
 */
#include "gameplay/scenery/ItemSkin.h"

#include "core/flow/SceneChanger.h"
#include "platform/app/Random.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"

namespace nextstop {

void ItemSkinMember::Describe(Description<ItemSkinMember>& d) {
    d.Field("skinName", &ItemSkinMember::skinName)
        .Field("skinList", &ItemSkinMember::skinList)
        .Field("density", &ItemSkinMember::density);
}

Object* ItemSkinMember::GetNewItem() const {
    if (skinList.empty()) return nullptr;
    return skinList[Random::Range(0, static_cast<int>(skinList.size()))];
}

void ItemSkin::Describe(Description<ItemSkin>& d) {
    d.Field("type", &ItemSkin::type)
        .Field("skinList", &ItemSkin::skinList)
        .ReadOnly("loadSkinItem", [](ItemSkin&) { return loadSkinItem(); })
        .Method("ChangeSkin", &ItemSkin::ChangeSkin);
}

Ref<ItemSkin>& ItemSkin::loadSkinItem() {
    struct Slot {
        Ref<ItemSkin> skin;
    };
    // One slot serves all types: it holds the list that was used last.
    return State<Slot>().skin;
}

Object* ItemSkin::DrawModel(const std::string& type, int index) {
    loadSkinItem() = &GetTemplate("Skin/" + type).Require<ItemSkin>();
    const std::vector<ItemSkinMember>& sets = loadSkinItem()->skinList;
    if (index < 0 || index >= std::ssize(sets)) throw DataError(fmt::format("Skin/{} has no set {}", type, index));
    // A density of 0.25 fills about a quarter of the placeholders. A gap and an empty list both
    // come back as null.
    return Random::Range(0.0f, 1.0f) <= sets[index].density ? sets[index].GetNewItem() : nullptr;
}

void ItemSkin::ChangeSkin(int index) {
    // The placeholder goes even when no model is drawn. It can still lend its pose, parent and
    // scale below, because destruction waits for the end of the frame.
    Destroy(object());
    if (const Object* model = DrawModel(type, index)) {
        Instantiate(*model, transform().Position(), transform().Rotation(), object().Parent())
            .transform()
            .SetLocalScale(transform().LocalScale());
    }
    // Until the frame ends it is still there, and must not be dressed a second time.
    object().SetActive(false);
}

void ItemSkin::OnFirstFrame() {
    if (Scenes::ActiveName() == "Garage") ChangeSkin(SceneChanger::index());
}

void SkinGroup::Describe(Description<SkinGroup>& d) {
    // Each index gets a method of its own, which can be called without an argument.
    d.Field("groupName", &SkinGroup::groupName)
        .Field("visible", &SkinGroup::visible)
        .Method("Creart0", [](SkinGroup& self) { self.Creart(0); })
        .Method("Creart1", [](SkinGroup& self) { self.Creart(1); })
        .Method("Creart2", [](SkinGroup& self) { self.Creart(2); })
        .Method("Creart3", [](SkinGroup& self) { self.Creart(3); });
}

void SkinGroup::Creart(int index) {
    // The models are added beside their placeholders, so one pass dresses the whole tree below
    // this object, at any depth.
    for (ItemSkin* placeholder : object().GetAllInChildren<ItemSkin>()) placeholder->ChangeSkin(index);
}

}  // namespace nextstop
