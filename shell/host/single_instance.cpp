#include "single_instance.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace klackerlo {

namespace {

// Cancels a cancellable once the time is up, unless the work it guards ends first. GLib's
// bus calls wait on their cancellable, so a copy that never answers cannot hold a start up.
class Deadline {
 public:
  Deadline(GCancellable* cancellable, std::chrono::milliseconds after)
      : thread_([this, cancellable, after] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, after, [this] { return done_; }))
            g_cancellable_cancel(cancellable);
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    thread_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

// GApplication's object path for an id: "/" and the id with "." as "/" and "-" as "_".
std::string objectPath(const std::string& application_id) {
  std::string path = "/" + application_id;
  for (char& c : path) {
    if (c == '.')
      c = '/';
    else if (c == '-')
      c = '_';
  }
  return path;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& application_id)
    : app_(adopt(g_application_new(application_id.c_str(), G_APPLICATION_DEFAULT_FLAGS))) {
  handler_ = g_signal_connect(app_.get(), "activate", G_CALLBACK(onActivate), this);
}

SingleInstance::~SingleInstance() {
  if (handler_ != 0)
    g_signal_handler_disconnect(app_.get(), handler_);
}

void SingleInstance::registerAsFirst() {
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  g_autoptr(GError) error = nullptr;
  Deadline deadline(cancellable, kBusWait);
  // Without a session bus GApplication registers as a lone copy. A bus that refuses the
  // name, or one that does not answer in time, leaves this copy unreachable by later
  // starts, which then say in their own window that Klackerlo is already open.
  if (!g_application_register(app_.get(), cancellable, &error))
    g_printerr("klackerlo: later starts cannot raise this window: %s\n", error->message);
}

bool SingleInstance::raiseRunningCopy(const std::string& application_id) {
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  Deadline deadline(cancellable, kBusWait);
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, &error);
  if (bus == nullptr)
    return false;
  GVariantBuilder platform_data;
  g_variant_builder_init(&platform_data, G_VARIANT_TYPE_VARDICT);
  // The answer comes once the running copy has handled the request; a copy that is not
  // there is known at once (no service is started for the name).
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, application_id.c_str(), objectPath(application_id).c_str(),
      "org.freedesktop.Application", "Activate", g_variant_new("(a{sv})", &platform_data), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, static_cast<int>(kBusWait.count()), cancellable, &error);
  return reply != nullptr;
}

void SingleInstance::onActivate(GApplication*, gpointer self) {
  auto* instance = static_cast<SingleInstance*>(self);
  if (instance->listener_)
    instance->listener_();
}

}  // namespace klackerlo
