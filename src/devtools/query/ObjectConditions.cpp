/*
 * Thins a selector's results by facts about each entry's object: its components, its name and its
 * parent's, its tag and layer, or its pose. The tests reach the object through ObjectOf, so the
 * entry itself may be the object or one of its components. Components, names, tags and layers are
 * judged in ApplyRules, when CullResult runs. The pose is judged by the operations that Describe
 * registers, each of which culls at once.
 */
#include "devtools/query/ObjectConditions.h"

#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

// Takes a copy, so the lists in the fields stay as they were typed. Empty words go because the
// parent's list is passed straight to Sift: in {"", "Road"} the empty one would match every name
// and "Road" would no longer count.
SelectorCondition::Words InCapitals(SelectorCondition::Words words) {
    std::erase(words, "");
    for (std::string& word : words) word = ToUpper(word);
    return words;
}

}  // namespace

void SelectorComponentCondition::Describe(Description<SelectorComponentCondition>& d) {
    d.Base<SelectorCondition>()
        .Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
        .Field("expectComponent", &SelectorComponentCondition::expectComponent);
}

void SelectorComponentCondition::ApplyRules() {
    // The transform cannot be looked up as a component, so every object counts as having it.
    // Expecting it keeps all living entries, and not expecting it removes them all.
    const bool allHaveIt = targetComponentName == GameObjectSelector::kTransformType;
    Keep([&](Entity& entry) { return (allHaveIt || ObjectOf(entry).Get(targetComponentName)) == expectComponent; });
}

void SelectorNameCondition::Describe(Description<SelectorNameCondition>& d) {
    d.Base<SelectorCondition>()
        .Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
        .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
}

void SelectorNameCondition::ApplyRules() {
    // SiftWords would read a missing parent as an empty name and remove the object. Calling Sift
    // directly lets that case count as a match.
    Sift<Entity>({}, InCapitals(parentKeyWords), [](Entity& entry, const std::string& word) {
        const Object* parent = ObjectOf(entry).Parent();
        return !parent || Contains(ToUpper(parent->name), word);
    });
    SiftWords(InCapitals(selfExceptWords), InCapitals(selfExpectWords),
              [](Entity& entry) { return ToUpper(ObjectOf(entry).name); });
}

void SelectorTagAndLayerCondition::Describe(Description<SelectorTagAndLayerCondition>& d) {
    using Self = SelectorTagAndLayerCondition;
    d.Base<SelectorCondition>()
        .Field("exceptTags", &Self::exceptTags)
        .Field("expectTags", &Self::expectTags)
        .Field("exceptLayers", &Self::exceptLayers)
        .Field("expectLayers", &Self::expectLayers);
}

void SelectorTagAndLayerCondition::ApplyRules() {
    // Tags are compared as typed, without the capitals that names are given.
    SiftWords(exceptTags, expectTags, [](Entity& entry) { return ObjectOf(entry).tag; });
    Keep([&](Entity& entry) {
        const auto isIn = [&](LayerMask mask) { return CorvialMethod::IsInLayerMask(ObjectOf(entry), mask); };
        // An expect mask of 0 asks for nothing, as an empty expect list does. A layer in both
        // masks is removed.
        return !isIn(exceptLayers) && (expectLayers.bits == 0 || isIn(expectLayers));
    });
}

void SelectorTransformCondition::Describe(Description<SelectorTransformCondition>& d) {
    using Self = SelectorTransformCondition;
    d.Base<SelectorCondition>()
        .Field("targetValue", &Self::targetValue)
        .Field("flag", &Self::flag)
        .Method("CompareFloat", &Self::CompareFloat);
    const std::pair<const char*, Reading> readings[] = {
        {"Position", &Transform::LocalPosition}, {"Rotation", &Transform::Angles}, {"Scale", &Transform::LocalScale}};
    // Three readings by three axes give nine operations; Rotation with axis 1 becomes
    // "CullTranformLocalRotationY".
    for (const auto& [name, reading] : readings) {
        for (int axis = 0; axis < 3; ++axis) {
            // `reading` and `axis` are captured by value, because the operation is called after
            // this loop and its array are gone.
            d.Method(fmt::format("CullTranformLocal{}{}", name, "XYZ"[axis]).c_str(),
                     [reading = reading, axis](Self& self) { self.CullBy(reading, axis); });
        }
    }
}

// With 2 and 5, only the flag -1 gives true. Equality is exact, so flag 0 suits numbers that were
// set better than computed ones.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    return (flag == -1 && a < b) || (flag == 0 && a == b) || (flag == 1 && a > b);
}

// Each call culls what the last one left. "Greater than 0" followed by "less than 10" on one axis
// keeps the range between.
void SelectorTransformCondition::CullBy(Reading reading, int axis) {
    Keep(
        [&](Entity& entry) { return CompareFloat((ObjectOf(entry).transform().*reading)()[axis], targetValue, flag); });
}

}  // namespace nextstop
