#pragma once

#include "platform/scene/Instantiate.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {

/// A view of one promoted game at a time. It stays hidden until a game of its kind is ready, and changes to another
/// at an interval.
class PromotItem : public Component {
public:
    static void Describe(Description<PromotItem>& d);

    // These take the caller's slot for the view.
    /// Makes the view, kept across scenes, from the template of its class's name when the slot is empty; activates it.
    template <class T>
    static T& CheckAndCreate(Ref<T>& item) {
        if (!item) {
            const std::string& type = TypeOf<T>().name;
            item = Instantiate(type.substr(type.rfind('.') + 1)).Require<T>();
            item->object().KeepAcrossScenes();
        }
        item->object().SetActive(true);
        return *item;
    }
    template <class T>
    static T& Display(Ref<T>& item) {
        CheckAndCreate(item).CheckInfoState();
        return *item;
    }
    static void Hide(Component* item) { SetActive(item, false); }
    template <class T>
    static void Destroy(Ref<T>& item) {
        if (item) nextstop::Destroy(item->object());
        item = nullptr;
    }

    bool waitToShow = true;
    /// The visible part; active exactly while a game is shown.
    Ref<Object> itemRoot;
    /// Seconds of real time from one game to the next; 0 or less keeps the first.
    float updateBanenrTimeInterval = 60;
    float updateBanenrTimeLeft = 0;
    Ref<PromotDetailFillItem> detailItem;
    std::vector<Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() = 0;
    virtual Game GetPromotInfo(const Game& cullItem) = 0;

    /// Shows another game, or hides and waits when none is ready.
    void CheckInfoState();
    /// Hands the game to every detail item, which counts as an impression each; null clears them.
    void DisplayInfo(const Game& info);

    void OnFrame() override;
};

}  // namespace nextstop::Ostrana
