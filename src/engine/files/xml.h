#pragma once

#include "engine/core/result.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

// What the readers of XML formats share.

namespace engine {

/// How deeply a reader follows nested elements, and how many keys it puts into one dictionary.
/// Both are far beyond any real file, and keep a hostile one from costing the stack or minutes.
constexpr int deepestNesting = 64;
constexpr std::size_t mostKeys = 50'000;

/// Fills `document` and answers with its root, which must be named `rootName`.
/// `file` is only for naming the source in a failure.
Result<pugi::xml_node> parseXml(pugi::xml_document& document, std::string_view xml, std::string_view rootName,
                                const std::string& file);

inline bool isNamed(pugi::xml_node element, std::string_view name)
{
    return element.name() == name;
}

/// All the character data directly inside an element.
std::string textOf(pugi::xml_node element);

} // namespace engine
