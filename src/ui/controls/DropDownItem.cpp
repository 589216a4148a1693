/*
 * Fills a drop-down from a list of texts and keeps one of them chosen. Init stores list and value,
 * builds an element for each text, refreshes sizes and text, and ends folded. A toggled element
 * enters through OnElementToggle, which turns its position into a text for SetValue, where the
 * text is checked, stored and announced to listeners. itemList and itemButtons are parallel by
 * index, so the elements have to be rebuilt when the list changes.
 */
#include "ui/controls/DropDownItem.h"

#include "core/util/CorvialMethod.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

void EachSelector(const char* operation, const DropDownItem::Selectors& items,
                  const std::function<void(DropDownItem&)>& act) {
    // A missing selector is logged with its index and skipped, so the others are still handled.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]) {
            act(*items[i]);
        } else {
            Log::Error("{} items Null Element Item At Index {} -> {}", operation, i, RealTimeText());
        }
    }
}

}  // namespace

void DropDownItem::Describe(Description<DropDownItem>& d) {
    using Self = DropDownItem;
    d.Field("emptyValue", &Self::emptyValue)
        .Field("foldTweenTime", &Self::foldTweenTime)
        .Field("alignElementWithContent", &Self::alignElementWithContent)
        .Field("AutoInit", &Self::AutoInit)
        .Field("autoInitDelayTime", &Self::autoInitDelayTime)
        .Field("foldFlag", &Self::foldFlag)
        .Field("foldScale", &Self::foldScale)
        .Field("unfoldScale", &Self::unfoldScale)
        .Field("direction", &Self::direction)
        .Field("foldArrowRotation", &Self::foldArrowRotation)
        .Field("unfoldArrowRotation", &Self::unfoldArrowRotation)
        .Field("foldArrowFlag", &Self::foldArrowFlag)
        .Field("selectValue", &Self::selectValue)
        .Field("itemPrefab", &Self::itemPrefab)
        .Field("itemButtonRoot", &Self::itemButtonRoot)
        .Field("menuBgMask", &Self::menuBgMask)
        .Field("_menuRoot", &Self::_menuRoot)
        .Field("itemList", &Self::itemList)
        .Field("ValueChangeEvent", &Self::ValueChangeEvent)
        .Field("_value", &Self::_value);
    d.State("Value", &Self::GetValue, &Self::SetValue)
        .ReadOnly("offset", &Self::offset)
        .ReadOnly("interval", &Self::interval)
        .ReadOnly("itemButtons", &Self::itemButtons)
        .ReadOnly("_rootCanvas", &Self::_rootCanvas)
        .ReadOnly("rootCanvas", &Self::rootCanvas)
        .ReadOnly("menuRoot", &Self::menuRoot)
        .ReadOnly("oldSiblingIndex", &Self::oldSiblingIndex)
        .ReadOnly("oldParent", &Self::oldParent);
    d.Method("Init", [](Self& self) { self.Init(); })
        .Method("Init",
                [](Self& self, const Value& what) {
                    // One argument may be a list of choices or the text to select, so its kind
                    // picks the overload.
                    what.IsList() ? self.Init(FromValue<Choices>(what)) : self.Init(what.AsText());
                })
        .Method("Init", [](Self& self, const Choices& list, const std::string& item) { self.Init(list, item); })
        .Method("Init", [](Self&, const Choices& list, const std::string& item,
                           const Selectors& items) { Init(list, item, items); })
        .Method("ToggleFold", Overload<>(&Self::ToggleFold))
        .Method("ToggleFold", Overload<bool>(&Self::ToggleFold))
        .Method("OnElementToggle", &Self::OnElementToggle)
        .Method("UpdateSelectText", &Self::UpdateSelectText)
        .Method("UpdateSizeInfo", Overload<>(&Self::UpdateSizeInfo))
        .Method("UpdateSizeInfo", Overload<DropDownDirction>(&Self::UpdateSizeInfo))
        .Method("SetSortOrder", &Self::SetSortOrder)
        .Method("SetAnchorAndPivot", &Self::SetAnchorAndPivot)
        .Method("CheckTargetSelect", &Self::CheckTargetSelect);
}

void DropDownItem::OnFirstFrame() {
    if (AutoInit) Tweens::DelayedCall(*this, autoInitDelayTime, [this] { Init(); });
}

void DropDownItem::Init(const Choices& targetList) {
    // With the value "Mid" and the list "Low", "High", the choice falls to "Low". An empty list
    // keeps the value here, since it has no first entry to take.
    const bool keep = targetList.empty() || std::ranges::count(targetList, _value) > 0;
    Init(targetList, keep ? _value : targetList.front());
}

void DropDownItem::Init(const Choices& targetList, const std::string& selectItem) {
    // Stored before SetValue runs below, so a choice found in the list counts as unchanged and
    // raises no event. That early return also skips the text, hence the separate UpdateSelectText
    // call.
    _value = selectItem;
    itemList = targetList;
    itemPrefab->object().SetActive(false);
    AlignWithSelectField(*itemButtonRoot);
    AlignWithSelectField(itemPrefab->object());
    BuildElements();
    UpdateSizeInfo();
    itemButtonRoot->transform().SetLocalScale(foldFlag ? foldScale : unfoldScale);
    SetValue(_value);
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::Init(const Choices& targetList, const std::string& selectItem, const Selectors& items) {
    EachSelector("Init", items, [&](DropDownItem& item) { item.Init(targetList, selectItem); });
}

void DropDownItem::AddListener(Entity& owner, const ItemValueChangeEvent::Callback& call, const Selectors& items) {
    EachSelector("AddListener", items, [&](DropDownItem& item) { item.ValueChangeEvent.Listen(owner, call); });
}

void DropDownItem::BuildElements() {
    // Null entries go first, so the sizes compared below count real elements. Existing ones are
    // reused: going from five texts to three destroys the last two.
    CorvialMethod::ClearNullItem(itemButtons);
    for (; itemButtons.size() > itemList.size(); itemButtons.pop_back()) Destroy(itemButtons.back()->object());
    while (itemButtons.size() < itemList.size()) {
        itemButtons.emplace_back(Instantiate(*itemPrefab, itemButtonRoot))->SetToggleWithoutEvent(false);
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        itemButtons[i]->SetText(itemList[i]);
        AlignWithSelectField(itemButtons[i]->object());
    }
}

void DropDownItem::SetValue(const std::string& value) {
    // The result is held as a copy because Init passes _value itself, which the next line
    // overwrites.
    const std::string chosen = CheckTargetSelect(value);
    if (std::exchange(_value, chosen) == chosen) return;
    // Listeners already read the new value. The text is refreshed after them, so it also shows a
    // value that a listener set in turn.
    ValueChangeEvent.Raise(*this);
    UpdateSelectText();
}

std::string DropDownItem::CheckTargetSelect(const std::string& value) const {
    if (std::ranges::count(itemList, value) > 0) return value;
    Log::Error("{} didn't have a selection of Value({})", object().name, value);
    return "";
}

void DropDownItem::UpdateSelectText() {
    selectValue->SetText(_value);
    for (DropDownItemElement* element : itemButtons) {
        if (element) element->SetToggleWithoutEvent(element->Equals(_value));
    }
}

void DropDownItem::OnElementToggle(DropDownItemElement* element) {
    std::string chosen;
    for (size_t i = 0; i < itemButtons.size() && i < itemList.size(); ++i) {
        // Set here for each element because SetValue returns early on an unchanged value; tapping
        // the chosen element again must leave it on.
        if (itemButtons[i]) itemButtons[i]->SetToggleWithoutEvent(itemButtons[i] == element);
        if (element && itemButtons[i] == element) chosen = itemList[i];
    }
    SetValue(chosen);
}

DropDownItem::Choices DropDownItem::NamesByValue(std::span<const Enumerator> members) {
    std::vector<Enumerator> sorted(members.begin(), members.end());
    // Members listed as B = 2, A = 0, C = 1 come out as A, C, B. Stability keeps members of equal
    // value in their listed order.
    std::ranges::stable_sort(sorted, {}, &Enumerator::value);
    Choices names;
    for (const Enumerator& member : sorted) names.emplace_back(member.name);
    return names;
}

bool DropDownItem::TryParse(const std::type_info& type, const std::function<void()>& parse) const {
    // Only a DataError becomes false; other exceptions pass through. A failed parse throws before
    // the caller's target is assigned, so the target keeps its old value.
    try {
        parse();
        return true;
    } catch (const DataError& error) {
        Log::Error("Parse Value({}) to  EnumType({}) Exception :{}", _value, TypeName(type), error.what());
        return false;
    }
}

}  // namespace nextstop
