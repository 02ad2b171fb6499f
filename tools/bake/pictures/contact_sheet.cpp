/*
 * Draws the pictures of a folder on one page, each below a caption with its name and size. Jobs
 * are set up per folder with their pictures already read. When one runs, it renders the pictures
 * and captions, lets layOut() settle their places and the page's size, and only then blends them
 * on.
 */
#include "bake/pictures/contact_sheet.h"

#include "bake/pictures/picture.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace bake {
namespace {

constexpr int gap = 12;
constexpr int usualWidth = 1600;
constexpr int captionHeight = 18;
constexpr int captionLetterWidth = 7;
constexpr Pixel backdrop{122, 140, 160, 255};

struct Exhibit {
    Image image;
    Image caption;
    int left = 0;
    int top = 0;

    int width() const { return std::max(image.width(), caption.width()); }
};

Exhibit exhibitOf(const Picture& picture)
{
    Image image = picture.svg.render();
    const std::string text = fmt::format("{} {}x{}", picture.name, image.width(), image.height());
    // The caption is itself a small SVG, which allows 7 pixels a letter: the 11 letters of "a.png
    // 64x64" get 77.
    const std::string caption = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
        R"(<text y="13" font-family="Quicksand" font-weight="bold" font-size="12">{}</text></svg>)",
        text.size() * captionLetterWidth, captionHeight, text);
    return {std::move(image), Svg(caption, picture.svg.sources().front(), {}).render()};
}

void drawOver(Image& page, const Image& image, int left, int top)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel over = image.at(x, y);
            Pixel& under = page.at(left + x, top + y);
            // Colours are weighted by the upper pixel's alpha; the page is opaque and keeps its
            // own alpha. Red 200 at alpha 128 over 122 gives (200 * 128 + 122 * 127) / 255 = 161.
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                under.*channel = (over.*channel * over.alpha + under.*channel * (255 - over.alpha)) / 255;
        }
    }
}

/// Places the exhibits in rows, and returns a blank page that holds them.
Image layOut(std::vector<Exhibit>& exhibits)
{
    int left = gap;
    int top = gap;
    int width = 0;
    int height = 0;
    for (Exhibit& exhibit : exhibits) {
        // Starts a new row unless this one is still empty, so an exhibit wider than the usual
        // width gets a row to itself and widens the page. After one 1000 wide, left is 1024; one
        // 700 wide would reach 1724, so it wraps.
        if (left > gap && left + exhibit.width() > usualWidth) {
            left = gap;
            top = height;
        }
        exhibit.left = left;
        exhibit.top = top;
        left += exhibit.width() + gap;
        width = std::max(width, left);
        height = std::max(height, top + captionHeight + exhibit.image.height() + gap);
    }
    return {width, height, backdrop};
}

Image contactSheet(const std::vector<Picture>& pictures)
{
    std::vector<Exhibit> exhibits;
    for (const Picture& picture : pictures)
        exhibits.push_back(exhibitOf(picture));
    Image page = layOut(exhibits);
    for (const Exhibit& exhibit : exhibits) {
        drawOver(page, exhibit.caption, exhibit.left, exhibit.top);
        drawOver(page, exhibit.image, exhibit.left, exhibit.top + captionHeight);
    }
    return page;
}

Job contactSheetJob(const Path& folder, const std::vector<Picture>& pictures, const Path& artFolder)
{
    std::string name = folder.lexically_relative(artFolder).string() + ".png";
    std::replace(name.begin(), name.end(), '/', '-');
    return {folder, sourcesOf(pictures),
            [=](Outputs& outputs) { outputs.write(name, contactSheet(pictures).toPng()); }};
}

} // namespace

void addContactSheetJobs(Jobs& jobs, const Path& artFolder)
{
    // Grouped by the folder that each file lies in directly, so subfolders get pages of their own.
    std::map<Path, std::vector<Picture>> folders;
    for (const char* kind : {"files", "sheets"}) {
        for (const Path& svgFile : filesBelow(artFolder / kind, ".svg")) {
            for (Picture& picture : readPictures(svgFile, artFolder))
                folders[svgFile.parent_path()].push_back(std::move(picture));
        }
    }
    for (const auto& [folder, pictures] : folders)
        jobs.push_back(contactSheetJob(folder, pictures, artFolder));
}

} // namespace bake
