#include "folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace klackerlo {

Result<FolderLock> FolderLock::take(const std::string& lock_path) {
  // O_CLOEXEC: the engine's helper processes must not inherit the lock and keep it after
  // the program has ended. O_NOFOLLOW: a link in its place is no lock of this folder.
  const int fd =
      ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (fd < 0)
    return fail("cannot open the lock " + lock_path + ": " + std::strerror(errno));
  FolderLock lock(fd);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR)
      continue;
    if (errno == EWOULDBLOCK)
      return FolderLock(-1);
    return fail("cannot lock " + lock_path + ": " + std::strerror(errno));
  }
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing the last descriptor of the file lets the lock go.
  if (fd_ >= 0)
    ::close(fd_);
}

}  // namespace klackerlo
