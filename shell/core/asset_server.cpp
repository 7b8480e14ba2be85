/*
 * Answers requests for the document's files out of the compiled-in asset table. serveAsset turns
 * the raw path into a table key, tries that key and its fallbacks in order, decompresses the first
 * entry found and derives the content type from the candidate that matched, not from the path that
 * was asked for. The helpers for decoding, matching and sniffing are pure functions that share no
 * state. belongsToOrigin stands apart and compares a URI with an origin as plain text.
 */
#include "asset_server.hpp"

#include <array>
#include <cstdint>

namespace klackerlo {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Malformed escapes pass through unchanged, so "%zz" keeps its percent sign. The decoded bytes
// need not be UTF-8, which is why requestKey hands the result to utf8Lossy.
std::string percentDecode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Both digits must lie inside the text: in "%41", of size 3, i is 0 and 2 < 3 holds, giving 4
    // * 16 + 1 = 65, the letter "A".
    if (in[i] == '%' && i + 2 < in.size()) {
      int hi = hexValue(in[i + 1]);
      int lo = hexValue(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return out;
}

// Replaces every byte sequence that is not well-formed UTF-8 with U+FFFD, one
// replacement per maximal ill-formed subpart, as the Unicode standard recommends.
std::string utf8Lossy(std::string_view in) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
  while (i < in.size()) {
    unsigned char c = byte(i);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    std::size_t need = 0;
    // lo and hi bound only the second byte of a sequence; later bytes range over 80 to BF. The
    // narrower bounds set for E0, ED, F0 and F4 keep out overlong forms, surrogates and code
    // points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      if (c == 0xE0)
        lo = 0xA0;
      if (c == 0xED)
        hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      if (c == 0xF0)
        lo = 0x90;
      if (c == 0xF4)
        hi = 0x8F;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t got = 0;
    while (got < need && j < in.size()) {
      unsigned char d = byte(j);
      unsigned char min = got == 0 ? lo : 0x80;
      unsigned char max = got == 0 ? hi : 0xBF;
      if (d < min || d > max)
        break;
      ++j;
      ++got;
    }
    if (got == need) {
      out.append(in.substr(i, j - i));
    } else {
      out += kReplacement;
    }
    // j stands on the byte that broke the sequence, so that byte is examined again as a possible
    // start: E2 82 41 becomes one U+FFFD followed by "A". j is at least i + 1, so the loop moves
    // on even after a failure.
    i = j;
  }
  return out;
}

// Only the text is lowered, and only its ASCII letters, so the suffix must be given in lower case:
// "A.PNG" matches ".png".
bool endsWith(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size())
    return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = text[text.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z')
      a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i])
      return false;
  }
  return true;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

// One row of the table that contentTypeFor searches from the top. The leading dot is part of the
// ending, so "x.mjs" does not match ".js" and the order of these rows does not matter.
struct Ending {
  std::string_view ending;
  std::string_view type;
};

// Text types carry their charset: the document's scripts, styles and licence texts are
// all UTF-8, and without it a plain-text file with umlauts would be shown as Latin-1.
constexpr std::array kEndings{
    Ending{".html", "text/html; charset=utf-8"},
    Ending{".js", "text/javascript; charset=utf-8"},
    Ending{".mjs", "text/javascript; charset=utf-8"},
    Ending{".css", "text/css; charset=utf-8"},
    Ending{".txt", "text/plain; charset=utf-8"},
    Ending{".json", "application/json"},
    Ending{".svg", "image/svg+xml"},
    Ending{".webp", "image/webp"},
    Ending{".jpg", "image/jpeg"},
    Ending{".jpeg", "image/jpeg"},
    Ending{".png", "image/png"},
    Ending{".gif", "image/gif"},
    Ending{".ico", "image/x-icon"},
    Ending{".mp3", "audio/mpeg"},
    Ending{".woff2", "application/font-woff"},
    Ending{".woff", "application/font-woff"},
};

std::string_view sniff(std::string_view bytes) {
  // RIFF also wraps other formats, so the name in bytes 8 to 11 has to match as well.
  if (bytes.size() >= 12 && startsWith(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP") {
    return "image/webp";
  }
  if (startsWith(bytes, "\xFF\xD8\xFF"))
    return "image/jpeg";
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n"))
    return "image/png";
  if (startsWith(bytes, "GIF8"))
    return "image/gif";
  // An MP3 without an ID3 tag starts with a frame whose first eleven bits are set: FF FB passes,
  // because FB & E0 is E0. The JPEG start FF D8 would not, as D8 & E0 is C0.
  if (startsWith(bytes, "ID3") ||
      (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
       (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0)) {
    return "audio/mpeg";
  }
  if (startsWith(bytes, "wOF2") || startsWith(bytes, "wOFF"))
    return "application/font-woff";
  return "text/html; charset=utf-8";
}

}  // namespace

std::string requestKey(std::string_view raw_path) {
  std::string_view path = raw_path;
  // The slash is cut before decoding, so an escaped one survives: "/a/" gives "a", but "/a%2F"
  // gives "a/".
  if (!path.empty() && path.back() == '/')
    path.remove_suffix(1);
  std::string decoded = utf8Lossy(percentDecode(path));
  if (decoded.empty())
    return "index.html";
  if (decoded.front() == '/')
    decoded.erase(0, 1);
  return decoded;
}

std::string contentTypeFor(std::string_view path, std::string_view bytes) {
  for (const Ending& e : kEndings) {
    if (endsWith(path, e.ending))
      return std::string(e.type);
  }
  return std::string(sniff(bytes));
}

ServedAsset serveAsset(const AssetTable& table, std::string_view raw_path) {
  std::string key = requestKey(raw_path);
  // For "/hilfe" the candidates are "hilfe", "hilfe.html", "hilfe/index.html" and "index.html".
  // Because of the last one, an unknown path gets the start page with status 200, not a 404.
  const std::string candidates[] = {key, key + ".html", key + "/index.html", "index.html"};
  for (const std::string& candidate : candidates) {
    const Asset* asset = table.find(AssetTableId::Document, candidate);
    if (asset == nullptr)
      continue;
    // An entry that is found but cannot be decompressed ends the search with status 500; the later
    // candidates are not tried.
    auto bytes = AssetTable::decompress(*asset);
    if (!bytes) {
      return {500, "text/plain; charset=utf-8", bytes.error().message + ": " + candidate, {}};
    }
    // The type is worked out before the bytes are moved into the answer, since sniffing may have
    // to read them.
    std::string type = contentTypeFor(candidate, *bytes);
    return {200, std::move(type), std::move(bytes).value(), candidate};
  }
  return {500, "text/plain; charset=utf-8", "the document index.html is missing", {}};
}

}  // namespace klackerlo

namespace klackerlo {

bool belongsToOrigin(std::string_view uri, std::string_view origin) {
  if (uri.substr(0, origin.size()) != origin)
    return false;
  if (uri.size() == origin.size())
    return true;
  char next = uri[origin.size()];
  return next == '/' || next == '?' || next == '#';
}

}  // namespace klackerlo
