#pragma once

#include "bake/pictures/image.h"

#include <cairo.h>
#include <memory>

namespace bake {

/// Makes a C library's function the deleter of a std::unique_ptr.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, Destroyer<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Destroyer<cairo_destroy>>;

/// Wholly transparent.
Surface makeSurface(int width, int height);

Surface toSurface(const Image& image);
Image toImage(cairo_surface_t* surface);

} // namespace bake
