// Files the page offers as downloads (a child taken along): the host asks the user where
// to put one with the desktop's own save dialog and writes it there in one piece. This
// file and its source are the only place that touches WebKit's downloads.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitWebView WebKitWebView;

namespace klackerlo {

/// Where downloads go and whose they may be.
struct DownloadSetup {
  /// The program's origin: only object URLs the document made itself are saved.
  std::string origin;
  /// Where the engine writes a download before the user has chosen a place; it is
  /// removed from there in any case.
  std::string staging_dir;
  /// The window the save dialog belongs to.
  std::function<GtkWindow*()> parent;
};

/// Handles every download of the context: downloads of other views or of anything but
/// the document's own object URLs are cancelled; the others are offered to the user in a
/// save dialog that starts in the documents folder with the suggested name. A cancelled
/// dialog writes nothing. The handling ends with the context.
void handleDownloads(WebKitWebContext* context, WebKitWebView* view, DownloadSetup setup);

}  // namespace klackerlo
