// The baseline of the start-up and memory benchmark: a bare GTK window of the program's
// size with a WebKitGTK view that loads an empty page and nothing else. With
// --wie-klackerlo it runs on the program's engine settings (shell/host/engine.hpp), else
// on WebKitGTK's defaults. It writes the program's test probe's load line, and
// {"ereignis":"gemalt"} once the page's first frame has been painted, so both are timed
// the same way.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>

#include "engine.hpp"

namespace {

// Two animation frames after the load: the first frame has then been painted.
constexpr const char* kNachDemMalen =
    "await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));";

void onPainted(GObject* view, GAsyncResult* result, gpointer) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(JSCValue) value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value == nullptr) {
    std::fprintf(stderr, "bare window: %s\n", error->message);
    return;
  }
  std::puts("{\"ereignis\":\"gemalt\"}");
  std::fflush(stdout);
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED)
    return;
  std::puts("{\"ereignis\":\"geladen\",\"uri\":\"about:blank\"}");
  std::fflush(stdout);
  webkit_web_view_call_async_javascript_function(view, kNachDemMalen, -1, nullptr, nullptr, nullptr,
                                                 nullptr, onPainted, nullptr);
}

gboolean onInput(GIOChannel*, GIOCondition, gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
  const bool like_program = argc > 1 && std::strcmp(argv[1], "--wie-klackerlo") == 0;
  if (like_program)
    klackerlo::applyLightEngineEnvironment(klackerlo::hasRenderNode());
  if (!gtk_init_check(nullptr, nullptr))
    return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 820);
  GtkWidget* view = webkit_web_view_new();
  if (like_program) {
    webkit_web_context_set_cache_model(webkit_web_view_get_context(WEBKIT_WEB_VIEW(view)),
                                       WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  }
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  // Any input or the end of standard input closes the window.
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), onInput, window);
  g_io_channel_unref(input);
  gtk_widget_show_all(window);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<!doctype html><html></html>", nullptr);
  gtk_main();
  return 0;
}
