// klackerlo-probe: the host with a control channel for the window tests. It is never
// shipped. Each line on standard input is "<id> <verb> [argument]":
//
//   <id> js <JSON text literal>   runs the text as the body of an async function in the
//                                 page's own world; answers its result as JSON
//   <id> fenster                  answers the window's title, sizes, position and icon
//   <id> groesse <width> <height> asks the window for a new inner size
//   <id> schliessen               closes the window as its close button does
//
// Each answer is one line on standard output: {"id":<id>,"ok":true,"wert":<JSON>} or
// {"id":<id>,"ok":false,"fehler":"<text>"}. After each finished load of the document the
// probe writes {"ereignis":"geladen","uri":"<uri>"}, and {"ereignis":"aktiviert"} when a
// later start raised the window. The end of standard input closes the window.
//
// A start that finds the data folder held by another program it cannot raise shows only a
// window that says so: the probe then writes {"ereignis":"schon-offen","text":"<text>"},
// takes no commands, and closes that window at the end of standard input.
#include <gtk/gtk.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "application.hpp"
#include "wire.hpp"

namespace klackerlo {

namespace {

void writeLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void answer(const std::string& id, const Result<std::string>& result) {
  if (result) {
    writeLine("{\"id\":" + id + ",\"ok\":true,\"wert\":" + *result + "}");
  } else {
    writeLine("{\"id\":" + id +
              ",\"ok\":false,\"fehler\":" + wire::encodeString(result.error().message) + "}");
  }
}

std::string windowState(Application& app) {
  GtkWindow* window = app.window();
  int width = 0, height = 0, x = 0, y = 0;
  gtk_window_get_size(window, &width, &height);
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  if (gdk != nullptr)
    gdk_window_get_origin(gdk, &x, &y);
  GtkRequisition minimum{}, natural{};
  gtk_widget_get_preferred_size(GTK_WIDGET(window), &minimum, &natural);
  GdkRectangle screen{};
  if (gdk != nullptr) {
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk), gdk);
    if (monitor != nullptr)
      gdk_monitor_get_geometry(monitor, &screen);
  }
  GdkPixbuf* icon = gtk_window_get_icon(window);
  const char* title = gtk_window_get_title(window);
  const char* role = gtk_window_get_role(window);
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  std::ostringstream out;
  out << "{\"titel\":" << wire::encodeString(title ? title : "")
      << ",\"rolle\":" << wire::encodeString(role ? role : "") << ",\"breite\":" << width
      << ",\"hoehe\":" << height << ",\"x\":" << x << ",\"y\":" << y
      << ",\"minBreite\":" << minimum.width << ",\"minHoehe\":" << minimum.height
      << ",\"bildschirmBreite\":" << screen.width << ",\"bildschirmHoehe\":" << screen.height
      << ",\"sichtbar\":" << b(gtk_widget_get_visible(GTK_WIDGET(window)))
      << ",\"veraenderbar\":" << b(gtk_window_get_resizable(window))
      << ",\"dekoriert\":" << b(gtk_window_get_decorated(window))
      << ",\"symbolBreite\":" << (icon ? gdk_pixbuf_get_width(icon) : 0)
      << ",\"symbolHoehe\":" << (icon ? gdk_pixbuf_get_height(icon) : 0)
      << ",\"symbolAlpha\":" << b(icon && gdk_pixbuf_get_has_alpha(icon))
      << ",\"uri\":" << wire::encodeString(app.view().uri()) << "}";
  return out.str();
}

void handleLine(Application& app, const std::string& line) {
  std::istringstream in(line);
  std::string id, verb;
  in >> id >> verb;
  if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
    return;
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest.front() == ' ')
    rest.erase(0, 1);

  if (verb == "js") {
    auto body = wire::decodeString(rest);
    if (!body)
      return answer(id, body.error());
    app.view().callAsync(*body, {}, [id](Result<std::string> result) { answer(id, result); });
  } else if (verb == "fenster") {
    answer(id, windowState(app));
  } else if (verb == "groesse") {
    int width = 0, height = 0;
    std::istringstream size(rest);
    if (!(size >> width >> height))
      return answer(id, fail("groesse needs a width and a height"));
    gtk_window_resize(app.window(), width, height);
    answer(id, std::string("null"));
  } else if (verb == "schliessen") {
    answer(id, std::string("null"));
    app.requestClose();
  } else {
    answer(id, fail("unknown verb: " + verb));
  }
}

struct Channel {
  Application* app;
  std::string pending;
};

gboolean onInput(GIOChannel* source, GIOCondition condition, gpointer data) {
  auto* channel = static_cast<Channel*>(data);
  if (condition & G_IO_IN) {
    char buffer[65536];
    gsize got = 0;
    GIOStatus status = g_io_channel_read_chars(source, buffer, sizeof buffer, &got, nullptr);
    channel->pending.append(buffer, got);
    std::string::size_type newline;
    while ((newline = channel->pending.find('\n')) != std::string::npos) {
      std::string line = channel->pending.substr(0, newline);
      channel->pending.erase(0, newline + 1);
      handleLine(*channel->app, line);
    }
    if (status != G_IO_STATUS_EOF)
      return G_SOURCE_CONTINUE;
  }
  channel->app->requestClose();
  return G_SOURCE_REMOVE;
}

// Closes the notice window at the end of standard input; the window is held until then.
gboolean onNoticeInput(GIOChannel* source, GIOCondition condition, gpointer window) {
  if (condition & G_IO_IN) {
    char buffer[4096];
    gsize got = 0;
    if (g_io_channel_read_chars(source, buffer, sizeof buffer, &got, nullptr) != G_IO_STATUS_EOF)
      return G_SOURCE_CONTINUE;
  }
  if (!gtk_widget_in_destruction(GTK_WIDGET(window)))
    gtk_window_close(GTK_WINDOW(window));
  return G_SOURCE_REMOVE;
}

void watchNotice(GtkWindow* window, const std::string& text) {
  writeLine("{\"ereignis\":\"schon-offen\",\"text\":" + wire::encodeString(text) + "}");
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_channel_set_encoding(input, nullptr, nullptr);
  g_io_channel_set_buffered(input, FALSE);
  g_io_add_watch_full(input, G_PRIORITY_DEFAULT,
                      static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onNoticeInput,
                      g_object_ref(window), g_object_unref);
  g_io_channel_unref(input);
}

}  // namespace

}  // namespace klackerlo

int main() {
  using namespace klackerlo;
  Channel channel{nullptr, {}};
  return runHost(
      [&channel](Application& app) {
        channel.app = &app;
        app.setLoadListener([](const std::string& uri) {
          writeLine("{\"ereignis\":\"geladen\",\"uri\":" + wire::encodeString(uri) + "}");
        });
        app.setActivateListener([] { writeLine("{\"ereignis\":\"aktiviert\"}"); });
        GIOChannel* input = g_io_channel_unix_new(0);
        g_io_channel_set_encoding(input, nullptr, nullptr);
        g_io_channel_set_buffered(input, FALSE);
        g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput,
                       &channel);
        g_io_channel_unref(input);
      },
      watchNotice);
}
