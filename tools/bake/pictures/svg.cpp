#include "bake/pictures/svg.h"

#include "bake/core/error.h"
#include "bake/core/text.h"
#include "bake/pictures/surface.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace bake {
namespace {

using Document = std::unique_ptr<RsvgHandle, Destroyer<g_object_unref>>;

[[noreturn]] void fail(const Path& file, GError* error)
{
    const std::string message(trimmed(error->message));
    g_error_free(error);
    throw Error(file, message);
}

Document parse(const std::string& text, const Path& origin)
{
    GError* error = nullptr;
    Document document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!document)
        fail(origin, error);
    return document;
}

/// What the ids of a shared file begin with once it is copied in, so that two files' ids cannot clash.
std::string idPrefix(std::string file)
{
    std::replace(file.begin(), file.end(), '/', '-');
    return file + '-';
}

/// Turns each reference into another file into one within the document, and lists that file.
void localiseReferences(std::string& text, std::vector<std::string>& files)
{
    constexpr std::string_view marker = ".svg#";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const size_t start = text.find_last_of("\"'( \n", at) + 1;
        const size_t length = at + marker.size() - start;
        const std::string file = text.substr(start, length - 1);
        text.replace(start, length, '#' + idPrefix(file));
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
}

std::string withPrefixedIds(std::string text, const std::string& prefix)
{
    text.erase(0, text.find("<svg"));
    for (const std::string opening : {" id=\"", "href=\"#", "url(#"})
        replaceAll(text, opening, opening + prefix);
    return text;
}

} // namespace

// The renderer can follow a reference into another file, but not the references that it finds there.
Svg::Svg(std::string text, Path origin, const Path& artFolder)
    : text_(std::move(text)), sources_{std::move(origin)}
{
    std::vector<std::string> files;
    localiseReferences(text_, files);

    std::string copies;
    for (size_t index = 0; index < files.size(); ++index) {
        const Path file = artFolder / files[index];
        if (!exists(file))
            throw Error(sources_.front(), "refers to " + files[index] + ", which does not exist");
        sources_.push_back(file);
        std::string copy = withPrefixedIds(readFile(file), idPrefix(files[index]));
        localiseReferences(copy, files);
        copies += copy;
    }
    if (const size_t end = text_.rfind("</svg>"); end != std::string::npos)
        text_.insert(end, "<defs>" + copies + "</defs>");
}

// The renderer would leave a hole in the picture and say nothing.
void Svg::checkReferences() const
{
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (size_t at = text_.find(opening); at != std::string::npos; at = text_.find(opening, at + 1)) {
            const size_t start = at + opening.size();
            const std::string id = text_.substr(start, text_.find_first_of("\")", start) - start);
            if (text_.find("id=\"" + id + '"') == std::string::npos)
                throw Error(sources_.front(), "refers to #" + id + ", which is not defined");
        }
    }
}

Image Svg::render() const
{
    const Path& origin = sources_.front();
    // Parsed alone first, so that a fault in a shared file is blamed on that file.
    for (size_t index = 1; index < sources_.size(); ++index)
        parse(readFile(sources_[index]), sources_[index]);
    const Document document = parse(text_, origin);
    checkReferences();

    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &box.width, &box.height);
    if (std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > maxImageSide)
        throw Error(origin, fmt::format("needs a width and a height of 1 to {} pixels", maxImageSide));

    const Surface surface =
        makeSurface(static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height)));
    const Context canvas(cairo_create(surface.get()));
    GError* error = nullptr;
    if (rsvg_handle_render_document(document.get(), canvas.get(), &box, &error) == FALSE)
        fail(origin, error);
    return toImage(surface.get());
}

} // namespace bake
