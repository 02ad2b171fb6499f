#include "engine/tilemap/map_info.h"

#include "engine/files/file_io.h"
#include "engine/files/files.h"
#include "engine/tilemap/tmx_reader.h"

namespace engine {

Result<Ref<MapInfo>> MapInfo::load(std::string_view name)
{
    const Result<std::string> path = Files::get().findAsset(name);
    if (!path)
        return path.failure();
    const Result<std::string> xml = readFile(*path);
    if (!xml)
        return xml.failure();
    return parse(*xml, *path);
}

Result<Ref<MapInfo>> MapInfo::parse(std::string_view xml, const std::string& path)
{
    Ref<MapInfo> map = make<MapInfo>();
    if (const Result<void> read = TmxReader(*map, path).read(xml); !read)
        return read.failure();
    return map;
}

const Tileset* MapInfo::tilesetForGid(Gid gid) const
{
    // From the last: a picture that has grown may reach into the GIDs of the tileset after it.
    for (auto tileset = tilesets.rbegin(); tileset != tilesets.rend(); ++tileset) {
        if (gid >= tileset->firstGid)
            return tileset->holds(gid) ? &*tileset : nullptr;
    }
    return nullptr;
}

} // namespace engine
