#pragma once

#include "engine/core/result.h"
#include "engine/core/value.h"

#include <string>
#include <string_view>

// Standard XML property lists. A <data> or <date> element reads as its text. Keys and texts that are
// not well-formed UTF-8, or hold characters that XML forbids, are repaired as they are read, so that
// whatever is read can be written as a well-formed file.

namespace engine {

/// `name` is only for naming the source in a failure.
Result<Value> parsePropertyList(std::string_view xml, const std::string& name);
/// Null values are left out, having no form in a property list.
std::string formatPropertyList(const Value& root);

/// Fails also when the root is not a dictionary.
Result<Dictionary> readDictionaryFile(const std::string& path);
/// Atomic and checked, like `writeFile`.
Result<void> writeDictionaryFile(const std::string& path, const Dictionary& root);

} // namespace engine
