// The store file: one JSON object, written pretty-printed with two-space indents.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "result.hpp"

namespace klackerlo {

/// A store's members: each key with its value as compact JSON text. Values are always
/// well-formed JSON, because they only come from a JSON reader (the file's or the bridge's).
using ValueMap = std::map<std::string, std::string>;

/// How deep objects and arrays may nest in one stored value. The bridge's JSON library
/// recurses once per level, and pretty-printing adds an indent per level, so a deeper value
/// would cost the stack and the disk more than any record of the program needs.
constexpr int kMaxValueDepth = 512;

/// The largest store file the host reads or writes (16 MiB). A larger file is set aside like
/// a damaged one, and no change may make a store larger.
constexpr std::size_t kMaxStoreFileBytes = 16u << 20;

/// What a text looks like before it is parsed into values.
enum class JsonShape { Fine, TooDeep, Invalid };

/// Checks a JSON text without building its values: Invalid when it does not parse or holds
/// bytes after the value (a NUL included), TooDeep when objects and arrays nest deeper than
/// max_depth (a scalar has depth 0, "[]" depth 1).
JsonShape jsonShape(std::string_view text, int max_depth);

/// Reads a store file into members whose values are compact JSON texts. Anything but a JSON
/// object whose values nest at most kMaxValueDepth deep, with nothing after it, is an error,
/// and so is a file whose file form (formatStoreFile) would pass kMaxStoreFileBytes, so every
/// file that reads can be written again. Numbers are kept as they are written (also beyond
/// the range of a double), strings in the file's escaping, lone surrogate escapes included.
Result<ValueMap> parseStoreFile(std::string_view text);

/// Writes the file form: "{}" when empty, else one member per line indented by two
/// spaces, nested values two more per level, UTF-8 kept, no line break at the end.
std::string formatStoreFile(const ValueMap& members);

/// A key as a JSON string literal in the file's escaping. A lone surrogate that a file's key
/// held (kept in the three-byte form UTF-8 would give it) goes back as its escape.
std::string quoteKey(std::string_view key);

/// The bytes one member takes in the file form, without the separating ",\n"; counted
/// from the value's compact text, without writing the pretty form.
std::size_t memberFileBytes(const std::string& key, const std::string& value);

/// The size of the file form of members whose memberFileBytes add up to member_bytes.
constexpr std::size_t storeFileBytes(std::size_t members, std::size_t member_bytes) {
  // "{\n" + members joined by ",\n" + "\n}", or "{}" when there are none.
  return members == 0 ? 2 : 4 + member_bytes + 2 * (members - 1);
}

}  // namespace klackerlo
