/*
 * Connects to the session bus, subscribes to the portal's change signal and then asks for the
 * current value. The reply and later signals both end in applyValue, which turns the number into a
 * bool for the callback. Every asynchronous callback gets a raw pointer to this object, so the
 * destructor has to cancel and unsubscribe.
 */
#include "appearance.hpp"

namespace klackerlo {

namespace {
constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
}  // namespace

DesktopAppearance::DesktopAppearance(std::function<void(bool)> apply)
    : apply_(std::move(apply)), cancellable_(adopt(g_cancellable_new())) {
  // Everything here is asynchronous: a slow or missing portal never delays the window.
  g_bus_get(G_BUS_TYPE_SESSION, cancellable_.get(), onBus, this);
}

DesktopAppearance::~DesktopAppearance() {
  // Makes pending calls finish with G_IO_ERROR_CANCELLED; their handlers then return before using
  // a pointer to this destroyed object.
  g_cancellable_cancel(cancellable_.get());
  if (bus_ && subscription_ != 0)
    g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
}

void DesktopAppearance::onBus(GObject*, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  GDBusConnection* bus = g_bus_get_finish(result, &error);
  if (bus == nullptr)
    return;  // No session bus (or cancelled): keep the default look.
  auto* self = static_cast<DesktopAppearance*>(data);
  self->bus_ = adopt(bus);
  // Subscribing before the read means a change made while the read is under way still arrives.
  // kNamespace filters on the signal's first argument; onChanged checks the key.
  self->subscription_ = g_dbus_connection_signal_subscribe(
      bus, kPortal, kInterface, "SettingChanged", kPath, kNamespace, G_DBUS_SIGNAL_FLAGS_NONE,
      onChanged, self, nullptr);
  self->read("ReadOne", onRead);
}

void DesktopAppearance::read(const char* method, GAsyncReadyCallback done) {
  // Any reply that is not "(v)" becomes an error, so the handlers can unpack it unchecked. The
  // call gives up after 5000 ms.
  g_dbus_connection_call(bus_.get(), kPortal, kPath, kInterface, method,
                         g_variant_new("(ss)", kNamespace, kKey), G_VARIANT_TYPE("(v)"),
                         G_DBUS_CALL_FLAGS_NONE, 5000, cancellable_.get(), done, this);
}

void DesktopAppearance::onRead(GObject* source, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  // This test must come before data is used, since cancellation means the object may be gone.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
    return;
  auto* self = static_cast<DesktopAppearance*>(data);
  if (reply == nullptr) {
    // Portals before version 2 only know Read, which wraps the value once more.
    if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD)) {
      self->read("Read", onReadOld);
    }
    return;
  }
  g_autoptr(GVariant) value = nullptr;
  g_variant_get(reply, "(v)", &value);
  self->applyValue(value);
}

void DesktopAppearance::onReadOld(GObject* source, GAsyncResult* result, gpointer data) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (reply == nullptr)
    return;
  g_autoptr(GVariant) outer = nullptr;
  g_variant_get(reply, "(v)", &outer);
  // A doubly wrapped uint32 1 arrives here as a variant holding a variant; one more unwrapping
  // yields the number.
  if (g_variant_is_of_type(outer, G_VARIANT_TYPE_VARIANT)) {
    g_autoptr(GVariant) inner = g_variant_get_variant(outer);
    static_cast<DesktopAppearance*>(data)->applyValue(inner);
  } else {
    static_cast<DesktopAppearance*>(data)->applyValue(outer);
  }
}

void DesktopAppearance::onChanged(GDBusConnection*, const char*, const char*, const char*,
                                  const char*, GVariant* parameters, gpointer data) {
  // g_variant_get needs a matching type, so signals of another shape are dropped first.
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)")))
    return;
  const char* name_space = nullptr;
  const char* key = nullptr;
  g_autoptr(GVariant) value = nullptr;
  // The "&s" strings are borrowed from parameters, while value is a new reference that g_autoptr
  // releases.
  g_variant_get(parameters, "(&s&sv)", &name_space, &key, &value);
  if (g_strcmp0(name_space, kNamespace) != 0 || g_strcmp0(key, kKey) != 0)
    return;
  static_cast<DesktopAppearance*>(data)->applyValue(value);
}

void DesktopAppearance::applyValue(GVariant* value) {
  // A value of another type leaves the current look unchanged.
  if (value == nullptr || !g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
    return;
  apply_(isDark(g_variant_get_uint32(value)));
}

}  // namespace klackerlo
