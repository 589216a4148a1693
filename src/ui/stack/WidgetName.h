#pragma once

#include <boost/describe/enum.hpp>

namespace nextstop {

/// The screens of the stack.
enum class WidgetName { SettingPanel_W = 1, DailyPanel_W = 2, LevelSelectPanel = 3, None = 8, ModesSelectPanel = 9 };
BOOST_DESCRIBE_ENUM(WidgetName, SettingPanel_W, DailyPanel_W, LevelSelectPanel, None, ModesSelectPanel)

// Preferences that are 1 while that panel is open. The panels write them.
constexpr char kSettingPanelOpenKey[] = "popSettingPanel_W";
constexpr char kDailyPanelOpenKey[] = "popDailyPanel_W";

}  // namespace nextstop
