/*
 * Brings a file the page offers to a place the user picks. An accepted download is first written
 * to a staging file, which is read into memory and removed; then the save dialog opens, and the
 * bytes are written out if the user accepts. Control runs through GLib signals: download started,
 * destination decided, possibly failed, finished, and last the dialog's response. The handlers of
 * one download share a reference-counted job, and the jobs share one state with the setup and the
 * counter.
 */
#include "downloads.hpp"

#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>

#include "download.hpp"
#include "files.hpp"
#include "gobject_ptr.hpp"

namespace klackerlo {

namespace {

constexpr const char* kDialogTitle = "Kind sichern";
// The underscore marks the letter that works as the button's keyboard shortcut, here S.
constexpr const char* kAcceptLabel = "_Sichern";
constexpr const char* kCancelLabel = "_Abbrechen";
constexpr const char* kFilterName = "Klackerlo-Dateien";
constexpr const char* kSaveFailed = "Die Datei ließ sich dort nicht sichern.";

// The handling's state, shared by the context's signal and every download and dialog in
// flight; it goes with the last of them.
struct Downloads {
  DownloadSetup setup;
  // Kept without a reference and just compared with a download's view, never dereferenced here.
  WebKitWebView* view = nullptr;
  unsigned long counter = 0;
};
using SharedDownloads = std::shared_ptr<Downloads>;

// One download from the moment it starts until its dialog is answered.
struct Job {
  SharedDownloads downloads;
  std::string suggested;
  // Stays empty until a destination is set, which onFinished takes as a sign that there is nothing
  // to offer.
  std::string staging;
  bool failed = false;
  std::string bytes;
  GObjectPtr<GtkFileChooserNative> chooser;
};

// Moves the shared pointer into a heap cell of its own, so each handler or idle source holds a
// separate count. Each cell must be freed exactly once, by releaseGlib.
template <typename T>
gpointer toGlib(std::shared_ptr<T> shared) {
  return std::make_unique<std::shared_ptr<T>>(std::move(shared)).release();
}
template <typename T>
std::shared_ptr<T>& fromGlib(gpointer data) {
  return *static_cast<std::shared_ptr<T>*>(data);
}
template <typename T>
void releaseGlib(gpointer data, GClosure*) {
  std::unique_ptr<std::shared_ptr<T>>(static_cast<std::shared_ptr<T>*>(data));
}

// The handler owns its share until it is disconnected or the instance goes. G_CALLBACK drops the
// callback's type, so its parameters must be matched to the signal by hand.
template <typename T, typename Callback>
void connectShared(gpointer instance, const char* signal, Callback callback,
                   std::shared_ptr<T> shared) {
  g_signal_connect_data(instance, signal, G_CALLBACK(callback), toGlib(std::move(shared)),
                        releaseGlib<T>, GConnectFlags{});
}

void removeStaging(const Job& job) {
  // A download that failed early may have left no file, so ENOENT is no error.
  if (!job.staging.empty() && ::unlink(job.staging.c_str()) != 0 && errno != ENOENT)
    std::fprintf(stderr, "klackerlo: cannot remove %s\n", job.staging.c_str());
}

void onResponse(GtkNativeDialog* dialog, gint response, gpointer data);

void tellFailure(GtkWindow* parent, const std::string& error) {
  std::fprintf(stderr, "klackerlo: %s\n", error.c_str());
  GtkWidget* message = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                              GTK_BUTTONS_CLOSE, "%s", kSaveFailed);
  // The message is shown without a nested event loop, so it has to destroy itself when answered.
  g_signal_connect(message, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(message);
}

// Lets go of an answered dialog once its signal is over: the job owns the dialog, and the
// dialog's handler owns the job.
gboolean releaseDialog(gpointer data) {
  std::shared_ptr<Job>& job = fromGlib<Job>(data);
  // Matched by function, since the idle source's data is a different cell from the handler's. This
  // breaks the ownership cycle; the idle source's own share keeps the job valid until this
  // returns.
  g_signal_handlers_disconnect_matched(job->chooser.get(), G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(onResponse), nullptr);
  return G_SOURCE_REMOVE;
}

void releaseDialogData(gpointer data) {
  releaseGlib<Job>(data, nullptr);
}

void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::shared_ptr<Job>& job = fromGlib<Job>(data);
  if (response == GTK_RESPONSE_ACCEPT) {
    g_autofree char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (path != nullptr) {
      Status saved = downloads::saveAtomically(path, job->bytes);
      if (!saved) {
        const DownloadSetup& setup = job->downloads->setup;
        tellFailure(setup.parent ? setup.parent() : nullptr, saved.error().message);
      }
    }
  }
  job->bytes.clear();
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, releaseDialog, toGlib(job), releaseDialogData);
}

std::string homeFolder() {
  const char* home = g_get_home_dir();
  return home != nullptr ? home : "/";
}

void askForPlace(const std::shared_ptr<Job>& job) {
  const DownloadSetup& setup = job->downloads->setup;
  GtkWindow* parent = setup.parent ? setup.parent() : nullptr;
  job->chooser = adopt(gtk_file_chooser_native_new(
      kDialogTitle, parent, GTK_FILE_CHOOSER_ACTION_SAVE, kAcceptLabel, kCancelLabel));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(job->chooser.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  const std::string folder = downloads::startFolder(
      documents != nullptr ? std::optional<std::string>(documents) : std::nullopt, homeFolder());
  gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  gtk_file_chooser_set_current_name(chooser, downloads::safeName(job->suggested).c_str());
  GtkFileFilter* filter = gtk_file_filter_new();  // the chooser takes it
  gtk_file_filter_set_name(filter, kFilterName);
  gtk_file_filter_add_pattern(filter, "*.klackerlo");
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(job->chooser.get()), TRUE);
  // From here the cycle of job and dialog keeps both alive after onFinished has returned.
  connectShared(job->chooser.get(), "response", onResponse, job);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(job->chooser.get()));
}

gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer data) {
  std::shared_ptr<Job>& job = fromGlib<Job>(data);
  job->suggested = suggested != nullptr ? suggested : "";
  Downloads& d = *job->downloads;
  Status made = files::makeDirectories(d.setup.staging_dir);
  if (!made) {
    std::fprintf(stderr, "klackerlo: %s\n", made.error().message.c_str());
    webkit_download_cancel(download);
    return TRUE;
  }
  // The counter rises before use, so the first download gets 1, and downloads in flight at once in
  // this process pass different numbers.
  job->staging = downloads::stagingPath(d.setup.staging_dir, ::getpid(), ++d.counter);
  webkit_download_set_allow_overwrite(download, TRUE);
  g_autofree char* uri = g_filename_to_uri(job->staging.c_str(), nullptr, nullptr);
  webkit_download_set_destination(download, uri != nullptr ? uri : job->staging.c_str());
  return TRUE;
}

// Just marks the job: WebKit emits "finished" after "failed" too, and onFinished does the clearing
// up.
void onFailed(WebKitDownload*, GError* error, gpointer data) {
  std::shared_ptr<Job>& job = fromGlib<Job>(data);
  job->failed = true;
  if (!g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER))
    std::fprintf(stderr, "klackerlo: a download failed: %s\n", error->message);
}

void onFinished(WebKitDownload* download, gpointer data) {
  // A copy, not a reference into the handler's cell, because the next line disconnects the handler
  // that owns that cell.
  std::shared_ptr<Job> job = fromGlib<Job>(data);
  g_signal_handlers_disconnect_by_data(download, data);
  if (job->failed || job->staging.empty()) {
    removeStaging(*job);
    return;
  }
  files::ReadOutcome read = files::readWhole(job->staging, downloads::kMaxDownloadBytes);
  // Removed before the outcome is looked at, so a file that is too large or unreadable does not
  // stay behind either.
  removeStaging(*job);
  if (read.kind != files::ReadOutcome::Kind::Read) {
    std::fprintf(stderr, "klackerlo: the download cannot be read: %s\n", read.error.c_str());
    return;
  }
  job->bytes = std::move(read.bytes);
  askForPlace(job);
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  SharedDownloads& downloads = fromGlib<Downloads>(data);
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  // The null test must come before isOwnDownload, which is given the address. A download refused
  // here has no job and no handlers yet, so cancelling is enough.
  if (webkit_download_get_web_view(download) != downloads->view || uri == nullptr ||
      !downloads::isOwnDownload(uri, downloads->setup.origin)) {
    webkit_download_cancel(download);
    return;
  }
  auto job = std::make_shared<Job>();
  job->downloads = downloads;
  connectShared(download, "decide-destination", onDecideDestination, job);
  connectShared(download, "failed", onFailed, job);
  connectShared(download, "finished", onFinished, job);
}

}  // namespace

void handleDownloads(WebKitWebContext* context, WebKitWebView* view, DownloadSetup setup) {
  auto downloads = std::make_shared<Downloads>();
  downloads->setup = std::move(setup);
  downloads->view = view;
  // The context's handler holds the first share of the state; a job still in flight keeps it alive
  // after that handler is gone.
  connectShared(context, "download-started", onDownloadStarted, std::move(downloads));
}

}  // namespace klackerlo
