#include "files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace klackerlo::files {

namespace {

std::string errnoText(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::atomic<unsigned> temp_counter{0};

// Temporary files are named "<file>.tmp-<pid>-<n>".
constexpr const char* kTempInfix = ".tmp-";

}  // namespace

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

ReadOutcome readWhole(const std::string& path, std::size_t max_bytes) {
  ReadOutcome outcome;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  // O_NOFOLLOW: a link in the folder must not lead the program to read (and later set
  // aside) a file somewhere else.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) {
    // ENOTDIR: something that is no folder stands where the file's folder would be, so
    // the file does not exist.
    if (errno == ENOENT || errno == ENOTDIR)
      return outcome;
    struct stat link {};
    if (errno == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      outcome.kind = ReadOutcome::Kind::NotRegular;
      outcome.error = "cannot read " + path + ": it is a symbolic link";
      return outcome;
    }
    outcome.kind = ReadOutcome::Kind::Failed;
    outcome.error = errnoText("cannot open", path, errno);
    return outcome;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    outcome.kind = ReadOutcome::Kind::Failed;
    outcome.error = errnoText("cannot read", path, errno);
    return outcome;
  }
  if (!S_ISREG(st.st_mode)) {
    outcome.kind = ReadOutcome::Kind::NotRegular;
    outcome.error = "cannot read " + path + ": it is no regular file";
    return outcome;
  }
  auto tooLarge = [&] {
    outcome.kind = ReadOutcome::Kind::TooLarge;
    outcome.error =
        "cannot read " + path + ": it is larger than " + std::to_string(max_bytes) + " bytes";
    outcome.bytes.clear();
    return outcome;
  };
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes)
    return tooLarge();
  outcome.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      outcome.kind = ReadOutcome::Kind::Failed;
      outcome.error = errnoText("cannot read", path, errno);
      outcome.bytes.clear();
      return outcome;
    }
    if (n == 0)
      break;
    // The file may grow while it is read.
    if (outcome.bytes.size() + static_cast<std::size_t>(n) > max_bytes)
      return tooLarge();
    outcome.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  outcome.kind = ReadOutcome::Kind::Read;
  return outcome;
}

Result<int> removeStaleTemporaries(const std::string& dir) {
  DIR* raw = ::opendir(dir.c_str());
  if (raw == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR)
      return 0;
    return fail(errnoText("cannot list", dir, errno));
  }
  std::unique_ptr<DIR, int (*)(DIR*)> listing(raw, ::closedir);
  int removed = 0;
  errno = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string_view name = entry->d_name;
    // The name holds the writing process's id: "<file>.tmp-<pid>-<n>".
    const auto infix = name.rfind(kTempInfix);
    if (infix == std::string_view::npos || infix == 0)
      continue;
    std::string_view rest = name.substr(infix + std::string_view(kTempInfix).size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string_view::npos ||
        rest.find('-', dash + 1) != std::string_view::npos) {
      continue;
    }
    const long pid = std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid())
      continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
      errno = 0;
      continue;
    }
    const std::string stale = dir + "/" + std::string(name);
    if (::unlink(stale.c_str()) != 0 && errno != ENOENT)
      return fail(errnoText("cannot remove", stale, errno));
    ++removed;
    errno = 0;
  }
  if (errno != 0)
    return fail(errnoText("cannot list", dir, errno));
  return removed;
}

namespace {

// Takes group and other bits off a regular file, never following a link.
Status narrowToOwner(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) {
    // Links, vanished files and files this user may not open are left as they are.
    if (errno == ELOOP || errno == ENOENT || errno == EACCES || errno == ENXIO)
      return Ok{};
    return fail(errnoText("cannot open", path, errno));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    return fail(errnoText("cannot read", path, errno));
  if (!S_ISREG(st.st_mode) || (st.st_mode & 077) == 0 || st.st_uid != ::geteuid())
    return Ok{};
  if (::fchmod(fd.get(), st.st_mode & 0700) != 0)
    return fail(errnoText("cannot set the permissions of", path, errno));
  return Ok{};
}

}  // namespace

Status prepareDataFolder(const std::string& dir) {
  Status made = makeDirectories(dir, 0700);
  if (!made)
    return made;
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0)
    return fail(errnoText("cannot read", dir, errno));
  if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), st.st_mode & 0700) != 0)
    return fail(errnoText("cannot set the permissions of", dir, errno));

  DIR* raw = ::opendir(dir.c_str());
  if (raw == nullptr)
    return fail(errnoText("cannot list", dir, errno));
  std::unique_ptr<DIR, int (*)(DIR*)> listing(raw, ::closedir);
  errno = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) {
      errno = 0;
      continue;
    }
    Status narrowed = narrowToOwner(dir + "/" + entry->d_name);
    if (!narrowed)
      return narrowed;
    errno = 0;
  }
  if (errno != 0)
    return fail(errnoText("cannot list", dir, errno));
  auto removed = removeStaleTemporaries(dir);
  if (!removed)
    return removed.error();
  return Ok{};
}

Status makeDirectories(const std::string& dir, mode_t mode) {
  if (dir.empty())
    return Ok{};
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return Ok{};
    return fail(errnoText("cannot create folder", dir, ENOTDIR));
  }
  std::string parent = parentOf(dir);
  if (parent != dir) {
    Status made = makeDirectories(parent);
    if (!made)
      return made;
  }
  if (::mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) {
    return fail(errnoText("cannot create folder", dir, errno));
  }
  return Ok{};
}

Status replaceAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void()>& before_commit) {
  const std::string dir = parentOf(path);
  Status made = makeDirectories(dir, 0700);
  if (!made)
    return made;

  // The temporary name is unique per process and attempt, and O_EXCL never reuses a file
  // that another running copy of the program is writing at the same moment.
  std::string temp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temp = path + kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(++temp_counter);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (raw < 0 && errno != EEXIST)
      return fail(errnoText("cannot write", path, errno));
  }
  if (raw < 0)
    return fail(errnoText("cannot write", path, EEXIST));
  Fd fd(raw);

  auto abandon = [&](const std::string& what, int err) -> Status {
    ::unlink(temp.c_str());
    return fail(errnoText(what, path, err));
  };

  // A child's numbers are for their own account only, whatever the umask lets through and
  // whatever bits an older file had.
  if (::fchmod(fd.get(), 0600) != 0)
    return abandon("cannot set the permissions of", errno);

  if (!writeAll(fd.get(), bytes))
    return abandon("cannot write", errno);
  if (::fsync(fd.get()) != 0)
    return abandon("cannot flush", errno);
  if (::close(fd.release()) != 0)
    return abandon("cannot close", errno);
  if (before_commit)
    before_commit();
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return abandon("cannot replace", errno);

  // Flushing the folder makes the rename itself durable. Some file systems cannot flush a
  // folder (EINVAL); the new contents are in place there all the same.
  Fd dirfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirfd.get() < 0)
    return fail(errnoText("cannot flush the folder of", path, errno));
  if (::fsync(dirfd.get()) != 0 && errno != EINVAL)
    return fail(errnoText("cannot flush the folder of", path, errno));
  return Ok{};
}

Result<std::string> keepCopy(const std::string& path, std::size_t max_bytes) {
  for (int n = 1; n < 1000; ++n) {
    std::string target = path;
    target += ".beschaedigt";
    if (n > 1) {
      target += '-';
      target += std::to_string(n);
    }
    // A hard link keeps the bytes without reading them, so even a file the program may
    // not read is kept; where the file system has no links, the bytes are copied.
    if (::link(path.c_str(), target.c_str()) == 0) {
      Status narrowed = narrowToOwner(target);
      if (!narrowed)
        return narrowed.error();
      return target;
    }
    if (errno == EEXIST)
      continue;
    if (errno == ENOENT)
      return std::string{};
    ReadOutcome original = readWhole(path, max_bytes);
    if (original.kind != ReadOutcome::Kind::Read) {
      return fail("cannot keep a copy of " + path + ": " + original.error);
    }
    Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
      if (errno == EEXIST)
        continue;
      return fail(errnoText("cannot keep a copy of", path, errno));
    }
    if (!writeAll(fd.get(), original.bytes) || ::fsync(fd.get()) != 0) {
      int err = errno;
      ::unlink(target.c_str());
      return fail(errnoText("cannot keep a copy of", path, err));
    }
    return target;
  }
  return fail("cannot keep a copy of " + path + ": too many copies beside it");
}

}  // namespace klackerlo::files
