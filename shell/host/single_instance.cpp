#include "single_instance.hpp"

namespace klackerlo {

SingleInstance::SingleInstance(const std::string& application_id)
    : app_(adopt(g_application_new(application_id.c_str(), G_APPLICATION_DEFAULT_FLAGS))) {
  handler_ = g_signal_connect(app_.get(), "activate", G_CALLBACK(onActivate), this);
}

SingleInstance::~SingleInstance() {
  if (handler_ != 0)
    g_signal_handler_disconnect(app_.get(), handler_);
}

bool SingleInstance::handOverToRunningCopy() {
  g_autoptr(GError) error = nullptr;
  // Without a session bus GApplication registers as a lone copy and answers true. A bus
  // that refuses the name leaves the program as it was before there was uniqueness: it
  // starts on its own, which is no reason to keep a child from practising.
  if (!g_application_register(app_.get(), nullptr, &error))
    return false;
  if (!g_application_get_is_remote(app_.get()))
    return false;
  g_application_activate(app_.get());
  // The request must have left before this process ends.
  if (GDBusConnection* bus = g_application_get_dbus_connection(app_.get()); bus != nullptr) {
    g_autoptr(GError) flush_error = nullptr;
    if (!g_dbus_connection_flush_sync(bus, nullptr, &flush_error))
      g_printerr("klackerlo: the running copy could not be asked to show itself: %s\n",
                 flush_error->message);
  }
  return true;
}

void SingleInstance::onActivate(GApplication*, gpointer self) {
  auto* instance = static_cast<SingleInstance*>(self);
  if (instance->listener_)
    instance->listener_();
}

}  // namespace klackerlo
