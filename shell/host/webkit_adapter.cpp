#include "webkit_adapter.hpp"

#include <webkit2/webkit2.h>

#include <cstring>
#include <string_view>

#include "download.hpp"
#include "gobject_ptr.hpp"

namespace klackerlo {

namespace {

// The setup's callbacks, shared by the view and every GLib closure that may outlive it;
// the WebView switches them off when it goes.
struct Handlers {
  // Stays here until the last share goes, so what the callbacks capture can outlive the WebView,
  // though they are no longer called then.
  WebViewSetup setup;
  bool active = true;
  // Borrowed, as is content: an owning pointer would close a cycle from the view through its
  // signal closures and Handlers back to the view. The WebView's destructor sets both to null.
  WebKitWebView* view = nullptr;
  WebKitUserContentManager* content = nullptr;
  // Monotonic time in microseconds of the last reload after a crash; 0 means there has been none.
  gint64 last_crash_reload = 0;
  // The document loads only once the filter that keeps the page off the network is in
  // place; a load asked for before waits here.
  bool filter_ready = false;
  // Holds one URI at most: a later load() replaces an earlier one.
  std::optional<std::string> waiting_load;
};
using SharedHandlers = std::shared_ptr<Handlers>;

// Hands a copy of the shared handlers to GLib as user data, freed by the destroy notify.
gpointer shareWithGlib(const SharedHandlers& handlers) {
  // GLib's user data is a plain pointer, so the shared_ptr itself is put on the heap. Each call
  // makes a new share that must be released exactly once, by a destroy notify or, for the filter,
  // by onFilterSaved.
  return std::make_unique<SharedHandlers>(handlers).release();
}
// The unused second parameter gives this the signature of a GClosureNotify; its default lets other
// code call it with the data alone.
void releaseFromGlib(gpointer data, GClosure* = nullptr) {
  std::unique_ptr<SharedHandlers>(static_cast<SharedHandlers*>(data));
}
// A GDestroyNotify takes one parameter, and a default argument does not change a function's type,
// so releaseFromGlib cannot be passed directly.
void releaseFromGlibNotify(gpointer data) {
  releaseFromGlib(data);
}
// The reference is borrowed from the share GLib holds: use it within the callback and do not store
// it.
Handlers& handlersOf(gpointer data) {
  return **static_cast<SharedHandlers*>(data);
}

// G_CALLBACK erases the callback's type, so the compiler does not check its parameters against the
// signal. A new handler must match the signal's signature exactly, with the user data last.
template <typename Callback>
void connect(gpointer instance, const char* signal, Callback callback, const SharedHandlers& h) {
  g_signal_connect_data(instance, signal, G_CALLBACK(callback), shareWithGlib(h), releaseFromGlib,
                        GConnectFlags{});
}

// Asks the host for an answer and finishes the request before returning, with an error or with a
// response served from memory.
void onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  Handlers& h = handlersOf(data);
  SchemeQuery query;
  query.uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  query.path = path != nullptr ? path : "";
  // The active flag is tested first because view is null once the WebView has gone; a request
  // without a view would then compare equal.
  query.from_own_view = h.active && webkit_uri_scheme_request_get_web_view(request) == h.view;
  SchemeAnswer answer;
  if (h.active && h.setup.on_scheme_request) {
    answer = h.setup.on_scheme_request(query);
  } else {
    // A default SchemeAnswer is a 200 with an empty body, so a request nobody can answer has to be
    // marked as refused.
    answer.refused = true;
  }
  if (answer.refused) {
    g_autoptr(GError) error =
        g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "The request is refused.");
    webkit_uri_scheme_request_finish_error(request, error);
    return;
  }
  const auto size = static_cast<gint64>(answer.body.size());
  // g_bytes_new copies the body. The stream may be read after this function has returned and
  // answer is gone, so it must not point into answer.
  g_autoptr(GBytes) bytes = g_bytes_new(answer.body.data(), answer.body.size());
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
  g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());
  // The content type set above does not show in the page's view of the headers, so it
  // goes into the header list as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer.content_type.c_str());
  // Replacing keeps one value per name: a Content-Type in the answer's own list wins over
  // content_type, and of two equal names the last one stays.
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_replace(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
}

// Defined further down, after PendingReply::State, whose complete type it needs.
gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                   gpointer data);

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  Handlers& h = handlersOf(data);
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const NavigationKind kind = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION
                                  ? NavigationKind::NewWindow
                                  : NavigationKind::Navigation;
  bool allowed =
      h.active && h.setup.allow_navigation && uri != nullptr && h.setup.allow_navigation(uri, kind);
  // Going to one of the document's own object URLs is how the page offers a file (a link
  // with a file name): it never replaces the document but becomes a download, which the
  // download handling takes to the save dialog.
  if (!allowed && h.active && uri != nullptr &&
      downloads::isOwnDownload(uri, h.setup.downloads.origin)) {
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  if (allowed) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

// WebKit reports the finished state after a failed load too, so on_loaded alone does not prove
// that the document arrived.
void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  Handlers& h = handlersOf(data);
  if (event != WEBKIT_LOAD_FINISHED || !h.active || !h.setup.on_loaded)
    return;
  const char* uri = webkit_web_view_get_uri(view);
  h.setup.on_loaded(uri != nullptr ? uri : "");
}

// A crashed or killed web process leaves an empty window; loading the document again
// brings the child back to the program (stores live in this process and lose nothing).
// A document that crashes again at once is not reloaded in a loop.
void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                            gpointer data) {
  Handlers& h = handlersOf(data);
  // A termination requested through WebKit's API is deliberate and must not bring the page back.
  if (!h.active || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API)
    return;
  const gint64 now = g_get_monotonic_time();
  // With a reload at 100 s, a crash at 104 s is left alone, while one at 115 s reloads again. The
  // monotonic clock keeps a change of the system time from upsetting this.
  if (h.last_crash_reload != 0 && now - h.last_crash_reload < 10 * G_USEC_PER_SEC)
    return;
  h.last_crash_reload = now;
  webkit_web_view_reload(view);
}

// "Nichts wird gesendet": every request of the page to the network is blocked, whatever
// asks for it (fetch, an image, a beacon, a WebSocket, a style sheet). The program's own
// scheme, blob: (the voice plays from object URLs) and data: stay untouched.
constexpr const char* kNetworkFilterId = "klackerlo-kein-netz-1";
// One rule per scheme: the filter's expressions know no alternatives.
constexpr const char* kNetworkFilterRules =
    R"([{"trigger":{"url-filter":"^https?://"},"action":{"type":"block"}},)"
    R"({"trigger":{"url-filter":"^wss?://"},"action":{"type":"block"}},)"
    R"({"trigger":{"url-filter":"^ftps?://"},"action":{"type":"block"}}])";

// Completes the save begun in create(). If it fails, filter_ready stays false, so load() goes on
// parking URIs and the page is not loaded without its filter.
void onFilterSaved(GObject* source, GAsyncResult* result, gpointer data) {
  // Take an own share before releasing GLib's: Handlers must survive to the end of this function
  // even if on_fatal destroys the WebView.
  SharedHandlers handlers = *static_cast<SharedHandlers*>(data);
  releaseFromGlib(data);
  g_autoptr(GError) error = nullptr;
  WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(source), result, &error);
  Handlers& h = *handlers;
  if (filter == nullptr) {
    // A save cancelled by the WebView's destructor also ends here, but active is false by then and
    // on_fatal stays quiet.
    if (h.active && h.setup.on_fatal) {
      h.setup.on_fatal(std::string("the network filter could not be made: ") +
                       (error != nullptr ? error->message : "unknown error"));
    }
    return;
  }
  if (h.active && h.content != nullptr)
    webkit_user_content_manager_add_filter(h.content, filter);
  // The content manager holds its own reference; this drops the one that the finish call handed
  // over.
  webkit_user_content_filter_unref(filter);
  if (!h.active)
    return;
  h.filter_ready = true;
  // The view is already set, since this runs from the main loop after create() has returned. The
  // exchange empties the slot, and its temporary string lives until the load call is done.
  if (h.waiting_load)
    webkit_web_view_load_uri(h.view, std::exchange(h.waiting_load, std::nullopt)->c_str());
}

// The engine's defaults with its guesses at the network switched off: a click on a link
// would otherwise open a connection to the link's host (and look up its name) before the
// navigation comes to the policy that refuses it, and links in the document would be looked
// up or fetched ahead. The content filter does not see these, as they are no loads.
WebKitSettings* quietSettings() {
  WebKitSettings* settings = webkit_settings_new();
  g_autoptr(WebKitFeatureList) features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    if (id == "LinkPreconnect" || id == "LinkDNSPrefetch" || id == "LinkPreconnectEarlyHints" ||
        id == "LinkPrefetch") {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
  return settings;
}

}  // namespace

// A non-null reply means the promise is still open. Whoever settles it drops the reference and
// sets it to null, so it is answered once.
struct PendingReply::State {
  GObjectPtr<JSCContext> context;
  WebKitScriptMessageReply* reply = nullptr;

  ~State() {
    if (reply == nullptr)
      return;
    webkit_script_message_reply_return_error_message(reply, "The host dropped the command.");
    webkit_script_message_reply_unref(reply);
  }
};

// These members are defined here because unique_ptr needs the complete State to destroy it. Moving
// onto a PendingReply that is still open destroys its old State and so rejects that promise.
PendingReply::PendingReply(std::unique_ptr<State> state) : state_(std::move(state)) {}
PendingReply::~PendingReply() = default;
PendingReply::PendingReply(PendingReply&&) noexcept = default;
PendingReply& PendingReply::operator=(PendingReply&&) noexcept = default;

// Does nothing on a moved-from or already settled reply, so a second answer is harmless to the
// first.
void PendingReply::resolve(const std::string& text) {
  if (!state_ || state_->reply == nullptr)
    return;
  g_autoptr(JSCValue) value = jsc_value_new_string(state_->context.get(), text.c_str());
  webkit_script_message_reply_return_value(state_->reply, value);
  webkit_script_message_reply_unref(std::exchange(state_->reply, nullptr));
}

void PendingReply::reject(const std::string& text) {
  if (!state_ || state_->reply == nullptr)
    return;
  webkit_script_message_reply_return_error_message(state_->reply, text.c_str());
  webkit_script_message_reply_unref(std::exchange(state_->reply, nullptr));
}

namespace {

gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                   gpointer data) {
  Handlers& h = handlersOf(data);
  auto state = std::make_unique<PendingReply::State>();
  // The context and the reply are only borrowed from the signal; own references let the host
  // answer after this handler has returned.
  state->context = retain(jsc_value_get_context(value));
  state->reply = webkit_script_message_reply_ref(reply);
  PendingReply pending(std::move(state));
  if (!h.active || !h.setup.on_message) {
    pending.reject("The host is shutting down.");
    return TRUE;
  }
  if (!jsc_value_is_string(value)) {
    pending.reject("A message must be JSON text.");
    return TRUE;
  }
  g_autofree char* text = jsc_value_to_string(value);
  const char* uri = webkit_web_view_get_uri(h.view);
  h.setup.on_message(text, uri != nullptr ? uri : "", std::move(pending));
  return TRUE;
}

}  // namespace

// Members are destroyed in reverse order: the view goes first, then the content manager, context
// and data manager it was built on.
struct WebView::Parts {
  SharedHandlers handlers;
  GObjectPtr<GCancellable> cancellable = adopt(g_cancellable_new());
  GObjectPtr<WebKitUserContentFilterStore> filter_store;
  GObjectPtr<WebKitWebsiteDataManager> data_manager;
  GObjectPtr<WebKitWebContext> context;
  GObjectPtr<WebKitUserContentManager> content;
  GObjectPtr<WebKitWebView> view;
};

Result<std::unique_ptr<WebView>> WebView::create(WebViewSetup setup) {
  auto parts = std::make_unique<Parts>();
  parts->handlers = std::make_shared<Handlers>();
  parts->handlers->setup = std::move(setup);
  const WebViewSetup& s = parts->handlers->setup;

  parts->data_manager = adopt(
      webkit_website_data_manager_new("base-data-directory", s.web_data_dir.c_str(),
                                      "base-cache-directory", s.web_cache_dir.c_str(), nullptr));
  parts->context =
      adopt(webkit_web_context_new_with_website_data_manager(parts->data_manager.get()));
  if (!parts->context)
    return fail("the web context could not be created");
  // Every asset comes from memory through the program's own scheme, so the engine's memory
  // cache of loaded resources and its back-forward cache only hold copies of what is at hand.
  webkit_web_context_set_cache_model(parts->context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(parts->context.get(), s.scheme.c_str(), onSchemeRequest,
                                         shareWithGlib(parts->handlers), releaseFromGlibNotify);

  parts->content = adopt(webkit_user_content_manager_new());
  g_autoptr(WebKitUserScript) bridge =
      webkit_user_script_new(s.bridge_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  g_autoptr(WebKitUserScript) relay = webkit_user_script_new_for_world(
      s.relay_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, s.isolated_world.c_str(), nullptr, nullptr);
  webkit_user_content_manager_add_script(parts->content.get(), relay);
  webkit_user_content_manager_add_script(parts->content.get(), bridge);
  if (s.software_drawing) {
    // Document-start scripts run once the root element exists.
    g_autoptr(WebKitUserScript) mark =
        webkit_user_script_new("document.documentElement.dataset.grafik = 'software';",
                               WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(parts->content.get(), mark);
  }
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(
          parts->content.get(), s.message_handler.c_str(), s.isolated_world.c_str())) {
    return fail("the bridge's message handler could not be registered");
  }
  const std::string signal = "script-message-with-reply-received::" + s.message_handler;
  connect(parts->content.get(), signal.c_str(), onMessage, parts->handlers);
  parts->handlers->content = parts->content.get();

  // The filter is compiled into a file of its own below the cache folder: WebKit reads
  // filters only from such a store.
  parts->filter_store =
      adopt(webkit_user_content_filter_store_new((s.web_cache_dir + "/filter").c_str()));
  g_autoptr(GBytes) rules = g_bytes_new_static(kNetworkFilterRules, strlen(kNetworkFilterRules));
  webkit_user_content_filter_store_save(parts->filter_store.get(), kNetworkFilterId, rules,
                                        parts->cancellable.get(), onFilterSaved,
                                        shareWithGlib(parts->handlers));

  // The monster greets the child before any click, so the view allows autoplay; the
  // policies can only be given when the view is made.
  g_autoptr(WebKitWebsitePolicies) policies =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  g_autoptr(WebKitSettings) settings = quietSettings();
  GtkWidget* widget = GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", parts->context.get(), "user-content-manager",
      parts->content.get(), "website-policies", policies, "settings", settings, nullptr));
  if (widget == nullptr)
    return fail("the web view could not be created");
  parts->view = GObjectPtr<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref_sink(widget)));
  parts->handlers->view = parts->view.get();

  connect(parts->view.get(), "decide-policy", onDecidePolicy, parts->handlers);
  connect(parts->view.get(), "load-changed", onLoadChanged, parts->handlers);
  connect(parts->view.get(), "web-process-terminated", onWebProcessTerminated, parts->handlers);
  handleDownloads(parts->context.get(), parts->view.get(), s.downloads);
  return std::make_unique<WebView>(std::move(parts));
}

WebView::WebView(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// A window may still hold the widget, and its signals can go on firing. Clearing the flag and the
// borrowed pointers turns those callbacks into refusals or no-ops.
WebView::~WebView() {
  g_cancellable_cancel(parts_->cancellable.get());
  parts_->handlers->active = false;
  parts_->handlers->view = nullptr;
  parts_->handlers->content = nullptr;
}

GtkWidget* WebView::widget() const {
  return GTK_WIDGET(parts_->view.get());
}

// Asking for a and then b before the filter is ready loads only b.
void WebView::load(const std::string& uri) {
  if (!parts_->handlers->filter_ready) {
    parts_->handlers->waiting_load = uri;
    return;
  }
  webkit_web_view_load_uri(parts_->view.get(), uri.c_str());
}

std::string WebView::uri() const {
  const char* uri = webkit_web_view_get_uri(parts_->view.get());
  return uri != nullptr ? uri : "";
}

namespace {

using CallDone = std::function<void(Result<std::string>)>;

// Takes back the callback that callAsync released and calls it once on each path, with JSON text
// or an error.
void onCallFinished(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<CallDone> done(static_cast<CallDone*>(data));
  g_autoptr(GError) error = nullptr;
  g_autoptr(JSCValue) value = webkit_web_view_call_async_javascript_function_finish(
      WEBKIT_WEB_VIEW(source), result, &error);
  if (value == nullptr) {
    (*done)(fail(error != nullptr ? error->message : "the script failed"));
    return;
  }
  // undefined has no JSON form, so a body that returns nothing yields the text null.
  if (jsc_value_is_undefined(value)) {
    (*done)(std::string("null"));
    return;
  }
  g_autofree char* json = jsc_value_to_json(value, 0);
  if (json == nullptr) {
    (*done)(fail("the script's result is not JSON"));
    return;
  }
  (*done)(std::string(json));
}

}  // namespace

// Each pair becomes a variable of the body: with {"key", "a"} the script reads key as the string
// a. Values travel as data and need no escaping for quotes, but both names and values must be
// valid UTF-8.
void WebView::callAsync(const std::string& body,
                        const std::vector<std::pair<std::string, std::string>>& text_args,
                        std::function<void(Result<std::string>)> done,
                        const std::optional<std::string>& world) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
  for (const auto& [name, value] : text_args) {
    g_variant_builder_add(&builder, "{sv}", name.c_str(), g_variant_new_string(value.c_str()));
  }
  // A null world name means the page's own world. The heap copy of done now belongs to
  // onCallFinished, which frees it.
  webkit_web_view_call_async_javascript_function(
      parts_->view.get(), body.c_str(), static_cast<gssize>(body.size()),
      g_variant_builder_end(&builder), world ? world->c_str() : nullptr, nullptr, nullptr,
      onCallFinished, std::make_unique<CallDone>(std::move(done)).release());
}

}  // namespace klackerlo
