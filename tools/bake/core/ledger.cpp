/*
 * Keeps the ledger as text with tabs between a line's fields. Reading splits what writing joined,
 * so names and paths must hold no tab or newline.
 */
#include "bake/core/ledger.h"

#include "bake/core/text.h"

namespace bake {
namespace {

// One job a line: its name, its fingerprint and its outputs.
constexpr const char* ledgerFile = ".ledger";
constexpr char separator = '\t';

} // namespace

Ledger readLedger(const Path& assetFolder)
{
    Ledger ledger;
    if (!exists(assetFolder / ledgerFile))
        return ledger;
    for (const std::string& line : split(readFile(assetFolder / ledgerFile), '\n')) {
        const std::vector<std::string> fields = split(line, separator);
        // The text ends in a newline, so split yields a last, empty line with one field, which is
        // passed over here.
        if (fields.size() >= 2)
            ledger[fields[0]] = {fields[1], {fields.begin() + 2, fields.end()}};
    }
    return ledger;
}

void writeLedger(const Path& assetFolder, const Ledger& ledger)
{
    std::string text;
    for (const auto& [name, entry] : ledger) {
        text += name + separator + entry.fingerprint;
        for (const Path& output : entry.outputs)
            text += separator + output.string();
        text += '\n';
    }
    writeFile(assetFolder / ledgerFile, text);
}

} // namespace bake
