#pragma once

#include "bake/core/files.h"
#include "bake/pictures/image.h"

#include <string>
#include <vector>

namespace bake {

/// An SVG document that stands alone: it holds a copy of every shared drawing that it uses.
class Svg {
public:
    /// `text` may refer to drawings in other files by their path from `artFolder`, as in
    /// href="shared/racers.svg#turtle" or url(shared/paints.svg#gold); their style sheets come with
    /// them. Errors name `origin`, the file that the text came from.
    Svg(std::string text, Path origin, const Path& artFolder);

    /// The origin and every file that was drawn on: the sources of a job that renders this.
    const std::vector<Path>& sources() const { return sources_; }

    /// At the document's own width and height. Throws Error if it is broken or too large.
    Image render() const;

private:
    void checkReferences() const;

    std::string text_;
    std::vector<Path> sources_;
};

} // namespace bake
