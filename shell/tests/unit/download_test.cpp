/*
 * Checks the download helpers in the order a download meets them: whether a URI is accepted, how
 * the suggested name is cleaned, where the dialog opens, what the staging file is called and how
 * the bytes reach their place. The tests up to the staging names compare return values, in tables
 * where there are many cases. The saving tests each work in a TempDir of their own and look at the
 * disk afterwards, including for leftovers beside the target.
 */
#include "download.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "temp_dir.hpp"

namespace klackerlo::downloads {
namespace {

namespace fs = std::filesystem;
using testing::slurp;
using testing::spit;
using testing::TempDir;

TEST(Download, OnlyTheDocumentsOwnObjectUrlsAreSaved) {
  struct Case {
    const char* uri;
    bool own;
  };
  // The origin has to be followed by a slash and then by something more. "apps/" and "app.evil/"
  // begin with the same letters as the origin, so a bare prefix comparison would let them in.
  static const Case kCases[] = {
      {"blob:klackerlo://app/4f1c2a9e-0d6b-4c1e-9c1a-7d0e8b2f6a11", true},
      {"blob:klackerlo://app/", false},
      {"blob:klackerlo://apps/4f1c", false},
      {"blob:klackerlo://app.evil/4f1c", false},
      {"blob:https://example.org/4f1c", false},
      {"klackerlo://app/index.html", false},
      {"https://example.org/Mia.klackerlo", false},
      {"data:application/json,{}", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(isOwnDownload(c.uri, "klackerlo://app"), c.own) << c.uri;
}

TEST(Download, TheSuggestedNameLosesPathsControlsAndHiddenDots) {
  struct Case {
    std::string suggested;
    std::string offered;
  };
  // Only the part after the last slash or backslash counts, then control characters, outer spaces
  // and leading dots go: "../../.bashrc" becomes ".bashrc" and then "bashrc". Where nothing is
  // left, as with "..." or "dir/", the fixed name steps in.
  const Case kCases[] = {
      {"Mia.klackerlo", "Mia.klackerlo"},
      {"Jörg Ünal.klackerlo", "Jörg Ünal.klackerlo"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"a\\b.klackerlo", "b.klackerlo"},
      {"  .versteckt.klackerlo  ", "versteckt.klackerlo"},
      {std::string("Zei\nle\t\x7f.klackerlo"), "Zeile.klackerlo"},
      {"", "Kind.klackerlo"},
      {"...", "Kind.klackerlo"},
      {"dir/", "Kind.klackerlo"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(safeName(c.suggested), c.offered) << c.suggested;
}

TEST(Download, ALongNameIsCutBetweenCharacters) {
  std::string name;
  for (int i = 0; i < 150; ++i)
    name += "ü";  // two bytes each
  // The x shifts each ü to an odd offset, so whole characters end only at odd lengths. Of the 301
  // bytes, 1 + 99 * 2 = 199 remain; a cut at 200 would split the hundredth ü.
  const std::string cut = safeName("x" + name);
  EXPECT_EQ(cut.size(), 199u);
  EXPECT_EQ(cut.substr(0, 3), "xü");
  EXPECT_EQ(cut.substr(cut.size() - 2), "ü");
}

TEST(Download, TheDialogStartsInTheDocumentsFolderWhenThereIsOne) {
  TempDir tmp;
  const std::string documents = tmp / "Dokumente";
  fs::create_directory(documents);
  spit(tmp / "datei", "x");
  EXPECT_EQ(startFolder(documents, tmp.path()), documents);
  EXPECT_EQ(startFolder(std::nullopt, tmp.path()), tmp.path());
  EXPECT_EQ(startFolder(std::string(tmp / "fehlt"), tmp.path()), tmp.path());
  EXPECT_EQ(startFolder(std::string(tmp / "datei"), tmp.path()), tmp.path());
  // A folder of this name does exist below tmp, so this shows that a relative name is not joined
  // to the fallback folder.
  EXPECT_EQ(startFolder(std::string("Dokumente"), tmp.path()), tmp.path());
  EXPECT_EQ(startFolder(std::string(), tmp.path()), tmp.path());
}

TEST(Download, StagingNamesAreApartPerProcessAndDownload) {
  EXPECT_EQ(stagingPath("/c/downloads", 42, 7), "/c/downloads/download-42-7");
  EXPECT_NE(stagingPath("/c", 42, 7), stagingPath("/c", 43, 7));
  EXPECT_NE(stagingPath("/c", 42, 7), stagingPath("/c", 42, 8));
}

// The folder holds exactly these names afterwards: no temporary file is left behind.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  // The directory iterator promises no order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Download, SavingWritesTheWholeFileAndReplacesAnOldOne) {
  TempDir tmp;
  const std::string path = tmp / "Mia.klackerlo";
  ASSERT_TRUE(saveAtomically(path, "{\"name\":\"Mia\"}").ok());
  EXPECT_EQ(slurp(path), "{\"name\":\"Mia\"}");
  // The file is new, so it gets the usual bits for a user's file, never executable ones.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u);

  // The old file is far longer than the new text, so old bytes surviving behind "kurz" would show
  // up.
  spit(path, std::string(5000, 'a'));
  ASSERT_TRUE(saveAtomically(path, "kurz").ok());
  EXPECT_EQ(slurp(path), "kurz");
  EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"Mia.klackerlo"});
}

TEST(Download, SavingOverAFolderFailsAndKeepsIt) {
  TempDir tmp;
  const std::string path = tmp / "Mia.klackerlo";
  fs::create_directory(path);
  // The file inside proves that the folder was neither emptied nor recreated.
  spit(path + "/drin", "x");
  const auto saved = saveAtomically(path, "neu");
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.error().message.find(path), std::string::npos);
  EXPECT_EQ(slurp(path + "/drin"), "x");
  EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"Mia.klackerlo"});
}

TEST(Download, ATooLargeFileIsNotSaved) {
  TempDir tmp;
  const std::string path = tmp / "Mia.klackerlo";
  EXPECT_FALSE(saveAtomically(path, std::string(kMaxDownloadBytes + 1, 'x')).ok());
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace klackerlo::downloads
