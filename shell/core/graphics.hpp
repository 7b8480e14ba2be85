// Whether the machine has a graphics chip the web engine can draw with.
#pragma once

#include <string>

namespace klackerlo {

/// True when dri_dir holds a DRM render node ("renderD128", ...) that this user may open
/// for reading and writing. Without one, WebKit draws every frame in software.
bool hasRenderNode(const std::string& dri_dir = "/dev/dri");

}  // namespace klackerlo
