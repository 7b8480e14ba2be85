#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "file_form.hpp"
#include "files.hpp"
#include "store_service.hpp"
#include "temp_dir.hpp"

namespace klackerlo {
namespace {

namespace fs = std::filesystem;
using testing::slurp;
using testing::spit;
using testing::TempDir;

// A service whose data folder does not exist yet, as on a first start.
class StoreTest : public ::testing::Test {
 protected:
  std::string dataDir() const { return tmp_ / "data/de.klackerlo.Klackerlo"; }
  std::string file(const std::string& name) const { return dataDir() + "/" + name; }
  std::uint64_t open(const std::string& name, const ValueMap& defaults = {}) {
    auto handle = service_.load(name, defaults);
    EXPECT_TRUE(handle.ok()) << (handle.ok() ? "" : handle.error().message);
    return handle.ok() ? *handle : 0;
  }
  void put(std::uint64_t h, const std::string& key, const std::string& json) {
    ASSERT_TRUE(service_.set(h, key, json).ok());
  }

  TempDir tmp_;
  StoreService service_{dataDir()};
};

TEST_F(StoreTest, MissingFileOpensEmptyAndOnlyTheFirstSaveCreatesIt) {
  auto h = open("klackerlo.json");
  EXPECT_FALSE(fs::exists(dataDir()));
  EXPECT_TRUE(service_.entries(h)->empty());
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
      {{{"n", R"({"x":[1,{"y":null}],"e":{},"l":[]})"}},
       "{\n  \"n\": {\n    \"e\": {},\n    \"l\": [],\n    \"x\": [\n      1,\n      {\n"
       "        \"y\": null\n      }\n    ]\n  }\n}"},
      {{{"s", R"("q\"b\\t\tn\nc\u0001")"}}, "{\n  \"s\": \"q\\\"b\\\\t\\tn\\nc\\u0001\"\n}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatStoreFile(c.members), c.file);
    auto back = parseStoreFile(c.file);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(formatStoreFile(*back), c.file);
  }
}

TEST_F(StoreTest, SavedFileOfTwoMembersHasFourLines) {
  auto h = open("kind-1.json");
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

  EXPECT_FALSE(*service_.remove(h, "fehlt"));
  EXPECT_EQ(service_.entries(h)->size(), 3u);
  EXPECT_TRUE(*service_.remove(h, "alt"));
  put(h, "x", "[1,2]");
  EXPECT_EQ(slurp(file("s.json")), R"({"alt": "1", "bleibt": true})");

  ASSERT_TRUE(service_.clear(h).ok());
  EXPECT_TRUE(service_.entries(h)->empty());
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("s.json")), "{}");
}

TEST_F(StoreTest, OpeningTwiceSharesOneStoreAndIgnoresTheSecondOptions) {
  auto first = open("klackerlo.json");
  put(first, "k", R"("gesetzt")");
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
  const std::string names[] = {"",       ".",          "..",           "a/b",
                               "/tmp/x", "../x.json",  "..\\x.json",   std::string("a\0b", 3),
                               "x/",     "kind/../..", "\\\\server\\x"};
  for (const std::string& name : names) {
    auto h = service_.load(name, {});
    EXPECT_FALSE(h.ok()) << "name: " << name;
  }
  EXPECT_FALSE(fs::exists(dataDir()));
  for (const std::string name : {"klackerlo.json", "kind-1a2b.json", "..a", "a..b", "ä ß.json"}) {
    EXPECT_TRUE(service_.load(name, {}).ok()) << name;
  }
}

TEST_F(StoreTest, DamagedFilesOpenEmptyAndAreKeptBeforeTheFirstSave) {
  struct Case {
    std::string name;
    std::string bytes;
    bool kept;
  };
  const Case cases[] = {
      {"array.json", "[1, 2]", true},    {"text.json", "kein JSON {", true},
      {"string.json", "\"text\"", true}, {"empty.json", "", false},
      {"blank.json", "  \n", false},
  };
  fs::create_directories(dataDir());
  for (const Case& c : cases) {
    spit(file(c.name), c.bytes);
    auto h = open(c.name);
    EXPECT_TRUE(service_.entries(h)->empty()) << c.name;
    ASSERT_TRUE(service_.save(h).ok()) << c.name;
    EXPECT_EQ(slurp(file(c.name)), "{}") << c.name;
    EXPECT_EQ(fs::exists(file(c.name + ".beschaedigt")), c.kept) << c.name;
    if (c.kept) {
      EXPECT_EQ(slurp(file(c.name + ".beschaedigt")), c.bytes) << c.name;
    }
  }

  // Only the first save keeps a copy; an older copy is never overwritten.
  spit(file("zwei.json"), "[\"alt\"]");
  spit(file("zwei.json.beschaedigt"), "noch älter");
  auto h = open("zwei.json");
  ASSERT_TRUE(service_.save(h).ok());
  ASSERT_TRUE(service_.save(h).ok());
  EXPECT_EQ(slurp(file("zwei.json.beschaedigt")), "noch älter");
  EXPECT_EQ(slurp(file("zwei.json.beschaedigt-2")), "[\"alt\"]");
  EXPECT_FALSE(fs::exists(file("zwei.json.beschaedigt-3")));
}

TEST_F(StoreTest, FailedSaveKeepsMemoryAndALaterSaveSucceeds) {
  // A file where the data folder should be makes creating the folder fail, for root too.
  fs::create_directories(tmp_ / "data");
  spit(dataDir(), "im Weg");
  auto h = open("kind-1.json");
  put(h, "k", R"("wert")");
  Status failed = service_.save(h);
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.error().message.find(dataDir()), std::string::npos);
  EXPECT_EQ(service_.saveAll().size(), 1u);
  EXPECT_EQ(service_.get(h, "k")->value(), R"("wert")");

  fs::remove(dataDir());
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
  ASSERT_EQ(WEXITSTATUS(status), 7);

  EXPECT_EQ(slurp(file("kind-1.json")), old_bytes);
  StoreService next_run(dataDir());
  auto again = next_run.load("kind-1.json", {});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(next_run.get(*again, "k")->value(), R"("alt")");
}

TEST_F(StoreTest, ConcurrentCommandsLeaveEveryStoreConsistent) {
  auto h = open("klackerlo.json");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        std::string key = std::to_string(t) + "-" + std::to_string(i);
        EXPECT_TRUE(service_.set(h, key, std::to_string(i)).ok());
        if (i % 10 == 0) {
          EXPECT_TRUE(service_.save(h).ok());
        }
        EXPECT_TRUE(service_.load("klackerlo.json", {}).ok());
      }
    });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_TRUE(service_.saveAll().empty());
  auto saved = parseStoreFile(slurp(file("klackerlo.json")));
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->size(), 200u);
  for (const auto& entry : fs::directory_iterator(dataDir())) {
    EXPECT_EQ(entry.path().filename(), "klackerlo.json") << "left behind: " << entry.path();
  }
}

}  // namespace
}  // namespace klackerlo
