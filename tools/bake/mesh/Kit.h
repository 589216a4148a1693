#pragma once

// Everything a model recipe needs. See docs/rendering.md.
#include "bake/mesh/Model.h"
#include "bake/mesh/Occlusion.h"
#include "bake/mesh/Route.h"
#include "bake/mesh/Shape.h"
#include "bake/mesh/Solids.h"
