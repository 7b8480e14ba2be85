// The layout of the embedded asset blob, shared by the build-time embedding tool and the
// reader in the host: the magic text, a 32-bit count, then per file its table (8 bits),
// path length (16 bits), path, and the offset, compressed size and size (64 bits each) of
// its bytes, all little-endian; the compressed bytes follow the index.
#pragma once

#include <string_view>

namespace klackerlo::blob_format {

/// The first bytes of every blob.
inline constexpr std::string_view kMagic{"KLAKASS1", 8};

}  // namespace klackerlo::blob_format
