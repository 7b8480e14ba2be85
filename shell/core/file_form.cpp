// The store file's reader and writer. They work on the JSON text itself and never build a
// tree of values: a value is held as its compact text (read by the compact reader in
// compact_json.cpp), and its pretty-printed form is counted or written straight from that
// text. So a file's cost in memory is about its own size, whatever its nesting, and a value
// the JSON library could not hold (a number beyond the range of a double, a lone surrogate
// escape) is kept as it stands in the file instead of making the whole file unreadable.
#include <string>

#include "compact_json.hpp"
#include "file_form.hpp"

namespace klackerlo {

namespace {

using detail::appendEscape;
using detail::appendStringChar;
using detail::Reader;

// Walks a compact value and writes (or only counts) its pretty form at the given level:
// containers open a line per member, two spaces deeper per level, ": " after keys.
template <typename Sink>
void prettyWalk(std::string_view compact, std::size_t level, Sink& sink) {
  const auto newline = [&](std::size_t depth) {
    sink.put('\n');
    sink.spaces(2 * depth);
  };
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    switch (c) {
      case '"': {
        // Strings are copied as they are, escapes included.
        const std::size_t start = i++;
        while (i < compact.size() && compact[i] != '"')
          i += compact[i] == '\\' ? 2 : 1;
        sink.text(compact.substr(start, i + 1 - start));
        break;
      }
      case '{':
      case '[':
        sink.put(c);
        if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) {
          sink.put(compact[++i]);
        } else {
          newline(++level);
        }
        break;
      case '}':
      case ']':
        newline(--level);
        sink.put(c);
        break;
      case ',':
        sink.put(',');
        newline(level);
        break;
      case ':':
        sink.text(": ");
        break;
      default:
        sink.put(c);
    }
  }
}

struct Counter {
  std::size_t bytes = 0;
  void put(char) { ++bytes; }
  void spaces(std::size_t n) { bytes += n; }
  void text(std::string_view t) { bytes += t.size(); }
};

struct Writer {
  std::string& out;
  void put(char c) { out.push_back(c); }
  void spaces(std::size_t n) { out.append(n, ' '); }
  void text(std::string_view t) { out.append(t); }
};

}  // namespace

Result<ValueMap> parseStoreFile(std::string_view text) {
  Reader reader(text);
  reader.skipBom();
  const auto invalid = [] { return fail("the file is not valid JSON"); };
  if (!reader.take('{')) {
    // Another kind of JSON value is named as such; anything else is not JSON.
    std::string ignored;
    bool too_deep = false;
    Reader other(text);
    other.skipBom();
    if (other.value(ignored, kMaxValueDepth + 1, too_deep) && other.atEnd())
      return fail("the file holds JSON that is not an object");
    if (too_deep)
      return fail("the file's values nest deeper than " + std::to_string(kMaxValueDepth) +
                  " levels");
    return invalid();
  }
  ValueMap members;
  std::size_t member_bytes = 0;
  if (!reader.take('}')) {
    do {
      std::string literal;
      std::string key;
      if (!reader.string(literal, &key) || !reader.take(':'))
        return invalid();
      std::string value;
      bool too_deep = false;
      if (!reader.value(value, kMaxValueDepth, too_deep)) {
        if (too_deep)
          return fail("the file's values nest deeper than " + std::to_string(kMaxValueDepth) +
                      " levels");
        return invalid();
      }
      // A key that appears twice keeps its last value, as JSON readers do.
      if (auto old = members.find(key); old != members.end())
        member_bytes -= memberFileBytes(old->first, old->second);
      member_bytes += memberFileBytes(key, value);
      members.insert_or_assign(std::move(key), std::move(value));
    } while (reader.take(','));
    if (!reader.take('}'))
      return invalid();
  }
  if (!reader.atEnd())
    return invalid();
  // What is read must be writable again: a file whose pretty form would pass the limit
  // (deep values take two spaces per level on every line) counts as damaged.
  if (storeFileBytes(members.size(), member_bytes) > kMaxStoreFileBytes) {
    return fail("the file's written form would be larger than " +
                std::to_string(kMaxStoreFileBytes >> 20) + " MB");
  }
  return members;
}

std::string quoteKey(std::string_view key) {
  std::string out = "\"";
  out.reserve(key.size() + 2);
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    if (byte == '"' || byte == '\\' || byte < 0x20) {
      appendStringChar(out, byte);
    } else if (byte == 0xED && i + 2 < key.size() &&
               (static_cast<unsigned char>(key[i + 1]) & 0xE0) == 0xA0) {
      // A lone surrogate read from a file (see Reader::string) goes back as its escape.
      const auto second = static_cast<unsigned char>(key[i + 1]);
      const auto third = static_cast<unsigned char>(key[i + 2]);
      appendEscape(out, 0xD000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu));
      i += 2;
    } else {
      out.push_back(key[i]);
    }
  }
  out.push_back('"');
  return out;
}

std::string formatStoreFile(const ValueMap& members) {
  if (members.empty())
    return "{}";
  std::size_t total = 0;
  for (const auto& [key, value] : members)
    total += memberFileBytes(key, value);
  std::string out;
  out.reserve(storeFileBytes(members.size(), total));
  out += "{\n";
  Writer writer{out};
  bool first = true;
  for (const auto& [key, value] : members) {
    if (!first)
      out += ",\n";
    first = false;
    out += "  ";
    out += quoteKey(key);
    out += ": ";
    prettyWalk(value, 1, writer);
  }
  out += "\n}";
  return out;
}

std::size_t memberFileBytes(const std::string& key, const std::string& value) {
  Counter counter;
  prettyWalk(value, 1, counter);
  return 2 + quoteKey(key).size() + 2 + counter.bytes;
}

}  // namespace klackerlo
