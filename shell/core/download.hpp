// What the host decides about a file the page offers as a download: whether it may be
// saved at all, the name and folder the save dialog starts with, and writing the chosen
// file so that it is either complete or not there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace klackerlo::downloads {

/// The largest download the host saves (the page's files are far smaller).
constexpr std::size_t kMaxDownloadBytes = 16u << 20;

/// The name the save dialog offers when the page suggests none that can be used.
constexpr std::string_view kFallbackName = "Kind.klackerlo";

/// Whether a download comes from the program's own document: an object URL the page
/// made itself ("blob:klackerlo://app/…"). Anything else is never saved.
bool isOwnDownload(std::string_view uri, std::string_view origin);

/// The suggested name made fit for the dialog: its last path component without control
/// characters and without leading dots or spaces, at most 200 bytes of whole UTF-8
/// characters; the fallback when nothing is left.
std::string safeName(std::string_view suggested);

/// The folder the dialog opens in: the user's documents folder when there is one, else
/// the home folder.
std::string startFolder(const std::optional<std::string>& documents, const std::string& home);

/// Where the engine puts a download before the user chose a place: a name of its own in
/// the host's staging folder, told apart by the process and a running number.
std::string stagingPath(const std::string& staging_dir, long pid, unsigned long number);

/// Writes the bytes to the chosen path through a temporary file beside it and a rename,
/// so the path holds the old file or the whole new one, never a part.
Status saveAtomically(const std::string& path, std::string_view bytes);

}  // namespace klackerlo::downloads
