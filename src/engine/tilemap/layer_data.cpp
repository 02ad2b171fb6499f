/*
 * Turns the content of a TMX layer into GIDs. The encoding is read from `data` and the cells from
 * `chunk`, which may be the same element. A decoder returns nothing on damaged input, which
 * becomes a `Failure`, and one count check at the end covers all encodings.
 */
#include "engine/tilemap/layer_data.h"

#include <zlib.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Cells = std::vector<Gid>;

constexpr std::size_t bytesPerCell = 4;

bool isBlank(char letter)
{
    return letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t';
}

Cells cellsFromElements(pugi::xml_node data)
{
    Cells cells;
    // A tile without a gid reads as 0 and still takes its place, so the cells after it do not
    // shift.
    for (const pugi::xml_node tile : data.children("tile"))
        cells.push_back(tile.attribute("gid").as_uint());
    return cells;
}

std::optional<Cells> cellsFromCsv(std::string_view text)
{
    Cells cells;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        // Commas and blanks merely separate, so "1,,2" gives two cells, and a trailing comma adds
        // none.
        if (*next == ',' || isBlank(*next)) {
            ++next;
            continue;
        }
        // Reads straight into a new last cell. A letter, or a number too large for a `Gid`, fails
        // the whole text.
        const std::from_chars_result read = std::from_chars(next, end, cells.emplace_back());
        if (read.ec != std::errc())
            return std::nullopt;
        next = read.ptr;
    }
    return cells;
}

std::optional<Bytes> decodeBase64(std::string_view text)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        if (isBlank(letter) || letter == '=')
            continue;
        const std::size_t digit = alphabet.find(letter);
        if (digit == std::string_view::npos)
            return std::nullopt;
        // Six bits come in per letter, and a byte goes out once eight are waiting. "TQ==" brings
        // 12 bits: one byte, 77, and four left over that are dropped. Older bits shift out at the
        // top and do no harm, as the cast keeps the low eight.
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

/// Nothing when the stream is damaged, or holds more than `limit` bytes.
std::optional<Bytes> unpack(Bytes packed, std::size_t limit)
{
    // Added to the window size, this makes zlib tell a zlib header from a gzip one by itself.
    constexpr int eitherHeader = 32;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + eitherHeader) != Z_OK)
        return std::nullopt;

    Bytes bytes(limit);
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    // The buffer is exactly `limit` long, so a stream that holds more runs out of room and never
    // reports its end.
    const bool isWhole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!isWhole)
        return std::nullopt;
    return bytes;
}

std::optional<Cells> cellsFromBase64(std::string_view text, bool isPacked, std::size_t count)
{
    std::optional<Bytes> bytes = decodeBase64(text);
    if (bytes && isPacked)
        bytes = unpack(std::move(*bytes), count * bytesPerCell);
    // The loop below takes four bytes at a time, so a remainder must be refused here.
    if (!bytes || bytes->size() % bytesPerCell != 0)
        return std::nullopt;

    Cells cells(bytes->size() / bytesPerCell);
    const std::uint8_t* byte = bytes->data();
    for (Gid& cell : cells) {
        // The lowest byte comes first: 2, 1, 0, 0 gives 2 + 256 = 258. Each byte is widened to
        // `Gid` before its shift.
        cell = Gid{byte[0]} | Gid{byte[1]} << 8 | Gid{byte[2]} << 16 | Gid{byte[3]} << 24;
        byte += bytesPerCell;
    }
    return cells;
}

} // namespace

Result<Cells> decodeLayerData(pugi::xml_node data, std::size_t count, const std::string& file)
{
    return decodeLayerData(data, data, count, file);
}

Result<Cells> decodeLayerData(pugi::xml_node data, pugi::xml_node chunk, std::size_t count,
                              const std::string& file)
{
    const std::string encoding = data.attribute("encoding").value();
    const std::string compression = data.attribute("compression").value();
    // Tested whatever the encoding, so an unknown name fails even beside CSV. A missing attribute
    // reads as empty.
    if (!compression.empty() && compression != "zlib" && compression != "gzip")
        return Failure{file, "unknown compression \"" + compression + "\""};

    std::optional<Cells> cells;
    if (encoding.empty())
        cells = cellsFromElements(chunk);
    else if (encoding == "csv")
        cells = cellsFromCsv(chunk.child_value());
    else if (encoding == "base64")
        cells = cellsFromBase64(chunk.child_value(), !compression.empty(), count);
    else
        return Failure{file, "unknown encoding \"" + encoding + "\""};

    if (!cells)
        return Failure{file, "damaged or overlong " + encoding + " data"};
    // Only unpacking is limited by `count`, so surplus cells from the other forms, and a shortfall
    // from any, are caught here.
    if (cells->size() != count)
        return Failure{file, std::to_string(cells->size()) + " cells instead of " + std::to_string(count)};
    return std::move(*cells);
}

} // namespace engine
