#include "embedded_blob.hpp"

// Defined in the assembler file that includes the blob.
extern "C" const char klackerlo_blob_start[];
extern "C" const char klackerlo_blob_end[];

namespace klackerlo {

std::string_view embeddedBlob() {
  return {klackerlo_blob_start,
          static_cast<std::size_t>(klackerlo_blob_end - klackerlo_blob_start)};
}

}  // namespace klackerlo
