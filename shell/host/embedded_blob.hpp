// The asset blob the linker placed into the executable.
#pragma once

#include <string_view>

namespace klackerlo {

/// The bytes of the embedded asset blob.
std::string_view embeddedBlob();

}  // namespace klackerlo
