/*
 * Builds a whole blob in memory for AssetTable::parse to read back. writeBlob passes over the
 * entries twice: first to measure the index, then to compress each file and append its index
 * record and its data in step, so the recorded offsets hold once both strings are joined. The
 * order and widths of the fields must match what parse reads.
 */
#include "blob_writer.hpp"

#include <brotli/encode.h>

#include <cstdint>

#include "blob_format.hpp"

namespace klackerlo {

namespace {

Result<std::string> compress(const std::string& bytes, int quality) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  // size goes in as the capacity of the buffer and comes back as the compressed length, to which
  // the buffer is then cut.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    return fail("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

template <typename T>
void put(std::string& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
  }
}

}  // namespace

// Text compresses well and is worth the slow best quality; pictures, recordings and
// fonts are compressed already, so a fast quality keeps the build quick.
int blobQualityFor(const std::string& path) {
  // The comparison is case-sensitive, so "A.TXT" gets the fast quality.
  for (const char* ending : {".html", ".js", ".mjs", ".css", ".txt", ".json", ".svg", ".map"}) {
    std::string e(ending);
    if (path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) {
      return BROTLI_MAX_QUALITY;
    }
  }
  return 4;
}

Result<std::string> writeBlob(const std::vector<BlobEntry>& entries) {
  std::string index(blob_format::kMagic);
  put<std::uint32_t>(index, static_cast<std::uint32_t>(entries.size()));
  std::uint64_t offset = index.size();
  for (const auto& e : entries) {
    // The path length is stored in 16 bits; a longer path would be cut by the cast below and shift
    // every field after it.
    if (e.path.size() > 0xFFFF)
      return fail("path too long: " + e.path);
    // Table, path length, path and three 64-bit numbers: "index.html" takes 1 + 2 + 10 + 24 = 37
    // bytes. As the only file, after the 12-byte header, its data starts at 49.
    offset += 1 + 2 + e.path.size() + 8 * 3;
  }
  std::string data;
  for (const auto& e : entries) {
    auto compressed = compress(e.bytes, blobQualityFor(e.path));
    if (!compressed)
      return compressed.error();
    put<std::uint8_t>(index, static_cast<std::uint8_t>(e.table));
    put<std::uint16_t>(index, static_cast<std::uint16_t>(e.path.size()));
    index += e.path;
    // data.size() is this file's start only until its own bytes are appended, so the record must
    // be written first.
    put<std::uint64_t>(index, offset + data.size());
    put<std::uint64_t>(index, compressed->size());
    put<std::uint64_t>(index, e.bytes.size());
    data += *compressed;
  }
  return index + data;
}

}  // namespace klackerlo
