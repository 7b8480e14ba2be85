#include "folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_dir.hpp"

namespace klackerlo {
namespace {

using testing::TempDir;

FolderLock::State tryLock(const std::string& path) {
  auto lock = FolderLock::take(path);
  EXPECT_TRUE(lock.ok()) << (lock.ok() ? "" : lock.error().message);
  return lock.ok() ? lock->state() : FolderLock::State::Taken;
}

TEST(FolderLock, OneHolderAtATimeUntilItLetsGoOrDies) {
  TempDir tmp;
  const std::string path = tmp / "klackerlo.sperre";
  {
    auto first = FolderLock::take(path);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    EXPECT_EQ(tryLock(path), FolderLock::State::Taken);
    // A moved lock is still held.
    FolderLock moved = std::move(first).value();
    EXPECT_EQ(tryLock(path), FolderLock::State::Taken);
  }
  EXPECT_EQ(tryLock(path), FolderLock::State::Held);

  // A holder killed without a chance to clean up lets go all the same.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  ASSERT_NE(holder, -1);
  if (holder == 0) {
    auto lock = FolderLock::take(path);
    const char state = lock && lock->state() == FolderLock::State::Held ? 'h' : 'x';
    if (::write(ready[1], &state, 1) != 1)
      ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'h');
  EXPECT_EQ(tryLock(path), FolderLock::State::Taken);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(tryLock(path), FolderLock::State::Held);
}

TEST(FolderLock, ProgramsStartedByTheHolderDoNotKeepIt) {
  // The web engine's helper processes outlive the program for a moment; they must not
  // hold the folder after it.
  TempDir tmp;
  const std::string path = tmp / "klackerlo.sperre";
  pid_t helper = -1;
  {
    auto lock = FolderLock::take(path);
    ASSERT_TRUE(lock.ok());
    helper = ::fork();
    ASSERT_NE(helper, -1);
    if (helper == 0) {
      ::execl("/bin/sleep", "sleep", "10", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Long enough for the exec to have happened.
    ::usleep(200000);
  }
  EXPECT_EQ(tryLock(path), FolderLock::State::Held);
  ::kill(helper, SIGKILL);
  ::waitpid(helper, nullptr, 0);
}

TEST(FolderLock, FailsWhereNoLockFileCanBeMade) {
  EXPECT_FALSE(FolderLock::take("/dev/null/klackerlo.sperre").ok());
  TempDir tmp;
  // A link in its place is not followed.
  ASSERT_EQ(::symlink("/tmp/anderswo", (tmp / "klackerlo.sperre").c_str()), 0);
  EXPECT_FALSE(FolderLock::take(tmp / "klackerlo.sperre").ok());
}

}  // namespace
}  // namespace klackerlo
