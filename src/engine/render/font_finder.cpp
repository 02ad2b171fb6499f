/*
 * Asks fontconfig for the installed font that best suits a family name and the characters of a
 * text. The wish is written as a pattern, completed by fontconfig's rules, and matched against the
 * configuration that each finder loads once.
 */
#include "engine/render/font_finder.h"

#include "engine/render/line_breaking.h"
#include "engine/scene/stage.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

// Pairs a fontconfig object with the function that destroys it, so that every return frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<FcPattern> describe(const std::string& name, std::string_view text)
{
    const Owned<FcCharSet> needed(FcCharSetCreate(), FcCharSetDestroy);
    for (const Character& character : decodeUtf8(text)) {
        // Spaces and control characters are left out, so no font is passed over for lacking them.
        if (character.code > U' ')
            FcCharSetAddChar(needed.get(), character.code);
    }
    Owned<FcPattern> wish(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddCharSet(wish.get(), FC_CHARSET, needed.get());
    FcPatternAddBool(wish.get(), FC_SCALABLE, FcTrue);
    return wish;
}

} // namespace

struct FontFinder::Catalogue {
    Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

FontFinder& FontFinder::get()
{
    return Stage::get().service<FontFinder>();
}

FontFinder::FontFinder() : catalogue_(std::make_unique<Catalogue>()) {}

FontFinder::~FontFinder() = default;

FontFace FontFinder::find(const std::string& name, std::string_view text) const
{
    FcConfig* config = catalogue_->config.get();
    const Owned<FcPattern> wish = describe(name, text);
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what is still unset.
    FcConfigSubstitute(config, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> match(FcFontMatch(config, wish.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to `match`, so it is copied before that is destroyed.
    FontFace face{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    return face;
}

} // namespace engine
