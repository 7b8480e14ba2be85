// The kill test: a writer process saves a child's store in a burst, over and over, and is
// killed with SIGKILL at a random moment; the next writer opens the same folder. After
// every kill the file must parse and hold exactly the state of the last save the writer
// reported or of the one it had begun, and no damaged copy may appear. At the end, the next
// start leaves no temporary file of a killed save.
//
//   store-kill-test <kills> [seed]        the test (50 in the tests, 1,000 in the long form)
//   store-kill-test --schreiber <folder>  one writer; prints each finished save's number
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "file_form.hpp"
#include "files.hpp"
#include "store_service.hpp"

namespace klackerlo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStore = "kind-test.json";
constexpr int kKeys = 12;

// The value of a key in generation n: long enough that a save takes a while.
std::string expectedValue(std::uint64_t n, int key) {
  const auto k = static_cast<std::uint64_t>(key);
  std::string text(1, '"');
  text.append(std::to_string(n)).append(1, ':').append(std::to_string(key)).append(1, ':');
  text.append(static_cast<std::size_t>(1500 + (n * 37 + k) % 900),
              static_cast<char>('a' + (n + k) % 26));
  text.push_back('"');
  return text;
}

std::string keyName(int key) {
  return "klackerlo:wert" + std::to_string(key) + ":v1";
}

[[noreturn]] void writer(const std::string& folder) {
  StoreService service(folder);
  auto handle = service.load(kStore, {});
  if (!handle) {
    std::fprintf(stderr, "writer: %s\n", handle.error().message.c_str());
    std::_Exit(2);
  }
  std::uint64_t n = 0;
  if (auto folge = service.get(*handle, "folge"); folge && *folge)
    n = std::stoull(**folge);
  for (;;) {
    ++n;
    for (int key = 0; key < kKeys; ++key) {
      if (!service.set(*handle, keyName(key), expectedValue(n, key)))
        std::_Exit(3);
    }
    if (!service.set(*handle, "folge", std::to_string(n)))
      std::_Exit(3);
    Status saved = service.save(*handle);
    if (!saved) {
      std::fprintf(stderr, "writer: %s\n", saved.error().message.c_str());
      std::_Exit(4);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(n));
    std::fflush(stdout);
  }
}

// The generation the file holds, or an error text when it is not exactly one generation.
Result<std::uint64_t> generationInFile(const std::string& path) {
  auto read = files::readWhole(path, kMaxStoreFileBytes);
  if (read.kind == files::ReadOutcome::Kind::Missing)
    return std::uint64_t{0};
  if (read.kind != files::ReadOutcome::Kind::Read)
    return fail(read.error);
  auto members = parseStoreFile(read.bytes);
  if (!members)
    return fail("torn file: " + members.error().message);
  auto folge = members->find("folge");
  if (folge == members->end())
    return fail("the file has no generation");
  const std::uint64_t n = std::stoull(folge->second);
  if (members->size() != static_cast<std::size_t>(kKeys) + 1)
    return fail("the file holds " + std::to_string(members->size()) + " members");
  for (int key = 0; key < kKeys; ++key) {
    auto it = members->find(keyName(key));
    if (it == members->end() || it->second != expectedValue(n, key))
      return fail("the file mixes generations at " + keyName(key));
  }
  return n;
}

int countTemporaries(const std::string& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
  return count;
}

int run(int kills, unsigned seed, const char* self) {
  char pattern[] = "/tmp/klackerlo-kill-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string folder = pattern;
  const std::string path = folder + "/" + kStore;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay_us(0, 40000);
  std::uint64_t before = 0;
  int mid_save = 0, finished_in_flight = 0, failures = 0;

  for (int round = 0; round < kills && failures == 0; ++round) {
    int out[2];
    if (::pipe(out) != 0)
      return 1;
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(self, self, "--schreiber", folder.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::close(out[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Every number the writer printed was a finished save.
    std::string reported;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
      reported.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    std::uint64_t last = before;
    if (auto line_end = reported.find_last_of('\n'); line_end != std::string::npos) {
      auto line_start = reported.find_last_of('\n', line_end - 1);
      line_start = line_start == std::string::npos ? 0 : line_start + 1;
      last = std::stoull(reported.substr(line_start, line_end - line_start));
    }
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "round %d: the writer ended on its own (status %d)\n", round, status);
      ++failures;
      break;
    }

    auto found = generationInFile(path);
    if (!found) {
      std::fprintf(stderr, "round %d: %s\n", round, found.error().message.c_str());
      ++failures;
    } else if (*found != last && *found != last + 1) {
      std::fprintf(stderr, "round %d: the file holds save %llu, the last finished was %llu\n",
                   round, static_cast<unsigned long long>(*found),
                   static_cast<unsigned long long>(last));
      ++failures;
    } else {
      finished_in_flight += *found == last + 1 ? 1 : 0;
      before = *found;
    }
    mid_save += countTemporaries(folder) > 0 ? 1 : 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().find(".beschaedigt") != std::string::npos) {
        std::fprintf(stderr, "round %d: a damaged copy appeared: %s\n", round,
                     entry.path().c_str());
        ++failures;
      }
    }
  }

  // The next start removes what killed saves left behind.
  StoreService last_run(folder);
  if (!last_run.prepareFolder() || !last_run.load(kStore, {})) {
    ++failures;
  } else if (int left = countTemporaries(folder); left != 0) {
    std::fprintf(stderr, "%d temporary files were left after opening\n", left);
    ++failures;
  }
  std::printf(
      "%d kills (seed %u): %d during a save, %d after a save had finished unreported, last "
      "save %llu, %d failures\n",
      kills, seed, mid_save, finished_in_flight, static_cast<unsigned long long>(before), failures);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace klackerlo

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--schreiber")
    klackerlo::writer(argv[2]);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <kills> [seed]\n", argv[0]);
    return 2;
  }
  const int kills = std::atoi(argv[1]);
  const unsigned seed = argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                  : std::random_device{}();
  return klackerlo::run(kills, seed, "/proc/self/exe");
}
