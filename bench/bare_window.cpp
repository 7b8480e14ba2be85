// The baseline of the start-up benchmark: a bare GTK window of the program's
// size with a WebKitGTK view that loads an empty page and nothing else. It
// writes the same load line as the program's test probe, so both are timed the
// same way.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED)
    return;
  std::puts("{\"ereignis\":\"geladen\",\"uri\":\"about:blank\"}");
  std::fflush(stdout);
}

gboolean onInput(GIOChannel*, GIOCondition, gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

}  // namespace

int main() {
  // The program paints the page on the web process's main thread; the baseline does the
  // same, so the figures compare the page and the host rather than two renderer setups.
  g_setenv("WEBKIT_SKIA_GPU_PAINTING_THREADS", "0", FALSE);
  if (!gtk_init_check(nullptr, nullptr))
    return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 820);
  GtkWidget* view = webkit_web_view_new();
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
