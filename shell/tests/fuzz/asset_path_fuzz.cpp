// Fuzzes the asset scheme's path resolution: any request path is answered from the table,
// with one of its files, and with a known content type.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "asset_server.hpp"
#include "blob_writer.hpp"

namespace {

const klackerlo::AssetTable& table() {
  // The table points into the blob, so both live as long as the fuzzer.
  static const std::string blob = [] {
    auto written = klackerlo::writeBlob({
        {klackerlo::AssetTableId::Document, "index.html", "<!doctype html><p>Start</p>"},
        {klackerlo::AssetTableId::Document, "assets/index.js", "export {};"},
        {klackerlo::AssetTableId::Document, "stimme/a.mp3", "ID3\x03"},
        {klackerlo::AssetTableId::Document, "hilfe/index.html", "<p>Hilfe</p>"},
        {klackerlo::AssetTableId::Host, "icon.png", "\x89PNG"},
    });
    if (!written)
      std::abort();
    return std::move(written).value();
  }();
  static const klackerlo::AssetTable parsed = [] {
    auto t = klackerlo::AssetTable::parse(blob);
    if (!t)
      std::abort();
    return std::move(t).value();
  }();
  return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  klackerlo::ServedAsset served = klackerlo::serveAsset(table(), raw);
  if (served.status != 200 || served.content_type.empty())
    std::abort();
  if (table().find(klackerlo::AssetTableId::Document, served.key) == nullptr)
    std::abort();
  // The host's own files are never served.
  if (served.key == "icon.png")
    std::abort();
  (void)klackerlo::belongsToOrigin(raw, "klackerlo://app");
  return 0;
}
