// The host's built-in configuration: who the program is, its window, where its data lives,
// and the embedded files it serves and injects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "asset_table.hpp"
#include "result.hpp"

namespace klackerlo {

/// The program's identity.
struct Identity {
  std::string_view product = "Klackerlo";
  std::string_view version = "1.0.0";
  std::string_view description = "Klackerlo — Tippen lernen mit Mumpel";
  std::string_view package = "klackerlo";
  /// Names the per-user application-data folder.
  std::string_view application_id = "de.klackerlo.Klackerlo";
};

/// The main window's settings, in logical pixels.
struct WindowSettings {
  std::string_view label = "main";
  std::string_view title = "Klackerlo";
  int width = 1280;
  int height = 820;
  int min_width = 900;
  int min_height = 640;
};

/// The asset origin. It never changes, because the web view keeps local storage per
/// origin and the document reads it again in later runs.
struct Origin {
  std::string_view scheme = "klackerlo";
  std::string_view host = "app";
  /// The origin as the page sees it.
  std::string_view origin = "klackerlo://app";
  /// The document's address.
  std::string_view document = "klackerlo://app/index.html";
};

/// The standard environment variables that locate the per-user folders.
struct Environment {
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> xdg_cache_home;
  std::optional<std::string> home;

  /// Reads the variables of this process, with the password database as the last
  /// resort for the home folder.
  static Environment fromProcess();
};

/// The assembled configuration.
struct Config {
  Identity identity;
  WindowSettings window;
  Origin origin;
  /// The application-data folder: the stores' files and the web view's own data.
  std::string data_dir;
  /// Where the web view keeps local storage and session storage.
  std::string web_data_dir;
  /// Where the web view keeps caches.
  std::string web_cache_dir;
  AssetTable assets;
  /// The page-side bridge (main world) and its relay (isolated world).
  std::string bridge_script;
  std::string relay_script;
  /// The window icon as PNG bytes.
  std::string icon_png;
  /// The machine has no graphics chip: the engine draws in software, and the page is told
  /// so, to spare the effects that are costly to draw that way.
  bool software_drawing = false;
};

/// The application-data folder: XDG_DATA_HOME when it is absolute, else ~/.local/share,
/// followed by the application identifier.
Result<std::string> applicationDataDir(const Environment& env, std::string_view application_id);

/// Assembles the configuration from the embedded blob and the environment.
Result<Config> assembleConfig(std::string_view blob, const Environment& env);

}  // namespace klackerlo
