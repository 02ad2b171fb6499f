#pragma once

#include "engine/core/result.h"
#include "engine/render/sprite_frame.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The frames of every loaded sprite sheet, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Adds the frames of a sheet's property list, and loads its texture. A sheet is read only once, and a
    /// failure is written to the log once. When only the picture cannot be read, the frames lie on its
    /// placeholder. A frame that its picture cannot hold is left out, and the sheet counts as failed, so
    /// that the frame gets a placeholder as one that no sheet has.
    Result<void> loadSheet(std::string_view file);
    void add(std::string_view name, SpriteFrame* frame);

    /// Null when no sheet has it.
    SpriteFrame* find(std::string_view name) const;
    /// As `find`; but once a sheet has failed, a frame that no sheet has may be one of the sheet's, and
    /// gets a placeholder of its own.
    SpriteFrame* findOrPlaceholder(std::string_view name);

private:
    Result<void> addFramesOf(const std::string& file);

    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
    std::set<std::string, std::less<>> loadedSheets_;
    std::map<std::string, Failure, std::less<>> failedSheets_;
};

} // namespace engine
