// One program per user. The lock on the data folder (FolderLock) decides which program uses
// the files; the session bus only carries the request of a later start to raise the window
// of the program that holds it. GApplication's name on the bus does that work; a copy that
// does not answer (stopped, or busy beyond reason) holds a later start up for at most two
// seconds.
#pragma once

#include <gio/gio.h>

#include <chrono>
#include <functional>
#include <string>

#include "gobject_ptr.hpp"

namespace klackerlo {

/// How long a start waits for the session bus and the copy it asks.
inline constexpr std::chrono::milliseconds kBusWait{2000};

/// The program's name on the session bus.
class SingleInstance {
 public:
  /// Prepares the name for the application id; nothing is registered yet.
  explicit SingleInstance(const std::string& application_id);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  /// Registers the name, so later starts can raise this copy's window; for the copy that
  /// holds the data folder. Without a session bus, or when another copy (of another data
  /// folder) has the name, nothing can reach this copy, which runs all the same.
  void registerAsFirst();

  /// Asks the copy that owns the name to show its window and answers whether it did so
  /// within kBusWait; false when there is no session bus or no copy on it.
  static bool raiseRunningCopy(const std::string& application_id);

  /// Called on the main thread whenever a later start asks this copy to show itself.
  void setActivateListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  static void onActivate(GApplication*, gpointer self);

  GObjectPtr<GApplication> app_;
  std::function<void()> listener_;
  gulong handler_ = 0;
};

}  // namespace klackerlo
