// Plain POSIX file operations of the store: reading a file whole, creating folders, and
// replacing a file so that a crash leaves either the old or the new contents.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace klackerlo::files {

/// What reading a file found.
struct ReadOutcome {
  /// Missing: no file. Read: the bytes are all there. Failed: the file exists but could
  /// not be opened or read (no permission, an I/O error). NotRegular: a FIFO, device or
  /// folder stands in its place. TooLarge: the file is larger than the limit.
  enum class Kind { Missing, Read, Failed, NotRegular, TooLarge };
  Kind kind = Kind::Missing;
  std::string bytes;
  std::string error;
};

/// Reads a whole regular file of at most max_bytes. The file is opened without blocking
/// and without following a symbolic link, so a FIFO, a device or a link in its place is
/// reported at once (NotRegular) instead of being waited on, read for ever, or followed to
/// a file elsewhere.
ReadOutcome readWhole(const std::string& path, std::size_t max_bytes);

/// Gets a data folder ready at start: creates it (0700, its missing parents 0777 before the
/// umask), narrows it to its owner when it is open to others, narrows the regular files in
/// it to 0600, and removes the temporary files that saves left behind when their process
/// died (see replaceAtomically); temporary files of processes that still run stay.
Status prepareDataFolder(const std::string& dir);

/// Removes the temporary files of dead processes' saves in dir; answers how many.
Result<int> removeStaleTemporaries(const std::string& dir);

/// Creates a folder and its missing parents: the parents with mode 0777 before the umask,
/// the folder itself with mode.
Status makeDirectories(const std::string& dir, mode_t mode = 0777);

/// Replaces the file at path with bytes: writes a temporary file in the same folder,
/// flushes it, renames it over the old one and flushes the folder. A failure leaves the
/// old file untouched. The file is readable by its owner only (0600), and a missing
/// folder is created for the owner only (0700). before_commit, when given, runs just
/// before the rename.
Status replaceAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void()>& before_commit = {});

/// Keeps the file at path under a new name beside it (path + ".beschaedigt", or with
/// "-2", "-3", ... when taken) and answers that name, or an empty name when there is no
/// file any more. The original stays in place (a symbolic link is kept as the link, never
/// followed); copies are made of at most max_bytes and are for the owner only.
Result<std::string> keepCopy(const std::string& path, std::size_t max_bytes);

/// The folder part of a path ("/a/b" for "/a/b/c.json").
std::string parentOf(const std::string& path);

}  // namespace klackerlo::files
