// Follows the desktop's light or dark preference from the settings portal and its change
// signal. Without a session bus or a portal nothing happens and the toolkit's default
// stays.
#pragma once

#include <gio/gio.h>

#include <functional>

#include "gobject_ptr.hpp"

namespace klackerlo {

/// Reads "color-scheme" of "org.freedesktop.appearance" and watches it.
class DesktopAppearance {
 public:
  /// Starts reading; dark is called with true for a dark preference, false otherwise.
  explicit DesktopAppearance(std::function<void(bool dark)> apply);
  ~DesktopAppearance();
  DesktopAppearance(const DesktopAppearance&) = delete;
  DesktopAppearance& operator=(const DesktopAppearance&) = delete;

  /// The portal's value: 1 means dark, 0 (no preference) and 2 (light) mean light.
  static bool isDark(guint32 color_scheme) { return color_scheme == 1; }

 private:
  static void onBus(GObject* source, GAsyncResult* result, gpointer self);
  static void onRead(GObject* source, GAsyncResult* result, gpointer self);
  static void onReadOld(GObject* source, GAsyncResult* result, gpointer self);
  static void onChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                        GVariant* parameters, gpointer self);
  void read(const char* method, GAsyncReadyCallback done);
  void applyValue(GVariant* value);

  std::function<void(bool)> apply_;
  GObjectPtr<GCancellable> cancellable_;
  GObjectPtr<GDBusConnection> bus_;
  guint subscription_ = 0;
};

}  // namespace klackerlo
