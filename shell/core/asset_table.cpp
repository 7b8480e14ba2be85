/*
 * Parses the embedded blob into one hash map per table and decompresses single files on demand.
 * parse walks the index with Reader and gives up at the first entry that is cut short, out of
 * range or of an unknown table. The maps own their copies of the paths, while the compressed bytes
 * stay views into the blob. read joins find and decompress, and names the path when either fails.
 */
#include "asset_table.hpp"

#include <brotli/decode.h>

#include <cstring>

#include "blob_format.hpp"

namespace klackerlo {

namespace {

// Reads little-endian integers from the index while checking every bound, so a
// truncated or foreign blob fails cleanly instead of reading past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // pos_ never exceeds the size, so the subtraction cannot wrap, whereas pos_ + n could for a huge
  // n. A failed take leaves both pos_ and out as they were.
  bool take(std::size_t n, std::string_view& out) {
    if (bytes_.size() - pos_ < n)
      return false;
    out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }

  template <typename T>
  bool integer(T& out) {
    std::string_view raw;
    if (!take(sizeof(T), raw))
      return false;
    std::uint64_t v = 0;
    // Shifting byte by byte makes the result independent of the machine's byte order and
    // alignment: the bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      v |= std::uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
    }
    out = static_cast<T>(v);
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

Result<AssetTable> AssetTable::parse(std::string_view blob) {
  Reader reader(blob);
  std::string_view magic;
  if (!reader.take(blob_format::kMagic.size(), magic) || magic != blob_format::kMagic) {
    return fail("the embedded asset blob has no valid header");
  }
  std::uint32_t count = 0;
  if (!reader.integer(count))
    return fail("the embedded asset index is truncated");
  AssetTable table;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t which = 0;
    std::uint16_t path_size = 0;
    std::string_view path;
    std::uint64_t offset = 0, compressed_size = 0, size = 0;
    if (!reader.integer(which) || !reader.integer(path_size) || !reader.take(path_size, path) ||
        !reader.integer(offset) || !reader.integer(compressed_size) || !reader.integer(size)) {
      return fail("the embedded asset index is truncated");
    }
    // Offsets count from the start of the blob, not from the end of the index. Testing the offset
    // first keeps the subtraction from wrapping; adding the two 64-bit fields instead could
    // overflow.
    if (offset > blob.size() || compressed_size > blob.size() - offset) {
      return fail("the embedded asset " + std::string(path) + " lies outside the blob");
    }
    if (which > static_cast<std::uint8_t>(AssetTableId::Host)) {
      return fail("the embedded asset " + std::string(path) + " names an unknown table");
    }
    Map& target = which == 0 ? table.document_ : table.host_;
    // emplace keeps the first entry when a path occurs twice in the same table and ignores later
    // ones.
    target.emplace(std::string(path), Asset{blob.substr(offset, compressed_size), size});
  }
  return table;
}

const AssetTable::Map& AssetTable::map(AssetTableId table) const {
  return table == AssetTableId::Document ? document_ : host_;
}

const Asset* AssetTable::find(AssetTableId table, std::string_view path) const {
  const Map& m = map(table);
  auto it = m.find(std::string(path));
  // The pointer refers into the map, so it is valid only as long as this table is.
  return it == m.end() ? nullptr : &it->second;
}

std::size_t AssetTable::count(AssetTableId table) const {
  return map(table).size();
}

Result<std::string> AssetTable::decompress(const Asset& asset) {
  std::string out(asset.size, '\0');
  // decoded goes in as the room available and comes back as the bytes written. A stream longer
  // than the size in the index makes the decoder fail, and a shorter one is caught by the
  // comparison below.
  std::size_t decoded = out.size();
  auto status = BrotliDecoderDecompress(
      asset.compressed.size(), reinterpret_cast<const std::uint8_t*>(asset.compressed.data()),
      &decoded, reinterpret_cast<std::uint8_t*>(out.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.size) {
    return fail("the embedded asset could not be decompressed");
  }
  return out;
}

Result<std::string> AssetTable::read(AssetTableId table, std::string_view path) const {
  const Asset* asset = find(table, path);
  if (asset == nullptr)
    return fail("the embedded asset " + std::string(path) + " is missing");
  auto bytes = decompress(*asset);
  if (!bytes)
    return fail(bytes.error().message + ": " + std::string(path));
  return bytes;
}

}  // namespace klackerlo
