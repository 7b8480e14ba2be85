// How a request path of the program's own origin becomes an answer from the document
// table: path resolution with its fallbacks, and the content type of each file.
#pragma once

#include <string>
#include <string_view>

#include "asset_table.hpp"

namespace klackerlo {

/// Turns the raw path of a request ("/stimme/x.mp3", "/", "/a%20b/") into a table key:
/// one trailing "/" removed, percent-decoded with invalid UTF-8 replaced by U+FFFD, an
/// empty path named "index.html", otherwise one leading "/" dropped.
std::string requestKey(std::string_view raw_path);

/// The content type of a file by its path's ending, or for files without a known ending
/// by their leading bytes; anything unrecognised is "text/html".
std::string contentTypeFor(std::string_view path, std::string_view bytes);

/// One answer of the asset scheme.
struct ServedAsset {
  int status = 200;
  std::string content_type;
  std::string body;
  /// The table key that was served (empty when nothing could be).
  std::string key;
};

/// Answers a request path: the file itself, else the path plus ".html", plus
/// "/index.html", and finally "index.html"; status 500 with the error as plain text when
/// even that cannot be served.
ServedAsset serveAsset(const AssetTable& table, std::string_view raw_path);

}  // namespace klackerlo

namespace klackerlo {

/// Whether a URI lies in the given origin ("klackerlo://app"): the origin itself, or
/// followed by "/", "?" or "#".
bool belongsToOrigin(std::string_view uri, std::string_view origin);

}  // namespace klackerlo
