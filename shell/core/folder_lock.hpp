// One program per data folder: the program that holds the lock on the folder's lock file is
// the only one that reads or writes the stores there. The lock is the kernel's (flock), so
// it goes with the process however that ends, and a second login of the same user, with a
// session bus of its own or none, sees it all the same.
#pragma once

#include <string>

#include "result.hpp"

namespace klackerlo {

/// The lock on a data folder, held for the life of the object.
class FolderLock {
 public:
  /// What trying to take the lock found.
  enum class State {
    /// This process holds the lock now.
    Held,
    /// Another program holds it: this one must not touch the folder.
    Taken,
  };

  /// Tries to take the lock on lock_path at once, without waiting. The lock file is created
  /// for the owner only; its folder must exist. Fails when the file cannot be opened or
  /// locked at all (a read-only folder, a file system without locks).
  static Result<FolderLock> take(const std::string& lock_path);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether this process holds the lock.
  State state() const { return fd_ >= 0 ? State::Held : State::Taken; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace klackerlo
