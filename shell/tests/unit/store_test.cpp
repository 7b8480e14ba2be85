/*
 * Exercises StoreService, the JSON file form and the atomic replacement against real files in a
 * temporary folder. A typical test plants a file, loads it to get a handle, changes the store in
 * memory through that handle, saves, and compares bytes, inode or mode on disk. A damaged or odd
 * file opens as an empty store and is moved aside by the first save, while one that cannot be read
 * is left in place and the save fails. A second StoreService on the same folder plays the next
 * run, since the first answers from memory.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "file_form.hpp"
#include "files.hpp"
#include "store_service.hpp"
#include "temp_dir.hpp"
#include "wire.hpp"

// AddressSanitizer reserves terabytes of address space, which a cap on it would refuse.
#if defined(__SANITIZE_ADDRESS__)
#define KLACKERLO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, where GCC defines a macro. The check is nested because a
// preprocessor without __has_feature could not parse the call in the same condition.
#define KLACKERLO_ASAN 1
#endif
#endif

namespace klackerlo {
namespace {

namespace fs = std::filesystem;
using testing::slurp;
using testing::spit;
using testing::TempDir;

// A JSON value of arrays nested depth levels deep around a number.
std::string nested(int depth) {
  // nested(2) gives [[1]], and nested(0) is the bare number.
  return std::string(static_cast<std::size_t>(depth), '[') + "1" +
         std::string(static_cast<std::size_t>(depth), ']');
}

// The id of a process that has ended.
pid_t endedProcess() {
  pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  // Until it is reaped, the child remains a zombie whose id still counts as existing, so the wait
  // has to come before the id is handed out.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// Uses lstat, so a symbolic link yields its own inode and not that of its target. The tests
// compare inodes to tell a renamed file, which keeps its number, from a newly written one. A path
// that cannot be examined gives 0.
ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A service whose data folder does not exist yet, as on a first start.
class StoreTest : public ::testing::Test {
 protected:
  std::string dataDir() const { return tmp_ / "data/de.klackerlo.Klackerlo"; }
  std::string file(const std::string& name) const { return dataDir() + "/" + name; }
  // Loads a store and returns its handle. A failed load marks the test as failed but lets it run
  // on with 0 as the handle.
  std::uint64_t open(const std::string& name, const ValueMap& defaults = {}) {
    auto handle = service_.load(name, defaults);
    EXPECT_TRUE(handle.ok()) << (handle.ok() ? "" : handle.error().message);
    return handle.ok() ? *handle : 0;
  }
  // The value is JSON text, so a string brings its own quotes. A failing ASSERT here ends only
  // this helper; the calling test continues.
  void put(std::uint64_t h, const std::string& key, const std::string& json) {
    ASSERT_TRUE(service_.set(h, key, json).ok());
  }

  // Has to stay declared before service_, whose initializer calls dataDir() and so reads tmp_.
  TempDir tmp_;
  StoreService service_{dataDir()};
};

TEST_F(StoreTest, MissingFileOpensEmptyAndOnlyTheFirstSaveCreatesIt) {
  auto h = open("klackerlo.json");
  EXPECT_FALSE(fs::exists(dataDir()));
  EXPECT_TRUE(service_.entries(h)->empty());
  // Nothing was set, yet the save writes: a missing file is reason enough, unlike an unchanged
  // store whose file exists.
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("klackerlo.json")), "{}");
}

TEST_F(StoreTest, WritesTheExactFileForm) {
  struct Case {
    ValueMap members;
    std::string file;
  };
  const Case cases[] = {
      {{}, "{}"},
      {{{"klackerlo:modus:v1", R"("lektion")"}}, "{\n  \"klackerlo:modus:v1\": \"lektion\"\n}"},
      {{{"a", R"("Grüße, Straße")"}, {"b", "12"}},
       "{\n  \"a\": \"Grüße, Straße\",\n  \"b\": 12\n}"},
      // Members inside a value keep their order.
      {{{"n", R"({"x":[1,{"y":null}],"e":{},"l":[]})"}},
       "{\n  \"n\": {\n    \"x\": [\n      1,\n      {\n        \"y\": null\n      }\n    ],\n"
       "    \"e\": {},\n    \"l\": []\n  }\n}"},
      {{{"s", R"("q\"b\\t\tn\nc\u0001")"}}, "{\n  \"s\": \"q\\\"b\\\\t\\tn\\nc\\u0001\"\n}"},
  };
  // Parsing the written text and formatting it again must give the same bytes, so a load and save
  // cycle does not alter a file that is already in this form.
  for (const Case& c : cases) {
    EXPECT_EQ(formatStoreFile(c.members), c.file);
    auto back = parseStoreFile(c.file);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(formatStoreFile(*back), c.file);
  }
}

TEST_F(StoreTest, SavedFileOfTwoMembersHasFourLines) {
  auto h = open("kind-1.json");
  // Set first but written second: members are sorted by key in the file, whatever the order of the
  // calls.
  put(h, "klackerlo:modus:v1", R"("lektion")");
  put(h, "klackerlo:lektion:v1", R"("l3")");
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("kind-1.json")),
            "{\n  \"klackerlo:lektion:v1\": \"l3\",\n  \"klackerlo:modus:v1\": \"lektion\"\n}");
}

TEST_F(StoreTest, OperationsChangeOnlyMemoryUntilSave) {
  fs::create_directories(dataDir());
  spit(file("s.json"), R"({"alt": "1", "bleibt": true})");
  auto h = open("s.json", {{"alt", R"("default")"}, {"neu", R"("default")"}});

  // The file's members win over the defaults.
  EXPECT_EQ(service_.get(h, "alt")->value(), R"("1")");
  EXPECT_EQ(service_.get(h, "neu")->value(), R"("default")");
  EXPECT_FALSE(service_.get(h, "fehlt")->has_value());

  // Removing an absent key is a success with the value false. The count stays at three: alt and
  // bleibt from the file, neu from the defaults.
  EXPECT_FALSE(*service_.remove(h, "fehlt"));
  EXPECT_EQ(service_.entries(h)->size(), 3u);
  EXPECT_TRUE(*service_.remove(h, "alt"));
  put(h, "x", "[1,2]");
  // Still the compact text planted above. A write would have replaced it with the indented form.
  EXPECT_EQ(slurp(file("s.json")), R"({"alt": "1", "bleibt": true})");

  ASSERT_TRUE(service_.clear(h).ok());
  EXPECT_TRUE(service_.entries(h)->empty());
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("s.json")), "{}");
}

TEST_F(StoreTest, OpeningTwiceSharesOneStoreAndIgnoresTheSecondOptions) {
  auto first = open("klackerlo.json");
  put(first, "k", R"("gesetzt")");
  // The second load returns the existing handle. Its defaults neither replace k nor add d, so a
  // page that loads again cannot undo changes that are not saved yet.
  auto second = open("klackerlo.json", {{"k", R"("default")"}, {"d", "1"}});
  EXPECT_EQ(first, second);
  EXPECT_EQ(service_.get(second, "k")->value(), R"("gesetzt")");
  EXPECT_FALSE(service_.get(second, "d")->has_value());
  EXPECT_NE(open("kind-a.json"), first);
}

TEST_F(StoreTest, UnknownHandlesAreErrors) {
  EXPECT_FALSE(service_.get(99, "k").ok());
  EXPECT_FALSE(service_.set(99, "k", "1").ok());
  EXPECT_FALSE(service_.remove(99, "k").ok());
  EXPECT_FALSE(service_.clear(99).ok());
  EXPECT_FALSE(service_.entries(99).ok());
  EXPECT_FALSE(service_.save(99).ok());
}

TEST_F(StoreTest, RefusesNamesThatAreNoPlainFileName) {
  // The explicit length keeps the NUL inside the name; built from the plain literal, the string
  // would end after "a" and be a valid name. Backslashes are refused like slashes.
  const std::string names[] = {"",       ".",          "..",           "a/b",
                               "/tmp/x", "../x.json",  "..\\x.json",   std::string("a\0b", 3),
                               "x/",     "kind/../..", "\\\\server\\x"};
  for (const std::string& name : names) {
    auto h = service_.load(name, {});
    EXPECT_FALSE(h.ok()) << "name: " << name;
  }
  // A refused name must not even bring the data folder into being.
  EXPECT_FALSE(fs::exists(dataDir()));
  // Dots are refused only when they make up the whole name; "..a" and "a..b" are ordinary file
  // names.
  for (const std::string name : {"klackerlo.json", "kind-1a2b.json", "..a", "a..b", "ä ß.json"}) {
    EXPECT_TRUE(service_.load(name, {}).ok()) << name;
  }
}

TEST_F(StoreTest, DamagedFilesOpenEmptyAndAreKeptBeforeTheFirstSave) {
  struct Case {
    std::string name;
    std::string bytes;
    // Whether the first save sets the old bytes aside under the added suffix. Empty and blank
    // files hold nothing to lose, so they get no copy.
    bool kept;
  };
  const Case cases[] = {
      {"array.json", "[1, 2]", true},
      {"text.json", "kein JSON {", true},
      {"string.json", "\"text\"", true},
      {"empty.json", "", false},
      {"blank.json", "  \n", false},
      // Deep enough to overflow the stack of a recursive reader or writer.
      {"deep.json", "{\"k\": " + nested(70000) + "}", true},
      {"just-too-deep.json", "{\"k\": " + nested(kMaxValueDepth + 1) + "}", true},
      // Bytes after the value, a NUL among them, are not dropped silently.
      {"nul.json", std::string("{\"k\": \"v\"}\0{\"weg\": 1}", 21), true},
      {"tail.json", "{\"k\": \"v\"} x", true},
  };
  fs::create_directories(dataDir());
  for (const Case& c : cases) {
    spit(file(c.name), c.bytes);
    auto h = open(c.name);
    EXPECT_TRUE(service_.entries(h)->empty()) << c.name;
    // No member was changed, but an explicit save still replaces a damaged file. saveAll, in
    // contrast, leaves such a store alone until it changes.
    ASSERT_TRUE(service_.save(h).ok()) << c.name;
    EXPECT_EQ(slurp(file(c.name)), "{}") << c.name;
    EXPECT_EQ(fs::exists(file(c.name + ".beschaedigt")), c.kept) << c.name;
    if (c.kept) {
      EXPECT_EQ(slurp(file(c.name + ".beschaedigt")), c.bytes) << c.name;
    }
  }

  // Only the first save keeps a copy; an older copy is never overwritten.
  spit(file("zwei.json"), "[\"alt\"]");
  // With the plain suffix already in use, the copy has to move on to "-2". The second save below
  // finds a sound file, so no "-3" may appear.
  spit(file("zwei.json.beschaedigt"), "noch älter");
  auto h = open("zwei.json");
  ASSERT_TRUE(service_.save(h).ok());
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("zwei.json.beschaedigt")), "noch älter");
  EXPECT_EQ(slurp(file("zwei.json.beschaedigt-2")), "[\"alt\"]");
  EXPECT_FALSE(fs::exists(file("zwei.json.beschaedigt-3")));
}

TEST_F(StoreTest, ValuesNestedUpToTheLimitAreKept) {
  fs::create_directories(dataDir());
  // The limit counts the levels of the member's value; the braces of the file itself come on top.
  // The layout keeps the arrays on one line, which the reader accepts.
  const std::string bytes = "{\n  \"k\": " + nested(kMaxValueDepth) + "\n}";
  spit(file("tief.json"), bytes);
  auto h = open("tief.json");
  EXPECT_EQ(service_.get(h, "k")->value(), nested(kMaxValueDepth));
  EXPECT_EQ(jsonShape(nested(kMaxValueDepth), kMaxValueDepth), JsonShape::Fine);
  // Too deep and invalid are separate answers: this text is well-formed JSON and only passes the
  // limit by one level, while two values in a row are no JSON text at all.
  EXPECT_EQ(jsonShape(nested(kMaxValueDepth + 1), kMaxValueDepth), JsonShape::TooDeep);
  EXPECT_EQ(jsonShape("[1] [2]", kMaxValueDepth), JsonShape::Invalid);
}

TEST_F(StoreTest, ValuesTheJsonLibraryCannotHoldAreKeptAsWritten) {
  fs::create_directories(dataDir());
  // 1e309 is beyond the range of a double, -2.5E-400 would become zero, and the 30 digits would be
  // rounded. A lone surrogate has no UTF-8 form. Each of them must survive as text instead of
  // making the file count as damaged.
  spit(file("grenzen.json"),
       R"({"gross": 1e309, "klein": -2.5E-400, "lang": 123456789012345678901234567890,)"
       R"( "allein": "a\ud800b", "paar": "\ud83d\ude00", "schraeg": "\/\u00fc\u0001",)"
       R"( "\udc00": "schluessel", "tief": [1e999, {"s": "\uDBFF"}]})");
  auto h = open("grenzen.json");
  const std::pair<std::string, std::string> expected[] = {
      {"gross", "1e309"},
      {"klein", "-2.5E-400"},
      {"lang", "123456789012345678901234567890"},
      {"allein", R"("a\ud800b")"},
      {"paar", "\"\xF0\x9F\x98\x80\""},
      {"schraeg", "\"/\xC3\xBC\\u0001\""},
      {"tief", R"([1e999,{"s":"\udbff"}])"},
  };
  for (const auto& [key, value] : expected) {
    auto got = service_.get(h, key);
    ASSERT_TRUE(got.ok() && got->has_value()) << key;
    EXPECT_EQ(**got, value) << key;
  }
  // The key with a lone surrogate goes back to the page and into the file as its escape.
  const std::string listed = wire::encodeEntries(*service_.entries(h));
  EXPECT_NE(listed.find(R"(["\udc00","schluessel"])"), std::string::npos) << listed;
  put(h, "neu", "1");
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_FALSE(fs::exists(file("grenzen.json.beschaedigt")));
  EXPECT_EQ(slurp(file("grenzen.json")),
            "{\n  \"allein\": \"a\\ud800b\",\n  \"gross\": 1e309,\n  \"klein\": -2.5E-400,\n"
            "  \"lang\": 123456789012345678901234567890,\n  \"neu\": 1,\n"
            "  \"paar\": \"\xF0\x9F\x98\x80\",\n  \"schraeg\": \"/\xC3\xBC\\u0001\",\n"
            "  \"tief\": [\n    1e999,\n    {\n      \"s\": \"\\udbff\"\n    }\n  ],\n"
            "  \"\\udc00\": \"schluessel\"\n}");
}

// A value nested depth levels deep whose innermost array holds width zeros.
std::string deepAndWide(int depth, std::size_t width) {
  // deepAndWide(2, 3) gives {"k": [[0,0,0]]}. The depth counts arrays only, and it must be at
  // least 1 because depth - 1 becomes a length.
  std::string text = "{\"k\": " + std::string(static_cast<std::size_t>(depth - 1), '[') + "[";
  for (std::size_t i = 0; i < width; ++i)
    text += i == 0 ? "0" : ",0";
  return text + std::string(static_cast<std::size_t>(depth), ']') + "}";
}

TEST_F(StoreTest, FilesWhoseWrittenFormWouldPassTheLimitAreSetAsideInLittleMemory) {
  struct Case {
    std::string name;
    std::string bytes;
    bool loads;
  };
  // Written out, a zero in the first file takes about 1 KB, so a million of them need about 1 GB.
  // In the second, a line is a break, four spaces, the zero and a comma: 7 bytes times 4.5 million
  // is about 31 MB. The third has the same depth but only a thousand zeros, roughly 1 MB, and
  // fits.
  const Case cases[] = {
      // 2 MB: a million zeros 511 levels deep, each on a line of a thousand spaces when written.
      {"tief-breit.json", deepAndWide(kMaxValueDepth - 1, 1000000), false},
      // A compact file of 9 MB that every line break and indent would take past 16 MB.
      {"kompakt.json", deepAndWide(1, 4500000), false},
      {"passt.json", deepAndWide(kMaxValueDepth - 1, 1000), true},
  };
  fs::create_directories(dataDir());
  for (const Case& c : cases) {
    spit(file(c.name), c.bytes);
    // Opened in a child of its own, so its peak memory can be measured (and, where no
    // sanitizer reserves address space, capped).
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
#if !defined(KLACKERLO_ASAN)
      // Caps the address space at 1 GiB, so building the whole written form in memory fails
      // instead of straining the machine.
      const rlimit cap{1u << 30, 1u << 30};
      if (::setrlimit(RLIMIT_AS, &cap) != 0)
        ::_exit(4);
#endif
      StoreService service(dataDir());
      auto h = service.load(c.name, {});
      // The two sides are equal exactly when the outcome is wrong: empty although the file should
      // load, or filled although it should not. The exit codes tell the steps apart: 4 for the
      // cap, 2 for loading, 3 for changing or saving.
      if (!h || service.entries(*h)->empty() == c.loads)
        ::_exit(2);
      if (!service.set(*h, "neu", "1") || !service.save(*h))
        ::_exit(3);
      ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so the peak of an earlier case cannot blur the
    // figure.
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.name;
    // Linux gives ru_maxrss in kilobytes, so the bound is 200 MB.
    EXPECT_LT(usage.ru_maxrss, 200 * 1024) << c.name << ": peak in KB";
    EXPECT_EQ(fs::exists(file(c.name + ".beschaedigt")), !c.loads) << c.name;
    auto saved = parseStoreFile(slurp(file(c.name)));
    ASSERT_TRUE(saved.ok()) << c.name;
    // A loaded file ends up with k and neu; one that was set aside leaves only neu.
    EXPECT_EQ(saved->size(), c.loads ? 2u : 1u) << c.name;
  }
}

TEST_F(StoreTest, FifosDevicesAndHugeFilesAreSetAsideWithoutBeingRead) {
  fs::create_directories(dataDir());
  // A FIFO would block a reader until a writer comes; /dev/zero never ends.
  ASSERT_EQ(::mkfifo(file("fifo.json").c_str(), 0600), 0);
  // A link to the device, which makes an endless file without the rights that creating a device
  // node needs.
  fs::create_symlink("/dev/zero", file("null.json"));
  fs::create_directory(file("ordner.json"));
  { std::ofstream big(file("gross.json")); }
  // Sparse: larger than the limit without taking the room.
  ASSERT_EQ(::truncate(file("gross.json").c_str(), kMaxStoreFileBytes + 1), 0);

  for (const std::string name : {"fifo.json", "null.json", "gross.json"}) {
    const ino_t before = inodeOf(file(name));
    auto h = open(name);
    EXPECT_TRUE(service_.entries(h)->empty()) << name;
    put(h, "k", R"("v")");
    ASSERT_TRUE(service_.save(h).ok()) << name;
    // symlink_status looks at the name itself, so a link left in place would not pass for a
    // regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file(name)))) << name;
    EXPECT_EQ(slurp(file(name)), "{\n  \"k\": \"v\"\n}") << name;
    // The same inode under the new name means the entry was renamed. Copying would have meant
    // reading it, which never ends for the device.
    EXPECT_EQ(inodeOf(file(name + ".beschaedigt")), before) << name;
  }
  // A folder cannot be replaced: the store works from memory and says so when saving.
  auto h = open("ordner.json");
  put(h, "k", R"("v")");
  EXPECT_FALSE(service_.save(h).ok());
  EXPECT_EQ(service_.get(h, "k")->value(), R"("v")");
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeverReplacedInThisRun) {
  // Run as a user without the permission to read the file (root may read anything).
  fs::create_directories(dataDir());
  spit(file("gesperrt.json"), R"({"fortschritt": "viel"})");
  fs::permissions(file("gesperrt.json"), fs::perms::none);
  const ino_t before = inodeOf(file("gesperrt.json"));
  // Runs in this process or in a child, so it reports through a number: 0 when all is well, 2 when
  // the store did not open empty or refused the change, 3 when the save was not refused with the
  // expected message, 4 when saveAll did not report exactly one failure.
  const auto check = [&] {
    StoreService service(dataDir());
    auto h = service.load("gesperrt.json", {});
    if (!h || !service.entries(*h)->empty() || !service.set(*h, "k", R"("v")"))
      return 2;
    Status saved = service.save(*h);
    if (saved || saved.error().message.find("not replaced") == std::string::npos)
      return 3;
    return service.saveAll().size() == 1 ? 0 : 4;
  };
  if (::geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    // Owning the folders, the child has the right to rename and replace files in them. So it is
    // the store's own refusal that keeps the file, not a lack of permission.
    for (const std::string& dir : {tmp_.path(), tmp_ / "data", dataDir()})
      ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(file("gesperrt.json").c_str(), kNobody, kNobody), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // The group has to change first; once the user id is given up, the process may no longer
      // change its group.
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(5);
      ::_exit(check());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  } else {
    EXPECT_EQ(check(), 0);
  }
  // The parent checks the disk: the same inode is still in place and no copy was set aside.
  EXPECT_EQ(inodeOf(file("gesperrt.json")), before);
  EXPECT_FALSE(fs::exists(fs::symlink_status(file("gesperrt.json.beschaedigt"))));
}

TEST_F(StoreTest, SymbolicLinksAreSetAsideWithoutBeingFollowed) {
  fs::create_directories(dataDir());
  // The target is a valid store, so following the link would show up as the member fremd in the
  // opened store.
  spit(tmp_ / "anderswo.json", R"({"fremd": "1"})");
  fs::create_symlink(tmp_ / "anderswo.json", file("verweis.json"));
  // A link to itself cannot be opened at all.
  fs::create_symlink("schleife.json", file("schleife.json"));
  for (const std::string name : {"verweis.json", "schleife.json"}) {
    const ino_t link = inodeOf(file(name));
    auto h = open(name);
    EXPECT_TRUE(service_.entries(h)->empty()) << name;
    put(h, "k", R"("v")");
    ASSERT_TRUE(service_.save(h).ok()) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file(name)))) << name;
    EXPECT_EQ(inodeOf(file(name + ".beschaedigt")), link) << name;
    EXPECT_TRUE(fs::is_symlink(file(name + ".beschaedigt"))) << name;
  }
  EXPECT_EQ(slurp(tmp_ / "anderswo.json"), R"({"fremd": "1"})");
}

TEST_F(StoreTest, PreparingTheFolderRemovesTheTemporaryFilesOfKilledSaves) {
  fs::create_directories(dataDir());
  // A temporary name ends in ".tmp-", the id of the writing process and a further number. Only
  // files in exactly this form whose process has ended may go, which is why the process must
  // really be gone.
  const std::string dead = std::to_string(endedProcess());
  const std::string stale = file("kind-1.json.tmp-" + dead + "-4");
  // The file of a store that this run never opens.
  const std::string other = file("kind-2.json.tmp-" + dead + "-1");
  const std::string running = file("kind-1.json.tmp-1-2");  // pid 1 always runs
  const std::string not_ours = file("kind-1.json.tmp-notiz");
  // One number too many: the name does not fit the form, so the file stays although its process is
  // dead.
  const std::string odd = file("kind-1.json.tmp-" + dead + "-4-5");
  for (const std::string& path : {stale, other, running, not_ours, odd})
    spit(path, "{\"halb");
  ASSERT_TRUE(service_.prepareFolder().ok());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(other));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(not_ours));
  EXPECT_TRUE(fs::exists(odd));
}

TEST_F(StoreTest, SavesWriteOnlyStoresThatChanged) {
  fs::create_directories(dataDir());
  spit(file("gleich.json"), "{\n  \"k\": \"v\"\n}");
  spit(file("kaputt.json"), "[kaputt");
  spit(file("anders.json"), "{\n  \"k\": \"v\"\n}");
  auto gleich = open("gleich.json");
  // Opened but never changed, so saveAll has to leave the damaged file as it is, without setting a
  // copy aside.
  open("kaputt.json");
  auto anders = open("anders.json");
  put(gleich, "k", R"("v")");  // the same value is no change
  put(anders, "k", R"("neu")");
  const ino_t gleich_before = inodeOf(file("gleich.json"));
  const ino_t anders_before = inodeOf(file("anders.json"));

  // saveAll returns the failures, so an empty result means that no save went wrong, not that
  // nothing was written.
  EXPECT_TRUE(service_.saveAll().empty());
  EXPECT_EQ(inodeOf(file("gleich.json")), gleich_before);
  // Nor does the page's save of a store it did not change write the file.
  ASSERT_TRUE(service_.save(gleich).ok());
  EXPECT_EQ(inodeOf(file("gleich.json")), gleich_before);
  EXPECT_EQ(slurp(file("kaputt.json")), "[kaputt");
  EXPECT_FALSE(fs::exists(file("kaputt.json.beschaedigt")));
  // A save writes a new file and renames it over the old one. Both exist until the rename, so they
  // cannot share an inode number and a difference proves the write.
  EXPECT_NE(inodeOf(file("anders.json")), anders_before);
  EXPECT_EQ(slurp(file("anders.json")), "{\n  \"k\": \"neu\"\n}");

  // Saved once, a store is not written again until it changes.
  const ino_t saved = inodeOf(file("anders.json"));
  EXPECT_TRUE(service_.saveAll().empty());
  EXPECT_EQ(inodeOf(file("anders.json")), saved);
  ASSERT_TRUE(service_.remove(anders, "k").ok());
  EXPECT_TRUE(service_.saveAll().empty());
  EXPECT_EQ(slurp(file("anders.json")), "{}");
}

// Returns the permission bits together with setuid, setgid and sticky. A path that cannot be
// examined gives 07777, which matches none of the modes expected below.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

TEST_F(StoreTest, TheDataIsForItsOwnerOnly) {
  // Even with a umask that would let everyone read.
  const mode_t umask_before = ::umask(0);
  // A first start: the folder is made for the owner only, its parents as usual.
  ASSERT_TRUE(service_.prepareFolder().ok());
  EXPECT_EQ(modeOf(dataDir()), 0700u);
  // With the umask at 0, the parent shows the full default mode. The 0700 of the data folder
  // therefore comes from the service, not from the umask.
  EXPECT_EQ(modeOf(tmp_ / "data"), 0777u);
  auto h = open("kind-1.json");
  put(h, "k", "1");
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(modeOf(file("kind-1.json")), 0600u);

  // A folder and files from before are narrowed at start, and saves and kept copies of
  // files that were open to others are not.
  ASSERT_EQ(::chmod(dataDir().c_str(), 0755), 0);
  spit(file("klackerlo.json"), "{}");
  // All three special bits plus 0755. Narrowing drops them and the rights of group and others but
  // keeps the owner's bits, so 07755 becomes 0700 and not 0600.
  ASSERT_EQ(::chmod(file("klackerlo.json").c_str(), 06755 | S_ISVTX), 0);
  spit(file("kind-2.json"), "[kaputt");
  ASSERT_EQ(::chmod(file("kind-2.json").c_str(), 0644), 0);
  StoreService next_run(dataDir());
  ASSERT_TRUE(next_run.prepareFolder().ok());
  EXPECT_EQ(modeOf(dataDir()), 0700u);
  EXPECT_EQ(modeOf(file("klackerlo.json")), 0700u);
  EXPECT_EQ(modeOf(file("kind-2.json")), 0600u);
  // Opened up again after the narrowing at start, so the modes below have to come from the save
  // itself and from setting the damaged file aside.
  ASSERT_EQ(::chmod(file("kind-2.json").c_str(), 0644), 0);
  for (const std::string name : {"klackerlo.json", "kind-2.json"}) {
    auto again = next_run.load(name, {});
    ASSERT_TRUE(again.ok()) << name;
    ASSERT_TRUE(next_run.set(*again, "k", "2").ok()) << name;
    ASSERT_TRUE(next_run.save(*again).ok()) << name;
    // The new file does not take over the old mode: klackerlo.json goes from 0700 to 0600.
    EXPECT_EQ(modeOf(file(name)), 0600u) << name;
  }
  EXPECT_EQ(modeOf(file("kind-2.json.beschaedigt")), 0600u);

  // A folder that is gone by the time of a save is made for the owner only again.
  fs::remove_all(dataDir());
  // A new value, so that the save has something to write.
  put(h, "k", "3");
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(modeOf(dataDir()), 0700u);
  ::umask(umask_before);
}

TEST_F(StoreTest, NoChangeMayMakeAStoreLargerThanTheLimit) {
  auto h = open("gross.json");
  // Two halves already fill the limit, so the quotes, keys and indents around them push the second
  // member over it.
  const std::string half(kMaxStoreFileBytes / 2, 'x');
  put(h, "a", "\"" + half + "\"");
  Status refused = service_.set(h, "b", "\"" + half + "\"");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().message.find("16 MB"), std::string::npos);
  EXPECT_FALSE(service_.get(h, "b")->has_value());
  // Replacing a member counts its old size out.
  put(h, "a", "\"" + half + half.substr(100) + "\"");
  // The value just set is 100 bytes short of two halves, which leaves room for its key and
  // punctuation. With the old value still counted, it would have come to about three halves and
  // been refused.
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_LE(fs::file_size(file("gross.json")), kMaxStoreFileBytes);
  StoreService next_run(dataDir());
  auto again = next_run.load("gross.json", {});
  ASSERT_TRUE(again.ok());
  // Two halves less the 100 bytes cut off, plus the two quotes of the JSON text.
  EXPECT_EQ(next_run.get(*again, "a")->value().size(), 2 * half.size() - 100 + 2);
}

TEST_F(StoreTest, FailedSaveKeepsMemoryAndALaterSaveSucceeds) {
  // A file where the data folder should be makes creating the folder fail, for root too.
  fs::create_directories(tmp_ / "data");
  spit(dataDir(), "im Weg");
  // Loading works although the folder's place is taken by a file: the store simply opens empty,
  // and the trouble shows only when saving.
  auto h = open("kind-1.json");
  put(h, "k", R"("wert")");
  Status failed = service_.save(h);
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.error().message.find(dataDir()), std::string::npos);
  // The failed save leaves the store marked as changed, so saveAll tries it again and reports the
  // same single failure.
  EXPECT_EQ(service_.saveAll().size(), 1u);
  EXPECT_EQ(service_.get(h, "k")->value(), R"("wert")");

  fs::remove(dataDir());
  // Succeeds without another set, because the change was still pending in memory.
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("kind-1.json")), "{\n  \"k\": \"wert\"\n}");
}

TEST_F(StoreTest, SaveInterruptedBeforeTheRenameLeavesTheOldFile) {
  auto h = open("kind-1.json");
  put(h, "k", R"("alt")");
  ASSERT_TRUE(service_.save(h).ok());
  const std::string old_bytes = slurp(file("kind-1.json"));

  // The child process dies after writing the new contents but before putting them in
  // place, as in a crash or power cut mid-save.
  pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    (void)files::replaceAtomically(file("kind-1.json"), "{\n  \"k\": \"neu\"", [] { ::_exit(7); });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 7 proves that the callback ran at its point before the rename; 0 would mean that the
  // replacement returned and the test had shown nothing.
  ASSERT_EQ(WEXITSTATUS(status), 7);

  EXPECT_EQ(slurp(file("kind-1.json")), old_bytes);
  // A fresh service has to read the file, whereas service_ would answer from memory.
  StoreService next_run(dataDir());
  auto again = next_run.load("kind-1.json", {});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(next_run.get(*again, "k")->value(), R"("alt")");
}

TEST_F(StoreTest, ConcurrentCommandsLeaveEveryStoreConsistent) {
  auto h = open("klackerlo.json");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        std::string key = std::to_string(t) + "-" + std::to_string(i);
        EXPECT_TRUE(service_.set(h, key, std::to_string(i)).ok());
        if (i % 10 == 0) {
          EXPECT_TRUE(service_.save(h).ok());
        }
        // Loading an open store in the middle of the changes must not reset it to what is on disk.
        EXPECT_TRUE(service_.load("klackerlo.json", {}).ok());
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  // Writes the members set after the last of the saves inside the threads, which happen at i = 0,
  // 10, 20, 30 and 40.
  EXPECT_TRUE(service_.saveAll().empty());
  auto saved = parseStoreFile(slurp(file("klackerlo.json")));
  ASSERT_TRUE(saved.ok());
  // Four threads with 50 keys each; the thread number in the key keeps them distinct, so a lost
  // update would lower the count.
  EXPECT_EQ(saved->size(), 200u);
  // Neither a temporary file nor a copy set aside may remain, so overlapping saves did not mistake
  // each other's file for a damaged one.
  for (const auto& entry : fs::directory_iterator(dataDir())) {
    EXPECT_EQ(entry.path().filename(), "klackerlo.json") << "left behind: " << entry.path();
  }
}

}  // namespace
}  // namespace klackerlo
