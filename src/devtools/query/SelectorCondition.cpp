/*
 * Holds the path that the conditions share: CullResult checks that a selector is bound and calls
 * the derived ApplyRules, whose helpers end in Keep, where failing entries leave the selector's
 * `results`. Conditions bound to one selector share that list, so each works on what the one
 * before has left.
 */
#include "devtools/query/SelectorCondition.h"

#include "platform/reflect/Text.h"

namespace nextstop {

void SelectorCondition::Describe(Description<SelectorCondition>& d) {
    using Self = SelectorCondition;
    d.Field("targetSelector", &Self::targetSelector)
        .Method("Reset", &Self::Reset)
        .Method("CullResultWithResearch", &Self::CullResultWithResearch)
        .Method("CullResult", &Self::CullResult)
        .Method("CullDuplicateItems", [](Self& self) { CullDuplicateItems(self.targetSelector->results); })
        .Method("CullDuplicateItems", [](Self&, std::vector<Ref<Entity>> list) {
            // `list` is a copy, so the result has to be returned.
            CullDuplicateItems(list);
            return list;
        });
}

void SelectorCondition::Reset() {
    targetSelector = object().Get<GameObjectSelector>();
    // A selector has one type name, so of several conditions beside it the last one reset with a
    // type decides what is collected.
    if (targetSelector && !JudgedType().empty()) targetSelector->targetTypeName = JudgedType();
}

void SelectorCondition::CullResultWithResearch() {
    // Refills the results, which undoes the culls of other conditions; those have to run again
    // afterwards.
    targetSelector->SearchType();
    CullResult();
}

void SelectorCondition::CullResult() {
    if (targetSelector) ApplyRules();
}

Object& SelectorCondition::ObjectOf(Entity& entry) {
    return *FromValue<Ref<Object>>(&entry);
}

void SelectorCondition::Keep(const Test& test) {
    if (targetSelector) std::erase_if(targetSelector->results, [&](Entity* entry) { return !entry || !test(*entry); });
}

void SelectorCondition::SiftWords(Words except, Words expect, const TextOf& textOf) {
    // An empty word is found in any text: in the except list it would remove every entry, in the
    // expect list let every entry pass.
    std::erase(except, "");
    std::erase(expect, "");
    Sift<Entity>(except, expect, [&](Entity& entry, const std::string& word) { return Contains(textOf(entry), word); });
}

}  // namespace nextstop
