// Plain POSIX file operations of the store: reading a file whole, creating folders, and
// replacing a file so that a crash leaves either the old or the new contents.
#pragma once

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
/// and without following it to anything but a regular file, so a FIFO or a device in its
/// place is reported at once instead of being waited on or read for ever.
ReadOutcome readWhole(const std::string& path, std::size_t max_bytes);

/// Removes the temporary files that saves of path left behind when their process died
/// (see replaceAtomically); files of processes that still run are left alone. Answers
/// how many were removed.
Result<int> removeStaleTemporaries(const std::string& path);

/// Creates a folder and its missing parents (mode 0777 before the umask).
Status makeDirectories(const std::string& dir);

/// Replaces the file at path with bytes: writes a temporary file in the same folder,
/// flushes it, renames it over the old one and flushes the folder. A failure leaves the
/// old file untouched. An existing file's permission bits (0777 only) carry over, read
/// through a symbolic link from the file it names. before_commit, when given, runs just
/// before the rename.
Status replaceAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void()>& before_commit = {});

/// Keeps the file at path under a new name beside it (path + ".beschaedigt", or with
/// "-2", "-3", ... when taken) and answers that name, or an empty name when there is no
/// file any more. The original stays in place; copies are made of at most max_bytes.
Result<std::string> keepCopy(const std::string& path, std::size_t max_bytes);

/// The folder part of a path ("/a/b" for "/a/b/c.json").
std::string parentOf(const std::string& path);

}  // namespace klackerlo::files
