// The engine settings that keep the web view light, shared by the program and the bare
// window of the start-up benchmark (bench/bare_window.cpp), so both are measured with the
// same engine. Each is an environment variable that the web process inherits; a value the
// user set already stays, so a user can always choose otherwise.
#pragma once

#include <glib.h>

namespace klackerlo {

/// Sets the engine's environment; must run before GTK starts any thread.
inline void applyLightEngineEnvironment() {
  // The web process paints its tiles on its main thread instead of on worker threads:
  // every painting thread keeps a GL context and a graphics cache of its own (about 30 MB
  // more under a software GL), and one calm page gains nothing from them.
  g_setenv("WEBKIT_SKIA_GPU_PAINTING_THREADS", "0", FALSE);
  // WEBKIT_DISABLE_DMABUF_RENDERER=1 would save about 70 MB where there is no GPU, but the
  // shared-memory renderer it selects falls behind fast typing on a busy machine (keys
  // appear a second late), so the default renderer stays.
}

}  // namespace klackerlo
