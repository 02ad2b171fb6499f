/*
 * Works out how a tileset's picture divides into tiles and where each one lies.
 */
#include "engine/tilemap/tileset.h"

#include <algorithm>

namespace engine {

int Tileset::columns() const
{
    // The last tile has no spacing after it, so one is added: (138 - 2 + 2) / (32 + 2) gives 4
    // columns.
    return std::max(0, static_cast<int>((imageSize.width - margin + spacing) / (tileSize.width + spacing)));
}

int Tileset::rows() const
{
    return std::max(0, static_cast<int>((imageSize.height - margin + spacing) / (tileSize.height + spacing)));
}

Rect Tileset::rectForGid(Gid gid) const
{
    // The tileset must hold the GID and have at least one column, or the division fails.
    const int index = static_cast<int>(gid - firstGid);
    const int column = index % columns();
    const int row = index / columns();
    return {{margin + static_cast<float>(column) * (tileSize.width + spacing),
             margin + static_cast<float>(row) * (tileSize.height + spacing)},
            tileSize};
}

} // namespace engine
