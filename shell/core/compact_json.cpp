// The compact reader and the escaping of string contents (see compact_json.hpp).
#include "compact_json.hpp"

#include <vector>

namespace klackerlo::detail {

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

}  // namespace

void appendEscape(std::string& out, std::uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4)
    out.push_back(kHex[(unit >> shift) & 0xF]);
}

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

}  // namespace klackerlo::detail
