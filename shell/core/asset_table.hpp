// The table of files compiled into the executable: the interface document and the few
// files only the host itself uses (the page-side bridge scripts and the window icon).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "result.hpp"

namespace klackerlo {

/// Which table an embedded file belongs to. Only the document table is ever served.
enum class AssetTableId : std::uint8_t { Document = 0, Host = 1 };

/// One embedded file: its Brotli-compressed bytes and its size once decompressed.
struct Asset {
  std::string_view compressed;
  std::size_t size = 0;
};

/// The embedded files by path, without a leading "/" ("index.html", "assets/x.js").
class AssetTable {
 public:
  /// Reads the index of a blob made by the build's embedding tool. The blob must outlive
  /// the table, which only points into it.
  static Result<AssetTable> parse(std::string_view blob);

  /// The file at a path, or nullptr.
  const Asset* find(AssetTableId table, std::string_view path) const;

  /// How many files a table holds.
  std::size_t count(AssetTableId table) const;

  /// Decompresses a file.
  static Result<std::string> decompress(const Asset& asset);

  /// Decompresses the file at a path, or fails naming the path.
  Result<std::string> read(AssetTableId table, std::string_view path) const;

 private:
  using Map = std::unordered_map<std::string, Asset>;
  const Map& map(AssetTableId table) const;
  Map document_;
  Map host_;
};

}  // namespace klackerlo
