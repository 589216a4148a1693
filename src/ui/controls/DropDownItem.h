#pragma once

#include "platform/canvas/Canvas.h"
#include "ui/controls/DropDownItemElement.h"

namespace nextstop {

/// A selector over a list of texts, often an enum's names. Unfolded, its menu is lifted over the whole canvas.
class DropDownItem : public Component {
public:
    static void Describe(Description<DropDownItem>& d);

    enum class DropDownDirction { Up, Down, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(DropDownDirction, Up, Down, Left, Right)

    using ItemValueChangeEvent = Event<DropDownItem&>;
    using Choices = std::vector<std::string>;
    using Selectors = std::vector<Ref<DropDownItem>>;

    std::string emptyValue;
    float foldTweenTime = 0;
    /// Makes the elements as wide as the select field, or in a sideways menu as high.
    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0;  ///< seconds of real time
    bool foldFlag = true;
    Vec3 foldScale{1, 0, 1}, unfoldScale{1};
    DropDownDirction direction = DropDownDirction::Down;
    Vec3 foldArrowRotation{0, 0, 90}, unfoldArrowRotation{0};
    Ref<Object> foldArrowFlag;
    Ref<DropDownItemElement> selectValue;  ///< the select field
    Ref<DropDownItemElement> itemPrefab;
    Ref<Object> itemButtonRoot;  ///< the list
    Ref<Object> menuBgMask;
    Ref<Object> _menuRoot;
    Choices itemList;
    ItemValueChangeEvent ValueChangeEvent;

    const std::string& GetValue() const { return _value; }
    /// For an operation that takes either a text or the selector that holds it.
    static std::string TextOf(const Value& textOrSelector) {
        return textOrSelector.IsText() ? textOrSelector.AsText()
                                       : FromValue<Ref<DropDownItem>>(textOrSelector)->GetValue();
    }
    /// One that is not in the list is reported, and chooses "".
    void SetValue(const std::string& value);
    std::string CheckTargetSelect(const std::string& value) const;

    void Init() { Init(itemList); }
    /// Keeps the value when the list has it, and otherwise takes the first.
    void Init(const Choices& targetList);
    void Init(const std::string& selectItem) { Init(itemList, selectItem); }
    void Init(const Choices& targetList, const std::string& selectItem);
    static void Init(const Choices& targetList, const std::string& selectItem, const Selectors& items);
    static void AddListener(Entity& owner, const ItemValueChangeEvent::Callback& call, const Selectors& items);

    template <class EnumType>
    static Choices GetEnumStringList() {
        return NamesByValue(Enumerators<EnumType>());
    }
    template <class EnumType>
    requires std::is_enum_v<EnumType>
    void Init(EnumType selectItem) { Init(GetEnumStringList<EnumType>(), EnumName(selectItem)); }
    template <class EnumType>
    static void Init(EnumType selectItem, const Selectors& items) {
        Init(GetEnumStringList<EnumType>(), EnumName(selectItem), items);
    }
    template <class EnumType>
    requires std::is_enum_v<EnumType>
    static void Init(const std::vector<EnumType>& targetList, EnumType selectItem, const Selectors& items) {
        Init(FromValue<Choices>(ToValue(targetList)), EnumName(selectItem), items);
    }
    /// Throws when the value names no member.
    template <class EnumType>
    EnumType GetEnumValue() const {
        return FromValue<EnumType>(_value);
    }
    template <class EnumType>
    bool TryGetEnumValue(EnumType& target) const {
        return TryParse(typeid(EnumType), [&] { target = GetEnumValue<EnumType>(); });
    }

    void ToggleFold() { ToggleFold(!foldFlag); }
    /// True folds.
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* element);
    void UpdateSelectText();
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);
    void SetSortOrder(bool topFlag);
    static void SetAnchorAndPivot(Object& rect, Vec2 point);
    Canvas* rootCanvas();
    Object& menuRoot() const { return _menuRoot ? *_menuRoot : object(); }

    void OnFirstFrame() override;

private:
    static Choices NamesByValue(std::span<const Enumerator> members);
    bool TryParse(const std::type_info& type, const std::function<void()>& parse) const;
    /// 0 for a sideways menu, 1 for one that opens up or down.
    int MenuAxis() const { return direction == DropDownDirction::Up || direction == DropDownDirction::Down; }
    void AlignWithSelectField(Object& rect) const;
    void BuildElements();

    Vec3 offset, interval;  ///< of the first element, and from each to the next
    std::vector<Ref<DropDownItemElement>> itemButtons;
    Ref<Canvas> _rootCanvas;
    // Where the menu root goes back to.
    int oldSiblingIndex = -1;
    Ref<Object> oldParent;
    Anchors oldAnchors_;
    std::string _value;
};

}  // namespace nextstop
