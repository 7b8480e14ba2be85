// The engine settings that keep the web view light, shared by the program and the bare
// window of the start-up benchmark (bench/bare_window.cpp), so both are measured with the
// same engine. Each is an environment variable that the web process inherits; a value the
// user set already stays, so a user can always choose otherwise.
#pragma once

#include <glib.h>

#include "graphics.hpp"

namespace klackerlo {

/// Sets the engine's environment; must run before GTK starts any thread. has_gpu says
/// whether the machine has a graphics chip to draw with (hasRenderNode()).
inline void applyLightEngineEnvironment(bool has_gpu) {
  // The web process paints its tiles on its main thread instead of on worker threads:
  // every painting thread keeps a GL context and a graphics cache of its own (about 30 MB
  // more under a software GL), and one calm page gains nothing from them.
  g_setenv("WEBKIT_SKIA_GPU_PAINTING_THREADS", "0", FALSE);
  // Without a graphics chip the default renderer composites every frame through a software
  // GL (Mesa's llvmpipe, one thread per core): about 70 MB more, a slower start, and
  // several cores busy while a child types. The shared-memory renderer draws the page
  // once on the processor and hands it over as it is.
  if (!has_gpu)
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
}

}  // namespace klackerlo
