/*
 * Describes the push record to data, so that a stored record can be read, pushed onto the scene's
 * stack and printed.
 */
#include "ui/stack/WidgetPushData.h"

#include "platform/reflect/Text.h"
#include "ui/stack/WidgetManager.h"

namespace nextstop::Velloq::Widget {

void WidgetPushData::Describe(Description<WidgetPushData>& d) {
    d.Field("compositieId", &WidgetPushData::compositieId)
        .Field("id", &WidgetPushData::id)
        .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
        .Field("lastActive", &WidgetPushData::lastActive)
        .Field("lastInteractive", &WidgetPushData::lastInteractive)
        .Field("firstChild", &WidgetPushData::firstChild)
        .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
    d.Method("Push", &WidgetPushData::Push).Method("ToString", &WidgetPushData::ToString);
}

// Passes the whole record, so the stack decides between tab and screen. Stack() throws when the
// scene has no manager.
Widget* WidgetPushData::Push() const {
    return Stack().Push(*this);
}

// Gives the two ids and the first three flags; firstChild and isPlayShowTween are not in the text,
// so records that differ only there print alike.
std::string WidgetPushData::ToString() const {
    return fmt::format("{}, {}, {}, {}, {}", EnumName(compositieId), EnumName(id), ToText(isPlayHideTween),
                       ToText(lastActive), ToText(lastInteractive));
}

}  // namespace nextstop::Velloq::Widget
