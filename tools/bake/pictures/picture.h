#pragma once

#include "bake/pictures/svg.h"

#include <string>
#include <vector>

namespace bake {

struct Picture {
    /// As the game asks for it: "btn_start.png".
    std::string name;
    Svg svg;
};

/// The pictures of one SVG file: itself or, if a ".table" file lies beside it, a family. A table's
/// first line names its columns, separated by "|" and beginning with "name"; each further line is a
/// picture, whose cells replace the {{column}} placeholders. Lines that begin with "#" are comments.
std::vector<Picture> readPictures(const Path& svgFile, const Path& artFolder);

/// The pictures of every SVG file below the folder, in the order of their files.
std::vector<Picture> readPicturesBelow(const Path& folder, const Path& artFolder);

/// Every file that the pictures are made from, each once, tables included.
std::vector<Path> sourcesOf(const std::vector<Picture>& pictures);

} // namespace bake
