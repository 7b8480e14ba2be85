// Build-time tool: compresses every file of the document folder and the host's own files
// with Brotli into one blob with an index, which the linker puts into the executable.
//
//   embed_assets OUT --document DIR [--host NAME=FILE]...
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "blob_format.hpp"

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::uint8_t table;
  std::string path;
  std::string compressed;
  std::uint64_t size;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text compresses well and is worth the slow best quality; pictures, recordings and
// fonts are compressed already, so a fast quality keeps the build quick.
int qualityFor(const std::string& path) {
  for (const char* ending : {".html", ".js", ".mjs", ".css", ".txt", ".json", ".svg", ".map"}) {
    std::string e(ending);
    if (path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) {
      return BROTLI_MAX_QUALITY;
    }
  }
  return 4;
}

std::string compress(const std::string& bytes, int quality) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("Brotli compression failed");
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

Entry makeEntry(std::uint8_t table, std::string path, const fs::path& file) {
  std::string bytes = readFile(file);
  Entry entry{table, std::move(path), {}, bytes.size()};
  entry.compressed = compress(bytes, qualityFor(entry.path));
  return entry;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 4)
      throw std::runtime_error("usage: embed_assets OUT --document DIR [--host NAME=FILE]...");
    const fs::path out_path = argv[1];
    std::vector<Entry> entries;
    for (int i = 2; i + 1 < argc; i += 2) {
      std::string option = argv[i];
      std::string arg = argv[i + 1];
      if (option == "--document") {
        std::vector<fs::path> found;
        for (const auto& item : fs::recursive_directory_iterator(arg)) {
          if (item.is_regular_file())
            found.push_back(item.path());
        }
        std::sort(found.begin(), found.end());
        for (const auto& file : found) {
          entries.push_back(makeEntry(0, fs::relative(file, arg).generic_string(), file));
        }
      } else if (option == "--host") {
        auto eq = arg.find('=');
        if (eq == std::string::npos)
          throw std::runtime_error("--host needs NAME=FILE");
        entries.push_back(makeEntry(1, arg.substr(0, eq), arg.substr(eq + 1)));
      } else {
        throw std::runtime_error("unknown option " + option);
      }
    }

    std::string index(klackerlo::blob_format::kMagic);
    put<std::uint32_t>(index, static_cast<std::uint32_t>(entries.size()));
    std::size_t index_size = index.size();
    for (const auto& e : entries)
      index_size += 1 + 2 + e.path.size() + 8 * 3;
    std::uint64_t offset = index_size;
    for (const auto& e : entries) {
      if (e.path.size() > 0xFFFF)
        throw std::runtime_error("path too long: " + e.path);
      put<std::uint8_t>(index, e.table);
      put<std::uint16_t>(index, static_cast<std::uint16_t>(e.path.size()));
      index += e.path;
      put<std::uint64_t>(index, offset);
      put<std::uint64_t>(index, e.compressed.size());
      put<std::uint64_t>(index, e.size);
      offset += e.compressed.size();
    }
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << index;
    for (const auto& e : entries)
      out << e.compressed;
    if (!out)
      throw std::runtime_error("cannot write " + out_path.string());
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "embed_assets: " << e.what() << "\n";
    return 1;
  }
}
