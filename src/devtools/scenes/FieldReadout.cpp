/*
 * Turns a described field into text after each frame: OnAfterFrame reads the first name of the
 * path from the component, and Spell follows the remaining names down to a value that it can
 * print.
 */
#include "devtools/scenes/FieldReadout.h"

#include <fmt/format.h>

#include "platform/canvas/graphics/Text.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

std::string Spell(const Value& value, std::span<const std::string> members) {
    // Lists are opened before a member is taken, so the rest of the path applies to each item: two
    // records with the pivots 1 and 2 read "1, 2".
    if (value.IsList()) {
        std::vector<std::string> items;
        for (const Value& item : value.AsList()) items.push_back(Spell(item, members));
        return items.empty() ? "none" : fmt::to_string(fmt::join(items, ", "));
    }
    if (!members.empty()) return Spell(value[members.front()], members.subspan(1));
    if (value.IsEntity()) return FromValue<Ref<Object>>(value)->name;
    // Four significant digits: 0.123456 reads "0.1235", and 12345.6 reads "1.235e+04".
    if (value.IsFloat()) return fmt::format("{:.4g}", value.AsNumber());
    return value.IsText() ? value.AsText() : ToJson(value);
}

}  // namespace

void FieldReadout::Describe(Description<FieldReadout>& d) {
    d.Field("source", &FieldReadout::source).Field("field", &FieldReadout::field).Field("label", &FieldReadout::label);
}

void FieldReadout::OnAfterFrame() {
    if (!source) return;
    const std::vector<std::string> path = Split(field, '.');
    object().Require<Text>().text = label + Spell(GetField(*source, path.front()), std::span(path).subspan(1));
}

}  // namespace nextstop
