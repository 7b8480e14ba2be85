// The store file: one JSON object, written pretty-printed with two-space indents.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "result.hpp"

namespace klackerlo {

/// A store's members: each key with its value as compact JSON text. Values are always
/// well-formed JSON, because they only come from the JSON reader.
using ValueMap = std::map<std::string, std::string>;

/// Reads a store file; anything but a JSON object is an error.
Result<ValueMap> parseStoreFile(std::string_view text);

/// Writes the file form: "{}" when empty, else one member per line indented by two
/// spaces, nested values two more per level, UTF-8 kept, no line break at the end.
std::string formatStoreFile(const ValueMap& members);

}  // namespace klackerlo
