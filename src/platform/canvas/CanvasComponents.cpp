/*
 * Adds the canvas's component types to a registry: canvases and what alters appearance, then
 * graphics, controls and layouts.
 */
#include "platform/canvas/CanvasComponents.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/layout/GridLayout.h"
#include "platform/canvas/layout/LinearLayout.h"
#include "platform/canvas/pointer/EventTrigger.h"

namespace nextstop {

// The types are template arguments, so a component is added by including its header above and
// naming it in one of these lists.
void RegisterCanvasComponents(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, CanvasGroup, Mask>();
    types.Add<Graphic, Image, RawImage, Text, Icon>();
    types.Add<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, InputField, EventTrigger>();
    types.Add<LayoutGroup, HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
}

}  // namespace nextstop
