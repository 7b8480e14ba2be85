#include "files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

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

}  // namespace

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

ReadOutcome readWhole(const std::string& path) {
  ReadOutcome outcome;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT)
      return outcome;
    outcome.kind = ReadOutcome::Kind::Failed;
    outcome.error = errnoText("cannot open", path, errno);
    return outcome;
  }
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
    outcome.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  outcome.kind = ReadOutcome::Kind::Read;
  return outcome;
}

Status makeDirectories(const std::string& dir) {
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
  if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    return fail(errnoText("cannot create folder", dir, errno));
  }
  return Ok{};
}

Status replaceAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void()>& before_commit) {
  const std::string dir = parentOf(path);
  Status made = makeDirectories(dir);
  if (!made)
    return made;

  // The temporary name is unique per process and attempt, and O_EXCL never reuses a file
  // that another running copy of the program is writing at the same moment.
  std::string temp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temp_counter);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

  // A file that already exists keeps its permission bits.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0)
    ::fchmod(fd.get(), old.st_mode & 07777);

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

  // Flushing the folder makes the rename itself durable.
  Fd dirfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirfd.get() >= 0)
    ::fsync(dirfd.get());
  return Ok{};
}

Result<std::string> keepCopy(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string target = path;
    target += ".beschaedigt";
    if (n > 1) {
      target += '-';
      target += std::to_string(n);
    }
    // A hard link keeps the bytes without reading them, so even a file the program may
    // not read is kept; where the file system has no links, the bytes are copied.
    if (::link(path.c_str(), target.c_str()) == 0)
      return target;
    if (errno == EEXIST)
      continue;
    if (errno == ENOENT)
      return std::string{};
    ReadOutcome original = readWhole(path);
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
