#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

/// The objects that keep a banner hidden while they exist. One that is destroyed lets go by itself.
class BannerLocks {
public:
    /// False when `item` holds a lock already.
    bool Lock(Object& item);
    /// False when `item` held none.
    bool Unlock(Object& item) { return std::erase(items_, &item) > 0; }
    bool Locked() {
        std::erase(items_, nullptr);
        return !items_.empty();
    }
    void Clear() { items_.clear(); }

    std::vector<Ref<Object>>& items() { return items_; }
    const std::vector<Ref<Object>>& items() const { return items_; }

private:
    std::vector<Ref<Object>> items_;
};

inline bool BannerLocks::Lock(Object& item) {
    if (std::ranges::count(items_, &item, &Ref<Object>::Get) > 0) return false;
    items_.emplace_back(item);
    return true;
}

}  // namespace nextstop
