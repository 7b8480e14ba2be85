/*
 * Lists the device folder and stops at the first entry named "renderD..." that access() grants for
 * reading and writing; a folder that cannot be opened counts as none.
 */
#include "graphics.hpp"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace klackerlo {

bool hasRenderNode(const std::string& dri_dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dri_dir, error);
  if (error)
    return false;
  for (const auto& entry : entries) {
    if (entry.path().filename().string().starts_with("renderD") &&
        ::access(entry.path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace klackerlo
