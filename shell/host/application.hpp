// The running program: its configuration, the store service, the main window with the
// web view, and the way it closes.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "appearance.hpp"
#include "config.hpp"
#include "dispatcher.hpp"
#include "gobject_ptr.hpp"
#include "result.hpp"
#include "store_service.hpp"
#include "webkit_adapter.hpp"

namespace klackerlo {

/// The host application with its one window "main".
class Application {
 public:
  /// Registers the store service and builds the window; GTK must be initialised.
  static Result<std::unique_ptr<Application>> create(Config config);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Shows the window and loads the document, runs the event loop until the window is
  /// closed, saves every store, and answers the exit status.
  int run();

  /// Closes the window as its close button does.
  void requestClose();

  /// A later start of the program asks to be shown: raises the window.
  void activate();

  /// The main window.
  GtkWindow* window() const { return GTK_WINDOW(window_.get()); }
  /// The web view.
  WebView& view() { return *view_; }
  /// The configuration.
  const Config& config() const { return config_; }
  /// Called after each finished load of the document.
  void setLoadListener(std::function<void(const std::string& uri)> listener) {
    load_listener_ = std::move(listener);
  }

  /// Called after the window was raised for a later start.
  void setActivateListener(std::function<void()> listener) {
    activate_listener_ = std::move(listener);
  }

  /// Only create() builds an application.
  struct Key {
    explicit Key() = default;
  };
  Application(Key, Config config);

 private:
  Status build();
  SchemeAnswer serve(const SchemeQuery& query) const;
  void receive(std::string message, const std::string& page_uri, PendingReply reply);
  void runOffThread(wire::Request request, PendingReply reply);
  void beginClose();
  void finishClose();
  static gboolean onDeleteEvent(GtkWidget*, GdkEvent*, gpointer self);
  static void onDestroy(GtkWidget*, gpointer self);
  static gboolean onCloseTimeout(gpointer self);
  static gboolean onSignal(gpointer self);

  Config config_;
  std::shared_ptr<StoreService> stores_;
  Dispatcher dispatcher_;
  GObjectPtr<GCancellable> cancellable_;
  GObjectPtr<GtkWidget> window_;
  std::unique_ptr<WebView> view_;
  std::unique_ptr<DesktopAppearance> appearance_;
  std::function<void(const std::string&)> load_listener_;
  std::function<void()> activate_listener_;
  int exit_status_ = 0;
  bool closing_ = false;
  bool closed_ = false;
  guint close_timeout_ = 0;
  guint sigterm_source_ = 0;
  guint sigint_source_ = 0;
  guint sighup_source_ = 0;
};

/// Starts the host: assembles the configuration (status 101 and one line on standard
/// error if that fails), takes the data folder (another program holding it is raised, or,
/// where that cannot be asked, a window of its own says Klackerlo is already open, shown
/// to attach_notice), initialises GTK, builds the application (a failure status and a
/// message if that fails), lets attach hook into it, and runs it.
int runHost(std::function<void(Application&)> attach = {},
            std::function<void(GtkWindow*, const std::string& text)> attach_notice = {});

}  // namespace klackerlo
