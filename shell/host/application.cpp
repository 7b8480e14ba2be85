#include "application.hpp"

#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "already_open.hpp"
#include "asset_server.hpp"
#include "embedded_blob.hpp"
#include "engine.hpp"
#include "files.hpp"
#include "folder_lock.hpp"
#include "single_instance.hpp"

namespace klackerlo {

namespace {

constexpr const char* kIsolatedWorld = "klackerlo-bruecke";
constexpr const char* kMessageHandler = "klackerlo";
constexpr guint kCloseWaitMs = 2000;

// Awaits the page's write-back before the window goes: a plain close gives the page no
// "pagehide" or "visibilitychange" of its own.
constexpr const char* kFlushBody =
    "const vor = globalThis.klackerloVorDemSchliessen;"
    "if (typeof vor === 'function') { await vor(); }"
    "return null;";

Result<GdkPixbuf*> decodeIcon(const std::string& png) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type("png", &error);
  if (loader == nullptr) {
    return fail(std::string("the window icon cannot be read: ") +
                (error != nullptr ? error->message : "no PNG loader"));
  }
  const bool written = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()),
                                               png.size(), &error);
  // A loader is always closed before it goes, also after a failed write; the first error is
  // the one worth telling.
  g_autoptr(GError) close_error = nullptr;
  const bool closed = gdk_pixbuf_loader_close(loader, written ? &error : &close_error);
  if (!written || !closed) {
    return fail(std::string("the window icon cannot be read: ") +
                (error != nullptr ? error->message : "the PNG loader failed"));
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  if (pixbuf == nullptr)
    return fail("the window icon cannot be read");
  return static_cast<GdkPixbuf*>(g_object_ref(pixbuf));
}

struct CommandTask {
  std::shared_ptr<StoreService> stores;
  wire::Request request;
  Answer answer;
  std::optional<PendingReply> reply;
};

void freeCommandTask(gpointer data) {
  std::unique_ptr<CommandTask>(static_cast<CommandTask*>(data));
}

void settle(PendingReply& reply, const Answer& answer) {
  if (answer.ok) {
    reply.resolve(answer.text);
  } else {
    reply.reject(answer.text);
  }
}

void runCommand(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* command = static_cast<CommandTask*>(data);
  command->answer = Dispatcher::execute(*command->stores, command->request);
  g_task_return_boolean(task, TRUE);
}

// Back on the main thread: only here is the page's reply touched.
void commandDone(GObject*, GAsyncResult* result, gpointer) {
  auto* command = static_cast<CommandTask*>(g_task_get_task_data(G_TASK(result)));
  if (command->reply) {
    settle(*command->reply, command->answer);
    command->reply.reset();
  }
}

// Takes the data folder for this program: creates it for the owner only, takes its lock,
// and only then narrows what is there and removes what killed saves left. Answers false
// when another program holds the lock. A folder that cannot be locked at all (read-only,
// no locks on its file system) is used without, as before there was a lock.
bool holdDataFolder(const std::string& data_dir, std::optional<FolderLock>& lock) {
  if (Status made = files::makeDirectories(data_dir, 0700); !made) {
    std::fprintf(stderr, "klackerlo: %s\n", made.error().message.c_str());
    return true;
  }
  auto taken = FolderLock::take(data_dir + "/" + std::string(kLockFileName));
  if (!taken) {
    std::fprintf(stderr, "klackerlo: %s\n", taken.error().message.c_str());
    return true;
  }
  if (taken->state() == FolderLock::State::Taken)
    return false;
  lock.emplace(std::move(taken).value());
  if (Status prepared = files::prepareDataFolder(data_dir); !prepared)
    std::fprintf(stderr, "klackerlo: %s\n", prepared.error().message.c_str());
  return true;
}

}  // namespace

Application::Application(Key, Config config)
    : config_(std::move(config)),
      stores_(std::make_shared<StoreService>(config_.data_dir)),
      dispatcher_(*stores_),
      cancellable_(adopt(g_cancellable_new())) {}

Result<std::unique_ptr<Application>> Application::create(Config config) {
  auto app = std::make_unique<Application>(Key{}, std::move(config));
  Status built = app->build();
  if (!built)
    return built.error();
  return app;
}

Status Application::build() {
  const WindowSettings& w = config_.window;
  window_ =
      GObjectPtr<GtkWidget>(GTK_WIDGET(g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
  GtkWindow* window = GTK_WINDOW(window_.get());
  gtk_window_set_title(window, std::string(w.title).c_str());
  gtk_window_set_role(window, std::string(w.label).c_str());
  gtk_window_set_default_size(window, w.width, w.height);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);

  auto icon = decodeIcon(config_.icon_png);
  if (!icon)
    return icon.error();
  GObjectPtr<GdkPixbuf> pixbuf = adopt(*icon);
  gtk_window_set_icon(window, pixbuf.get());

  WebViewSetup setup;
  setup.scheme = config_.origin.scheme;
  setup.web_data_dir = config_.web_data_dir;
  setup.web_cache_dir = config_.web_cache_dir;
  setup.bridge_script = config_.bridge_script;
  setup.relay_script = config_.relay_script;
  setup.isolated_world = kIsolatedWorld;
  setup.message_handler = kMessageHandler;
  setup.software_drawing = config_.software_drawing;
  setup.on_scheme_request = [this](const SchemeQuery& query) { return serve(query); };
  setup.on_message = [this](std::string message, std::string uri, PendingReply reply) {
    receive(std::move(message), uri, std::move(reply));
  };
  const std::string origin(config_.origin.origin);
  setup.allow_navigation = [origin](const std::string& uri, NavigationKind kind) {
    if (kind == NavigationKind::NewWindow)
      return false;
    return belongsToOrigin(uri, origin) || uri == "about:blank" || uri == "about:srcdoc";
  };
  setup.downloads.origin = origin;
  setup.downloads.staging_dir = config_.web_cache_dir + "/downloads";
  setup.downloads.parent = [this] { return this->window(); };
  setup.on_fatal = [this](const std::string& error) {
    std::fprintf(stderr, "klackerlo: building the application failed: %s\n", error.c_str());
    exit_status_ = 1;
    finishClose();
  };
  setup.on_loaded = [this](const std::string& uri) {
    if (load_listener_)
      load_listener_(uri);
  };
  auto view = WebView::create(std::move(setup));
  if (!view)
    return view.error();
  view_ = std::move(view).value();

  // The minimum belongs to the view, so the window's inner size never gets below it.
  gtk_widget_set_size_request(view_->widget(), w.min_width, w.min_height);
  gtk_container_add(GTK_CONTAINER(window), view_->widget());

  g_signal_connect(window, "delete-event", G_CALLBACK(onDeleteEvent), this);
  g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), this);
  sigterm_source_ = g_unix_signal_add(SIGTERM, onSignal, this);
  sigint_source_ = g_unix_signal_add(SIGINT, onSignal, this);
  // Closing the terminal the program was started from, and logging out after SIGTERM, send
  // SIGHUP: it closes the window like the others instead of ending without a save.
  sighup_source_ = g_unix_signal_add(SIGHUP, onSignal, this);

  appearance_ = std::make_unique<DesktopAppearance>([](bool dark) {
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", dark, nullptr);
  });
  return Ok{};
}

Application::~Application() {
  g_cancellable_cancel(cancellable_.get());
  if (close_timeout_ != 0)
    g_source_remove(close_timeout_);
  if (sigterm_source_ != 0)
    g_source_remove(sigterm_source_);
  if (sigint_source_ != 0)
    g_source_remove(sigint_source_);
  if (sighup_source_ != 0)
    g_source_remove(sighup_source_);
  // The stores are saved and the program is ending: a late SIGTERM or SIGHUP (logging out
  // sends both) must not turn a clean end into a killed one.
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    std::signal(sig, SIG_IGN);
  if (window_) {
    g_signal_handlers_disconnect_by_data(window_.get(), this);
    if (!closed_)
      gtk_widget_destroy(window_.get());
  }
  appearance_.reset();
  view_.reset();
}

SchemeAnswer Application::serve(const SchemeQuery& query) const {
  SchemeAnswer answer;
  // Only this window's view may read the assets, and only from the program's origin.
  if (!query.from_own_view || !belongsToOrigin(query.uri, config_.origin.origin)) {
    answer.refused = true;
    return answer;
  }
  ServedAsset served = serveAsset(config_.assets, query.path);
  answer.status = served.status;
  answer.content_type = std::move(served.content_type);
  answer.body = std::move(served.body);
  answer.headers.emplace_back("Access-Control-Allow-Origin", std::string(config_.origin.origin));
  return answer;
}

void Application::receive(std::string message, const std::string& page_uri, PendingReply reply) {
  if (closed_ || !belongsToOrigin(page_uri, config_.origin.origin)) {
    reply.reject("commands are only served to the program's own document");
    return;
  }
  Routed routed = dispatcher_.route(message);
  if (routed.now) {
    settle(reply, *routed.now);
    return;
  }
  runOffThread(std::move(*routed.later), std::move(reply));
}

void Application::runOffThread(wire::Request request, PendingReply reply) {
  auto command = std::make_unique<CommandTask>();
  command->stores = stores_;
  command->request = std::move(request);
  command->reply.emplace(std::move(reply));
  g_autoptr(GTask) task = g_task_new(nullptr, cancellable_.get(), commandDone, nullptr);
  g_task_set_source_tag(task, reinterpret_cast<gpointer>(&runCommand));
  g_task_set_task_data(task, command.release(), freeCommandTask);
  g_task_run_in_thread(task, runCommand);
}

int Application::run() {
  gtk_widget_show_all(window_.get());
  gtk_window_present(window());
  view_->load(std::string(config_.origin.document));
  gtk_main();
  for (const auto& failure : stores_->saveAll()) {
    std::fprintf(stderr, "failed to save store %s with error %s\n", failure.path.c_str(),
                 failure.error.c_str());
  }
  return exit_status_;
}

void Application::activate() {
  if (closing_ || closed_)
    return;
  gtk_window_present(window());
  if (activate_listener_)
    activate_listener_();
}

void Application::requestClose() {
  if (!closed_)
    gtk_window_close(window());
}

void Application::beginClose() {
  if (closing_)
    return;
  closing_ = true;
  view_->callAsync(kFlushBody, {}, [this](Result<std::string>) { finishClose(); });
  close_timeout_ = g_timeout_add(kCloseWaitMs, onCloseTimeout, this);
}

void Application::finishClose() {
  if (closed_)
    return;
  if (close_timeout_ != 0) {
    g_source_remove(close_timeout_);
    close_timeout_ = 0;
  }
  gtk_widget_destroy(window_.get());
}

gboolean Application::onDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<Application*>(self)->beginClose();
  return TRUE;
}

void Application::onDestroy(GtkWidget*, gpointer data) {
  auto* self = static_cast<Application*>(data);
  self->closed_ = true;
  gtk_main_quit();
}

gboolean Application::onCloseTimeout(gpointer data) {
  auto* self = static_cast<Application*>(data);
  self->close_timeout_ = 0;
  self->finishClose();
  return G_SOURCE_REMOVE;
}

// Logging out or a plain kill asks the program to end: it closes like the window does,
// so nothing set in the stores is lost.
gboolean Application::onSignal(gpointer data) {
  static_cast<Application*>(data)->requestClose();
  return G_SOURCE_CONTINUE;
}

int runHost(std::function<void(Application&)> attach,
            std::function<void(GtkWindow*, const std::string&)> attach_notice) {
  std::optional<FolderLock> lock;
  auto config = assembleConfig(embeddedBlob(), Environment::fromProcess());
  if (!config) {
    std::fprintf(stderr, "klackerlo: creating the configuration failed: %s\n",
                 config.error().message.c_str());
    return 101;
  }
  // Set here, before GTK starts any thread.
  const bool has_gpu = hasRenderNode();
  applyLightEngineEnvironment(has_gpu);
  config->software_drawing = !has_gpu;
  // The application id is also the window's WM_CLASS (name and class) and the name of the
  // desktop file, so docks and task bars match the running window to its icon.
  const std::string app_id(config->identity.application_id);
  g_set_prgname(app_id.c_str());
  g_set_application_name(std::string(config->identity.product).c_str());
  // One program per data folder: a start that finds the folder's lock taken touches none of
  // its files, and raises the program that holds it, or says in a window of its own that
  // Klackerlo is already open.
  const bool folder_held = holdDataFolder(config->data_dir, lock);
  if (!folder_held && SingleInstance::raiseRunningCopy(app_id))
    return 0;
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "klackerlo: building the application failed: cannot open the display\n");
    return 1;
  }
  if (!folder_held) {
    auto icon = decodeIcon(config->icon_png);
    GObjectPtr<GdkPixbuf> pixbuf = icon ? adopt(*icon) : GObjectPtr<GdkPixbuf>();
    return showAlreadyOpen(std::string(config->window.title), pixbuf.get(), attach_notice);
  }
  SingleInstance instance(app_id);
  instance.registerAsFirst();
  // GTK sets the class from the name with a capital first letter while it starts.
  gdk_set_program_class(app_id.c_str());
  auto app = Application::create(std::move(config).value());
  if (!app) {
    std::fprintf(stderr, "klackerlo: building the application failed: %s\n",
                 app.error().message.c_str());
    return 1;
  }
  Application& running = **app;
  instance.setActivateListener([&running] { running.activate(); });
  if (attach)
    attach(running);
  const int status = running.run();
  instance.setActivateListener({});
  return status;
}

}  // namespace klackerlo
