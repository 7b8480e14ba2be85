// One program per user: a second start hands over to the running copy, which raises its
// window, instead of opening a second window on the same files (where the last save would
// win). GApplication's uniqueness over the session bus does the work; without a session bus
// every start runs on its own, as before.
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

#include "gobject_ptr.hpp"

namespace klackerlo {

/// The program's claim to its application id on the session bus.
class SingleInstance {
 public:
  /// Prepares the claim for the application id; nothing is registered yet.
  explicit SingleInstance(const std::string& application_id);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  /// Registers the id. Answers true when another copy already holds it: that copy has then
  /// been asked to show itself and this one should end. Answers false when this copy is the
  /// first, or when there is no session bus to ask.
  bool handOverToRunningCopy();

  /// Called on the main thread whenever a later start asks this copy to show itself.
  void setActivateListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  static void onActivate(GApplication*, gpointer self);

  GObjectPtr<GApplication> app_;
  std::function<void()> listener_;
  gulong handler_ = 0;
};

}  // namespace klackerlo
