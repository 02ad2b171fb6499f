#pragma once

#include "engine/core/result.h"
#include "engine/tilemap/tileset.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace engine {

/// The cells of a TMX <data> element: XML, CSV or base64 (plain, zlib or gzip). There must be exactly
/// `count` of them, and no more than that are ever unpacked. `file` is for naming in a failure.
Result<std::vector<Gid>> decodeLayerData(pugi::xml_node data, std::size_t count, const std::string& file);
/// The same for one <chunk> of a <data> element, which says how it is encoded.
Result<std::vector<Gid>> decodeLayerData(pugi::xml_node data, pugi::xml_node chunk, std::size_t count,
                                         const std::string& file);

} // namespace engine
