// Fuzzes the store file's reader: any bytes either fail to read or read as members whose
// file form reads back as the same members and is no larger than a store file may be, and
// deep nesting never reaches the recursion.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "file_form.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto members = klackerlo::parseStoreFile(text);
  if (!members)
    return 0;
  std::size_t sum = 0;
  for (const auto& [key, value] : *members)
    sum += klackerlo::memberFileBytes(key, value);
  // What reads can be written again.
  if (klackerlo::storeFileBytes(members->size(), sum) > klackerlo::kMaxStoreFileBytes)
    std::abort();
  const std::string written = klackerlo::formatStoreFile(*members);
  if (klackerlo::storeFileBytes(members->size(), sum) != written.size())
    std::abort();
  auto again = klackerlo::parseStoreFile(written);
  if (!again || *again != *members)
    std::abort();
  return 0;
}
