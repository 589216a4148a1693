#pragma once

#include "bake/art/Raster.h"
#include "bake/sound/Synth.h"

namespace bake {

/// Writes an H.264 and AAC video as long as its sound; `picture` paints the frame at a time in seconds.
void WriteFilm(const Path& file, const sound::Wave& sound, const std::function<Raster(double time)>& picture);

}  // namespace bake
