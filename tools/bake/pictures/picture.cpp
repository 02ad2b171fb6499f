/*
 * Expands SVG files into named pictures. A table beside the file supplies rows of cells, which are
 * put into the text's placeholders before it becomes an Svg; without a table the file counts as a
 * single row holding its own name. Rendering is left to the callers, and sourcesOf() gathers the
 * files behind the finished pictures.
 */
#include "bake/pictures/picture.h"

#include "bake/core/error.h"
#include "bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <set>

namespace bake {
namespace {

using Row = std::vector<std::string>;

Path tableBeside(Path svgFile)
{
    return svgFile.replace_extension(".table");
}

/// The column names, then the pictures.
std::vector<Row> readTable(const Path& file)
{
    std::vector<Row> rows;
    int lineNumber = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        // Counts skipped lines too, so that errors give the line number an editor shows.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        rows.push_back(split(line, '|'));
        if (rows.back().size() != rows.front().size()) {
            throw Error(file, fmt::format("line {} has {} cells for {} columns", lineNumber,
                                          rows.back().size(), rows.front().size()));
        }
    }
    if (rows.size() < 2 || rows.front().front() != "name")
        throw Error(file, "needs a first column called \"name\" and at least one picture");
    return rows;
}

std::string filledIn(std::string text, const Row& columns, const Row& cells, const Path& svgFile)
{
    // Columns are filled in from left to right, so a cell may itself hold the placeholder of a
    // column further right.
    for (size_t index = 0; index < columns.size(); ++index)
        replaceAll(text, "{{" + columns[index] + "}}", cells[index]);
    // A placeholder still open here matches no column, as when it is misspelt, and must not reach
    // the renderer.
    if (const size_t open = text.find("{{"); open != std::string::npos)
        throw Error(svgFile,
                    "no table has a column for " + text.substr(open, text.find("}}", open) + 2 - open));
    return text;
}

} // namespace

std::vector<Picture> readPictures(const Path& svgFile, const Path& artFolder)
{
    const Path table = tableBeside(svgFile);
    const std::vector<Row> rows =
        exists(table) ? readTable(table) : std::vector<Row>{Row{"name"}, Row{svgFile.stem().string()}};
    const std::string text = readFile(svgFile);

    std::vector<Picture> pictures;
    for (size_t index = 1; index < rows.size(); ++index) {
        const Row& cells = rows[index];
        pictures.push_back(
            {cells.front() + ".png", Svg(filledIn(text, rows.front(), cells, svgFile), svgFile, artFolder)});
    }
    return pictures;
}

std::vector<Picture> readPicturesBelow(const Path& folder, const Path& artFolder)
{
    std::vector<Picture> pictures;
    for (const Path& svgFile : filesBelow(folder, ".svg"))
        std::ranges::move(readPictures(svgFile, artFolder), std::back_inserter(pictures));
    return pictures;
}

std::vector<Path> sourcesOf(const std::vector<Picture>& pictures)
{
    std::set<Path> files;
    for (const Picture& picture : pictures) {
        const std::vector<Path>& sources = picture.svg.sources();
        files.insert(sources.begin(), sources.end());
        // The first source is the picture's own SVG file. Its table is not among the Svg's
        // sources, so it is added here; the set drops the repeats from pictures of one family.
        if (const Path table = tableBeside(sources.front()); exists(table))
            files.insert(table);
    }
    return {files.begin(), files.end()};
}

} // namespace bake
