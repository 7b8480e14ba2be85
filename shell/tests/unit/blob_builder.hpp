// Builds asset blobs in the layout of the build's embedding tool, for tests.
#pragma once

#include <brotli/encode.h>

#include <cstdint>
#include <string>
#include <vector>

#include "asset_table.hpp"
#include "blob_format.hpp"

namespace klackerlo::testing {

struct BlobFile {
  AssetTableId table;
  std::string path;
  std::string bytes;
};

inline std::string brotli(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  std::size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                        reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                        reinterpret_cast<std::uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

template <typename T>
void put(std::string& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
  }
}

inline std::string buildBlob(const std::vector<BlobFile>& files) {
  std::string index(blob_format::kMagic);
  put<std::uint32_t>(index, static_cast<std::uint32_t>(files.size()));
  std::size_t offset = index.size();
  for (const auto& f : files)
    offset += 1 + 2 + f.path.size() + 24;
  std::string data;
  for (const auto& f : files) {
    std::string compressed = brotli(f.bytes);
    put<std::uint8_t>(index, static_cast<std::uint8_t>(f.table));
    put<std::uint16_t>(index, static_cast<std::uint16_t>(f.path.size()));
    index += f.path;
    put<std::uint64_t>(index, offset + data.size());
    put<std::uint64_t>(index, compressed.size());
    put<std::uint64_t>(index, f.bytes.size());
    data += compressed;
  }
  return index + data;
}

}  // namespace klackerlo::testing
