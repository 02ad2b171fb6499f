#pragma once

#include "engine/render/atlas_label.h"
#include "toolkit/boxed_values.h"

#include <string>
#include <string_view>

namespace kart {

/// A number drawn from a picture of glyphs, through a printf format (see `fillFormat`).
///
/// It starts with the format filled with 0, and redraws only when the number changes. So a text set
/// by `setText` stays until then.
class ScoreLabel : public engine::AtlasLabel {
public:
    /// Five digits, from a picture of ".", "/" and the ten digits.
    static ScoreLabel* create(std::string_view imageFile);
    bool init(std::string_view imageFile);
    /// The picture is one row of `glyphCount` equal cells. Null when it is missing or too narrow.
    static ScoreLabel* createWithFormat(std::string_view imageFile, std::string_view format,
                                        char firstCharacter, int glyphCount);
    bool initWithFormat(std::string_view imageFile, std::string_view format, char firstCharacter,
                        int glyphCount);

    int getValue() const { return value_->getValue(); }
    void update(int number) { updateWithFormat(number, format_); }
    /// With `force` it redraws also when the number is the same.
    void updateWithFormat(int number, std::string_view format, bool force = false);
    /// The result stops at 0 and at the largest `int`.
    void add(int delta);
    void reset() { update(0); }

    const std::string& getFormat() const { return format_; }
    /// The text changes at the next update.
    void setFormat(std::string_view format) { format_ = format; }

private:
    // The per-frame step. Private, so that `update` with a float does not compile.
    using AtlasLabel::update;

    const engine::Ref<ScoreInt> value_ = ScoreInt::create(0);
    std::string format_;
};

/// A label that is exactly as wide as its number. The digit strip is described as for `ScoreLabel`.
ScoreLabel* createNumber(int number, std::string_view digitsFile, char firstCharacter, int glyphCount);

} // namespace kart
