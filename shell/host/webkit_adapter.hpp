// The one place that calls WebKitGTK directly: the web view with its context, its data
// folders, the asset scheme, the bridge's message handler and injected scripts, the
// navigation policy and script calls. Everything above it sees plain C++ types.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "downloads.hpp"
#include "result.hpp"

namespace klackerlo {

/// A request of the asset scheme.
struct SchemeQuery {
  std::string uri;
  std::string path;
  /// Whether the request comes from this adapter's own view.
  bool from_own_view = false;
};

/// The answer to a scheme request; refused answers end the request with an error.
struct SchemeAnswer {
  bool refused = false;
  int status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

/// A page's promise that waits for the host's answer. It must be settled or dropped on
/// the main thread; dropping it unsettled rejects the promise.
class PendingReply {
 public:
  struct State;
  explicit PendingReply(std::unique_ptr<State> state);
  ~PendingReply();
  PendingReply(PendingReply&&) noexcept;
  PendingReply& operator=(PendingReply&&) noexcept;
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  /// Fulfils the promise with a text (the host answers with JSON text).
  void resolve(const std::string& text);
  /// Rejects the promise with an Error carrying the text.
  void reject(const std::string& text);

 private:
  std::unique_ptr<State> state_;
};

/// What kind of navigation the page asks for.
enum class NavigationKind { Navigation, NewWindow };

/// Everything the view is built with.
struct WebViewSetup {
  std::string scheme;
  std::string web_data_dir;
  std::string web_cache_dir;
  /// The script placed in the page's own world and the relay in the isolated world,
  /// both injected into the top frame only, before any script of the document.
  std::string bridge_script;
  std::string relay_script;
  std::string isolated_world;
  std::string message_handler;
  /// Marks the document's root with data-grafik="software" before any script runs.
  bool software_drawing = false;

  std::function<SchemeAnswer(const SchemeQuery&)> on_scheme_request;
  /// A message from the relay; the page's URI at that moment comes along.
  std::function<void(std::string message, std::string page_uri, PendingReply reply)> on_message;
  /// Answers whether a navigation may go ahead.
  std::function<bool(const std::string& uri, NavigationKind kind)> allow_navigation;
  /// The document finished loading.
  std::function<void(const std::string& uri)> on_loaded;
  /// Where the page's downloads may go.
  DownloadSetup downloads;
  /// The view cannot work safely (its network filter could not be made); the text says why.
  std::function<void(const std::string& error)> on_fatal;
};

/// The web view.
class WebView {
 public:
  struct Parts;
  /// Builds the context, the data manager, the scheme and the view.
  static Result<std::unique_ptr<WebView>> create(WebViewSetup setup);
  /// Only create() can fill the parts.
  explicit WebView(std::unique_ptr<Parts> parts);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  /// The view as a widget; the window that packs it holds it from then on.
  GtkWidget* widget() const;
  /// Loads a URI, once the filter that keeps the page off the network is in place.
  void load(const std::string& uri);
  /// The current URI, or an empty text.
  std::string uri() const;

  /// Calls body as an async function in the page's own world (or in a named world)
  /// with text arguments, and hands over the result as JSON text.
  void callAsync(const std::string& body,
                 const std::vector<std::pair<std::string, std::string>>& text_args,
                 std::function<void(Result<std::string>)> done,
                 const std::optional<std::string>& world = std::nullopt);

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace klackerlo
