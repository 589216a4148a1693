/*
 * Checks a drawable against one camera's layers, frustum and distance limits, and stops at the
 * first that rules it out.
 */
#include "platform/render/View.h"

namespace nextstop {

bool View::Sees(const Drawable& drawable) const {
    const int layer = drawable.Layer();
    if (!layers.Has(layer)) return false;
    const Bounds bounds = drawable.WorldBounds();
    if (!frustum.Touches(bounds)) return false;
    const auto within = [distance = bounds.DistanceTo(eye)](float limit) { return limit <= 0 || distance <= limit; };
    return within(reach[layer]) && within(drawable.maxDistance);
}

}  // namespace nextstop
