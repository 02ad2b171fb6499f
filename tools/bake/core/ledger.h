#pragma once

#include "bake/core/files.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

/// What a job made, and a fingerprint of all that it made it from.
struct LedgerEntry {
    std::string fingerprint;
    std::vector<Path> outputs;
};

/// The record of a bake, by job name. It is kept in the asset folder.
using Ledger = std::map<std::string, LedgerEntry>;

/// Empty if nothing has been baked there yet.
Ledger readLedger(const Path& assetFolder);
void writeLedger(const Path& assetFolder, const Ledger& ledger);

} // namespace bake
