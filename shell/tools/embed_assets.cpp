// Build-time tool: compresses every file of the document folder and the host's own files
// with Brotli into one blob with an index, which the linker puts into the executable.
//
//   embed_assets OUT --document DIR [--host NAME=FILE]...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "blob_writer.hpp"

namespace fs = std::filesystem;
using klackerlo::AssetTableId;
using klackerlo::BlobEntry;

namespace {

// Collects whole files in memory as BlobEntry values, hands them to writeBlob in one call and
// writes the result to OUT. Options are handled in command-line order, which also sets the order
// of the entries. Failures detected here travel as exceptions to the catch in main, which prints
// the message and returns 1.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 4)
      throw std::runtime_error("usage: embed_assets OUT --document DIR [--host NAME=FILE]...");
    const fs::path out_path = argv[1];
    std::vector<BlobEntry> entries;
    for (int i = 2; i + 1 < argc; i += 2) {
      std::string option = argv[i];
      std::string arg = argv[i + 1];
      if (option == "--document") {
        std::vector<fs::path> found;
        for (const auto& item : fs::recursive_directory_iterator(arg)) {
          if (item.is_regular_file())
            found.push_back(item.path());
        }
        // Directory iteration has no specified order; sorting gives the same entry order for the
        // same files.
        std::sort(found.begin(), found.end());
        for (const auto& file : found) {
          entries.push_back(
              {AssetTableId::Document, fs::relative(file, arg).generic_string(), readFile(file)});
        }
      } else if (option == "--host") {
        // Splits at the first '=', so "a=b=c" means name "a" and file "b=c".
        auto eq = arg.find('=');
        if (eq == std::string::npos)
          throw std::runtime_error("--host needs NAME=FILE");
        entries.push_back({AssetTableId::Host, arg.substr(0, eq), readFile(arg.substr(eq + 1))});
      } else {
        throw std::runtime_error("unknown option " + option);
      }
    }

    auto blob = klackerlo::writeBlob(entries);
    if (!blob)
      throw std::runtime_error(blob.error().message);
    // Opened only after writeBlob has succeeded, so an earlier error leaves an existing OUT
    // untouched.
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << *blob;
    if (!out)
      throw std::runtime_error("cannot write " + out_path.string());
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "embed_assets: " << e.what() << "\n";
    return 1;
  }
}
