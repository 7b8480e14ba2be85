// Writes asset blobs in the layout of blob_format.hpp: used by the build-time embedding
// tool, and by the tests, so both make the very blobs the host reads.
#pragma once

#include <string>
#include <vector>

#include "asset_table.hpp"
#include "result.hpp"

namespace klackerlo {

/// One file to embed: the table it belongs to, its path there and its bytes.
struct BlobEntry {
  AssetTableId table;
  std::string path;
  std::string bytes;
};

/// The Brotli quality for a file: the best for text, a fast one for media compressed already.
int blobQualityFor(const std::string& path);

/// The whole blob, index first, each file compressed at its quality.
Result<std::string> writeBlob(const std::vector<BlobEntry>& entries);

}  // namespace klackerlo
