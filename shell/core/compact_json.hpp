// A reader of JSON text that yields its compact form, and the string escaping shared with
// the store file's writer (file_form.cpp). The reader works on the text itself, in one loop
// without recursion, and never builds a tree of values, so a value the JSON library could
// not hold (a number beyond the range of a double, a lone surrogate escape) comes out as it
// stands in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace klackerlo::detail {

/// Appends one UTF-16 unit as a JSON escape: a backslash, "u" and four hex digits.
void appendEscape(std::string& out, std::uint32_t unit);

/// Writes one character of a string's contents in the file's escaping: the quotation mark,
/// the backslash and control characters escaped, everything else as UTF-8. A lone surrogate
/// has no UTF-8 form and is written as its escape.
void appendStringChar(std::string& out, std::uint32_t code);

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

}  // namespace klackerlo::detail
