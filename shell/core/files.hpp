// Plain POSIX file operations of the store: reading a file whole, creating folders, and
// replacing a file so that a crash leaves either the old or the new contents.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace klackerlo::files {

/// What reading a file found.
struct ReadOutcome {
  enum class Kind { Missing, Read, Failed };
  Kind kind = Kind::Missing;
  std::string bytes;
  std::string error;
};

/// Reads a whole file; a missing file is not an error but its own outcome.
ReadOutcome readWhole(const std::string& path);

/// Creates a folder and its missing parents (mode 0777 before the umask).
Status makeDirectories(const std::string& dir);

/// Replaces the file at path with bytes: writes a temporary file in the same folder,
/// flushes it, renames it over the old one and flushes the folder. A failure leaves the
/// old file untouched. before_commit, when given, runs just before the rename.
Status replaceAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void()>& before_commit = {});

/// Keeps the file at path under a new name beside it (path + ".beschaedigt", or with
/// "-2", "-3", ... when taken) and answers that name, or an empty name when there is no
/// file any more. The original stays in place.
Result<std::string> keepCopy(const std::string& path);

/// The folder part of a path ("/a/b" for "/a/b/c.json").
std::string parentOf(const std::string& path);

}  // namespace klackerlo::files
