#pragma once

#include "core/data/Records.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// One paint, set of wheels or board in the garage: a tap puts it on the bus, or offers it when it is locked.
class ItemBuyButton : public Component {
public:
    enum class ItemType { wheel, paint, board };
    BOOST_DESCRIBE_NESTED_ENUM(ItemType, wheel, paint, board)

    static void Describe(Description<ItemBuyButton>& d);

    /// The swatch, the wheel, or the mark of a fitted board.
    Ref<Image> paintColor;
    Ref<Image> button, carlock;
    ItemType type = ItemType::wheel;
    /// Offers a locked item for a video as well as for coins.
    bool watchAdOption = true;
    // These three are optional.
    Ref<Image> picture;
    Ref<Text> priceText;
    Ref<Object> chosenMark;
    std::shared_ptr<Item> data;

    void LoadData(std::shared_ptr<Item> item);
    void SetUnLock();
    void SetLock();

    void OnClick();
    void ShowWatchAdOptionDialog();
    /// Asks the garage to apply it.
    void ChangeData();
    void BuyYes();
    void UnlockItemSuccess();

private:
    void ShowWheel();
    void ShowLock(bool locked);
};

/// A row of item buttons.
class ItemListCtrl : public Component {
public:
    static void Describe(Description<ItemListCtrl>& d);

    Ref<Object> plane;
    /// The button to copy; it stays inactive.
    Ref<Object> copyobj;
    std::vector<Ref<ItemBuyButton>> list;

    void CreatList(const Car::Items& items);
    /// Marks the item that the bus wears.
    void MarkChosen(const Item& item) const;
};

}  // namespace nextstop
