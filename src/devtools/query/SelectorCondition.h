#pragma once

#include "core/util/CorvialMethod.h"
#include "devtools/query/GameObjectSelector.h"

namespace nextstop {

/// Sits beside a GameObjectSelector and removes the results that fail it. An "except" list removes what matches any of
/// its items; an "expect" list, unless it is empty, removes what matches none.
class SelectorCondition : public Component {
public:
    using Words = std::vector<std::string>;

    static void Describe(Description<SelectorCondition>& d);

    Ref<GameObjectSelector> targetSelector;

    /// Binds the selector, and has it collect the type that this condition judges.
    virtual void Reset();
    virtual void CullResultWithResearch();
    virtual void CullResult();

    /// Drops what is destroyed, and of repeated entries all but the last.
    template <class T>
    static void CullDuplicateItems(std::vector<Ref<T>>& list) {
        CorvialMethod::ClearNullItem(list);
        std::vector<Ref<T>> unique;
        for (auto entry = list.rbegin(); entry != list.rend(); ++entry) AddOnce(unique, entry->Get());
        list.assign(unique.rbegin(), unique.rend());
    }

protected:
    using Test = std::function<bool(Entity& entry)>;
    using TextOf = std::function<std::string(Entity& entry)>;

    /// The type name for the selector; empty leaves it as it is.
    virtual std::string JudgedType() const { return {}; }
    /// Runs with a selector bound. The bare base has no rule at all.
    virtual void ApplyRules() {}

    static Object& ObjectOf(Entity& entry);

    /// The rule that every kind of condition shares, for those with no other.
    void DropDestroyed() {
        Keep([](Entity&) { return true; });
    }

    /// Removes the results that fail the test or are destroyed.
    void Keep(const Test& test);

    /// An except list, then an expect list. An entry that is no T matches nothing.
    template <class T, class Item, class Matches>
    void Sift(const std::vector<Item>& except, const std::vector<Item>& expect, Matches matches) {
        const auto matchesAny = [&](Entity& entry, const std::vector<Item>& items) {
            T* typed = dynamic_cast<T*>(&entry);
            return typed && std::ranges::any_of(items, [&](const Item& item) { return matches(*typed, item); });
        };
        Keep(
            [&](Entity& entry) { return !matchesAny(entry, except) && (expect.empty() || matchesAny(entry, expect)); });
    }
    /// The same for words within a text. Empty words do not count.
    void SiftWords(Words except, Words expect, const TextOf& textOf);

    /// With one flag alone, keeps the Ts whose count is at most one, or more than one.
    template <class T, class Count>
    void SiftCount(bool single, bool multi, Count count) {
        if (single == multi) return;
        Keep([&](Entity& entry) {
            T* typed = dynamic_cast<T*>(&entry);
            return !typed || (count(*typed) > 1) == multi;
        });
    }
};

/// A place for conditions on an editor's own flags. It has no rule of its own, so its CullResult only drops the
/// destroyed entries.
class SelectorEditorFlagCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorEditorFlagCondition>& d) { d.Base<SelectorCondition>(); }

private:
    void ApplyRules() override { DropDestroyed(); }
};

}  // namespace nextstop
