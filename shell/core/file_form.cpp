// The store file's reader and writer. They work on the JSON text itself, in one loop
// without recursion, and never build a tree of values: a value is held as its compact text,
// and its pretty-printed form is counted or written straight from that text. So a file's
// cost in memory is about its own size, whatever its nesting, and a value the JSON library
// could not hold (a number beyond the range of a double, a lone surrogate escape) is kept
// as it stands in the file instead of making the whole file unreadable.
#include <cstdint>
#include <string>
#include <vector>

#include "file_form.hpp"

namespace klackerlo {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void appendEscape(std::string& out, std::uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4)
    out.push_back(kHex[(unit >> shift) & 0xF]);
}

// Writes one character of a string's contents in the file's escaping: the quotation mark,
// the backslash and control characters escaped, everything else as UTF-8. A lone surrogate
// has no UTF-8 form and is written as its escape.
void appendStringChar(std::string& out, std::uint32_t code) {
  switch (code) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (code < 0x20 || (code >= 0xD800 && code <= 0xDFFF)) {
    appendEscape(out, code);
    return;
  }
  appendUtf8(out, code);
}

// Reads JSON text into its compact form: whitespace between tokens dropped, strings in the
// file's escaping, numbers and literals as they stand.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipSpace();
    return pos_ == text_.size();
  }
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void skipBom() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
      pos_ = 3;
  }

  /// Reads a string literal: its compact literal goes to out, and its characters to
  /// decoded when given (a lone surrogate in the three-byte form UTF-8 would give it, which
  /// quoteKey turns back into its escape).
  bool string(std::string& out, std::string* decoded = nullptr);

  /// Reads one whole value into out; nesting deeper than max_depth sets too_deep.
  bool value(std::string& out, int max_depth, bool& too_deep);

 private:
  void skipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
        return;
      ++pos_;
    }
  }
  bool hex4(std::uint32_t& unit);
  bool utf8(std::uint32_t& code);
  bool number(std::string& out);
  bool word(std::string& out);

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool Reader::hex4(std::uint32_t& unit) {
  if (text_.size() - pos_ < 4)
    return false;
  unit = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = text_[pos_++];
    unit <<= 4;
    if (c >= '0' && c <= '9') {
      unit |= static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      unit |= static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      unit |= static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
  }
  return true;
}

// One character of raw UTF-8 in shortest form, no surrogate, at most U+10FFFF.
bool Reader::utf8(std::uint32_t& code) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text_[at]); };
  const unsigned char first = byte(pos_);
  std::size_t length = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
  } else {
    return false;
  }
  if (text_.size() - pos_ < length)
    return false;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos_ + i);
    if ((next & 0xC0) != 0x80)
      return false;
    code = (code << 6) | (next & 0x3F);
  }
  static constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return false;
  pos_ += length;
  return true;
}

bool Reader::string(std::string& out, std::string* decoded) {
  if (!take('"'))
    return false;
  out.push_back('"');
  for (;;) {
    if (pos_ >= text_.size())
      return false;
    const auto c = static_cast<unsigned char>(text_[pos_]);
    std::uint32_t code = 0;
    if (c == '"') {
      ++pos_;
      break;
    }
    if (c < 0x20)
      return false;
    if (c == '\\') {
      if (++pos_ >= text_.size())
        return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          code = static_cast<unsigned char>(e);
          break;
        case 'b':
          code = '\b';
          break;
        case 'f':
          code = '\f';
          break;
        case 'n':
          code = '\n';
          break;
        case 'r':
          code = '\r';
          break;
        case 't':
          code = '\t';
          break;
        case 'u': {
          if (!hex4(code))
            return false;
          // A high surrogate followed by a low one is one character; any other surrogate
          // stays on its own and keeps its escape.
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            std::uint32_t low = 0;
            if (!hex4(low))
              return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
              code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else {
              pos_ = back;
            }
          }
          break;
        }
        default:
          return false;
      }
    } else if (c < 0x80) {
      code = c;
      ++pos_;
    } else if (!utf8(code)) {
      return false;
    }
    appendStringChar(out, code);
    if (decoded != nullptr)
      appendUtf8(*decoded, code);
  }
  out.push_back('"');
  return true;
}

// A number as the grammar has it, kept as written: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool Reader::number(std::string& out) {
  const std::size_t start = pos_;
  const auto digit = [&] {
    return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9';
  };
  const auto digits = [&] {
    if (!digit())
      return false;
    while (digit())
      ++pos_;
    return true;
  };
  if (pos_ < text_.size() && text_[pos_] == '-')
    ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '0') {
    ++pos_;
  } else if (!digits()) {
    return false;
  }
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    if (!digits())
      return false;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
      ++pos_;
    if (!digits())
      return false;
  }
  out.append(text_.substr(start, pos_ - start));
  return true;
}

bool Reader::word(std::string& out) {
  for (std::string_view literal : {"true", "false", "null"}) {
    if (text_.substr(pos_, literal.size()) == literal) {
      pos_ += literal.size();
      out.append(literal);
      return true;
    }
  }
  return false;
}

bool Reader::value(std::string& out, int max_depth, bool& too_deep) {
  // The open containers, innermost last: '{' or '['.
  std::vector<char> open;
  for (;;) {
    // A value: a scalar, or the opening of a container.
    skipSpace();
    if (pos_ >= text_.size())
      return false;
    const char c = text_[pos_];
    if (c == '{' || c == '[') {
      ++pos_;
      if (static_cast<int>(open.size()) >= max_depth) {
        too_deep = true;
        return false;
      }
      open.push_back(c);
      out.push_back(c);
      const char close = c == '{' ? '}' : ']';
      if (take(close)) {
        open.pop_back();
        out.push_back(close);
      } else {
        if (c == '{' && !(string(out) && take(':')))
          return false;
        if (c == '{')
          out.push_back(':');
        continue;
      }
    } else if (c == '"') {
      if (!string(out))
        return false;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      if (!number(out))
        return false;
    } else if (!word(out)) {
      return false;
    }
    // After a value: the next member or element, or the end of containers.
    for (;;) {
      if (open.empty())
        return true;
      if (take(',')) {
        out.push_back(',');
        if (open.back() == '{') {
          if (!(string(out) && take(':')))
            return false;
          out.push_back(':');
        }
        break;
      }
      const char close = open.back() == '{' ? '}' : ']';
      if (!take(close))
        return false;
      open.pop_back();
      out.push_back(close);
    }
  }
}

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
