// A stand-in for the desktop's settings portal on a private session bus, for the window
// tests: it answers "color-scheme" of "org.freedesktop.appearance" and, for each number
// read from standard input, takes it as the new value and sends SettingChanged. It writes
// "bereit" once it owns its bus name.
#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs one GLib main loop that serves a D-Bus object and watches standard input. Both sides share
// the Portal that lives in main: onInput writes its scheme and onCall reads it, and since the same
// loop calls both, no lock is needed. The object is registered before the name is requested, so
// whoever waits for the line from onName finds the methods in place. The process ends when
// standard input does.
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)";

struct Portal {
  guint32 scheme = 0;
  GDBusConnection* bus = nullptr;
};

void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto* portal = static_cast<Portal*>(data);
  const char* name_space = nullptr;
  const char* key = nullptr;
  // The "&s" format borrows both strings from parameters, so they must not be freed here.
  g_variant_get(parameters, "(&s&s)", &name_space, &key);
  if (g_strcmp0(name_space, "org.freedesktop.appearance") != 0 ||
      g_strcmp0(key, "color-scheme") != 0) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                               "Requested setting not found");
    return;
  }
  GVariant* value = g_variant_new_uint32(portal->scheme);
  // Read nests the value one variant deeper than ReadOne: with scheme 1, ReadOne answers <uint32
  // 1> and Read answers <<uint32 1>>.
  if (g_strcmp0(method, "Read") == 0)
    value = g_variant_new_variant(value);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
}

// Can ignore the property name because the introspection XML declares just one, version.
GVariant* onGet(GDBusConnection*, const char*, const char*, const char*, const char*, GError**,
                gpointer) {
  return g_variant_new_uint32(2);
}

gboolean onInput(GIOChannel* channel, GIOCondition, gpointer data) {
  auto* portal = static_cast<Portal*>(data);
  g_autofree char* line = nullptr;
  // Anything but a complete read, such as end of file once the writer closes the pipe, ends the
  // process with success.
  if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    std::exit(0);
  }
  // strtoul stops at the newline, so "1\n" gives 1; a line without a leading number gives 0 and is
  // still announced.
  portal->scheme = static_cast<guint32>(std::strtoul(line, nullptr, 10));
  g_dbus_connection_emit_signal(portal->bus, nullptr, "/org/freedesktop/portal/desktop",
                                "org.freedesktop.portal.Settings", "SettingChanged",
                                g_variant_new("(ssv)", "org.freedesktop.appearance", "color-scheme",
                                              g_variant_new_uint32(portal->scheme)),
                                nullptr);
  // Emitting only queues the signal. Flushing first means it has left this process before
  // "gesendet" tells the reader so.
  g_dbus_connection_flush_sync(portal->bus, nullptr, nullptr);
  std::puts("gesendet");
  std::fflush(stdout);
  return G_SOURCE_CONTINUE;
}

void onName(GDBusConnection*, const char*, gpointer) {
  std::puts("bereit");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Portal portal;
  if (argc > 1)
    portal.scheme = static_cast<guint32>(std::strtoul(argv[1], nullptr, 10));
  g_autoptr(GError) error = nullptr;
  portal.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (portal.bus == nullptr) {
    std::fprintf(stderr, "no session bus: %s\n", error->message);
    return 1;
  }
  g_autoptr(GDBusNodeInfo) info = g_dbus_node_info_new_for_xml(kIntrospection, &error);
  static const GDBusInterfaceVTable vtable = {onCall, onGet, nullptr, {}};
  g_dbus_connection_register_object(portal.bus, "/org/freedesktop/portal/desktop",
                                    info->interfaces[0], &vtable, &portal, nullptr, &error);
  // Returns at once; onName runs later, from the main loop, when the bus grants the name.
  g_bus_own_name_on_connection(portal.bus, "org.freedesktop.portal.Desktop",
                               G_BUS_NAME_OWNER_FLAGS_NONE, onName, nullptr, nullptr, nullptr);
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), onInput, &portal);
  // The watch holds its own reference to the channel, so this one can go.
  g_io_channel_unref(input);
  g_autoptr(GMainLoop) loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(loop);
  return 0;
}
