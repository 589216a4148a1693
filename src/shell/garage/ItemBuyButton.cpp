/*
 * Builds the garage's rows of item buttons and carries a tap through to a fitted item. A row
 * copies its template once for each item and hands the copy the item's record, which the button
 * shares rather than copies. A tap on an owned item posts a notification, while a locked one opens
 * a dialog that is given the names of the methods to call back. Paying with coins leads through
 * BuyYes to UnlockItemSuccess, which marks the record, redraws the button and posts the same
 * notification.
 */
#include "shell/garage/ItemBuyButton.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Notifications.h"
#include "services/rewards/WatchAdToUnlockItem.h"
#include "shell/Menus.h"
#include "shell/garage/Garage.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace nextstop {
namespace {

constexpr Vec2 kWheelIconSize{47, 47};

struct Kind {
    const char* notification;
    const char* buyQuestion;
    const char* buyOrWatchQuestion;
};

// The enum value is the row number, so the rows must stay in the order wheel, paint, board. For
// example, paint is 1 and finds "ChangeColor". A new type needs a row of its own.
const Kind& KindOf(ItemBuyButton::ItemType type) {
    static constexpr Kind kKinds[] = {
        {"ChangeWheel", "Do you wanna buy this tyre?", "Do you wanna unlock this tyre?"},
        {"ChangeColor", "Do you wanna buy this paint?", "Do you wanna unlock this paint?"},
        {"ChangeBoard", "Do you wanna buy this breast board?", "Do you wanna unlock this side rails?"},
    };
    return kKinds[static_cast<size_t>(type)];
}

// Without a garage in the scene nothing counts as locked, so the buttons still respond.
bool IsBusLocked() {
    const Garage* garage = Find<Garage>();
    return garage && garage->isnowPageLock;
}

}  // namespace

void ItemBuyButton::Describe(Description<ItemBuyButton>& d) {
    using Self = ItemBuyButton;
    d.Field("paintColor", &Self::paintColor)
        .Field("button", &Self::button)
        .Field("carlock", &Self::carlock)
        .Field("type", &Self::type)
        .Field("watchAdOption", &Self::watchAdOption)
        .Field("picture", &Self::picture)
        .Field("priceText", &Self::priceText)
        .Field("chosenMark", &Self::chosenMark)
        .State("data", &Self::data);
    // The dialogs get "BuyYes" and "UnlockItemSuccess" as text, so a method renamed here must be
    // renamed in those calls too.
    d.Method("LoadData", &Self::LoadData)
        .Method("SetUnLock", &Self::SetUnLock)
        .Method("SetLock", &Self::SetLock)
        .Method("OnClick", &Self::OnClick)
        .Method("ShowWatchAdOptionDialog", &Self::ShowWatchAdOptionDialog)
        .Method("ChangeData", &Self::ChangeData)
        .Method("BuyYes", &Self::BuyYes)
        .Method("UnlockItemSuccess", &Self::UnlockItemSuccess);
}

void ItemBuyButton::LoadData(std::shared_ptr<Item> item) {
    data = std::move(item);
    if (picture) picture->sprite = LoadIcon(data->icon);
    if (priceText) priceText->text = std::to_string(data->money);
    data->isunlcok ? SetUnLock() : SetLock();
}

void ItemBuyButton::SetUnLock() {
    paintColor->color = type == ItemType::paint ? data->paintcolor.Get() : kWhite;
    if (type == ItemType::wheel) ShowWheel();
    if (type == ItemType::board) {
        paintColor->sprite = LoadIcon("Installed");
        // Follows the change of sprite, because the native size is that of the sprite in place.
        paintColor->SetNativeSize();
    }
    ShowLock(false);
}

void ItemBuyButton::SetLock() {
    // Half as bright but still opaque: a channel of 0.8 shows as 0.4, and the alpha is set back to
    // 1 whatever the halving made of it.
    if (type == ItemType::paint) paintColor->color = (data->paintcolor.Get() * 0.5f).WithAlpha(1);
    if (type == ItemType::wheel) ShowWheel();
    if (type == ItemType::board) paintColor->SetNativeSize();
    ShowLock(true);
}

void ItemBuyButton::ShowWheel() {
    paintColor->sprite = LoadIcon(data->icon);
    paintColor->transform().SetSizeDelta(kWheelIconSize);
}

void ItemBuyButton::ShowLock(bool locked) {
    button->color = locked ? kDimmed : kWhite;
    carlock->SetEnabled(locked);
    SetActive(priceText, locked);
}

void ItemBuyButton::OnClick() {
    Audio::PlaySound("Menu_Click01");
    // On a locked bus the tap still clicks, but neither fits nor offers anything.
    if (IsBusLocked()) return;
    if (data->isunlcok) {
        ChangeData();
    } else if (watchAdOption) {
        ShowWatchAdOptionDialog();
    } else {
        InfoWindowsCtrl::AddInfo(&object(), KindOf(type).buyQuestion, "BuyYes", false);
    }
}

void ItemBuyButton::ShowWatchAdOptionDialog() {
    WatchAdToUnlockItem::AddInfo(&object(), KindOf(type).buyOrWatchQuestion, std::to_string(data->money), "BuyYes",
                                 "UnlockItemSuccess");
}

void ItemBuyButton::ChangeData() {
    Notifications::Post(this, KindOf(type).notification);
}

void ItemBuyButton::BuyYes() {
    // This runs when the dialog is answered, later than the tap, so the bus is checked again. The
    // check comes first so that no payment is tried for a locked bus.
    if (!IsBusLocked() && TryPayFor(*data)) UnlockItemSuccess();
}

// Takes no coins itself. The record is marked before the notification goes out, so whoever handles
// it finds the item unlocked.
void ItemBuyButton::UnlockItemSuccess() {
    data->isunlcok = true;
    SetUnLock();
    ChangeData();
    Audio::PlaySound("Buy");
}

void ItemListCtrl::Describe(Description<ItemListCtrl>& d) {
    d.Field("plane", &ItemListCtrl::plane)
        .Field("copyobj", &ItemListCtrl::copyobj)
        .State("list", &ItemListCtrl::list)
        .Method("CreatList", &ItemListCtrl::CreatList);
}

void ItemListCtrl::CreatList(const Car::Items& items) {
    // At once, or the row would be laid out for a frame with both lists in it.
    for (ItemBuyButton* old : std::exchange(list, {})) {
        if (old) DestroyNow(old->object());
    }
    for (const auto& item : items) {
        Object& copy = Instantiate(*copyobj, plane);
        copy.transform().SetLocalScale(Vec3(1));
        // The template is inactive, so its copy has to be switched on.
        copy.SetActive(true);
        list.emplace_back(copy.Require<ItemBuyButton>())->LoadData(item);
    }
}

void ItemListCtrl::MarkChosen(const Item& item) const {
    // Compares keys, not records, and also clears the mark on the others. If no key matches, no
    // button is marked.
    for (ItemBuyButton* each : list) SetActive(each->chosenMark, each->data->Key == item.Key);
}

}  // namespace nextstop
