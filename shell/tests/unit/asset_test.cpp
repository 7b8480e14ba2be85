/*
 * Checks the way from a raw request to an answer. requestKey turns the raw path into a table key,
 * serveAsset looks for that key in an AssetTable and falls back to other documents, and
 * contentTypeFor names the type. The tables are parsed from blobs that buildBlob packs in memory,
 * so no asset files are needed on disk. belongsToOrigin is tested on its own, as a pure string
 * check.
 */
#include <gtest/gtest.h>

#include "asset_server.hpp"
#include "blob_builder.hpp"

using namespace std::string_literals;

namespace klackerlo {
namespace {

using testing::BlobFile;
using testing::buildBlob;

// One slash is dropped at each end before the percent escapes are decoded, so "/schrift//" keeps a
// slash and "/%2Fabs" becomes "/abs". A path with nothing left means index.html. Malformed escapes
// stay as written, and bytes that are not valid UTF-8 become U+FFFD.
TEST(RequestKey, ResolvesPathsLikeTheOrigin) {
  struct Case {
    std::string raw;
    std::string key;
  };
  const Case cases[] = {
      {"", "index.html"},
      {"/", "index.html"},
      {"/stimme/lauf-rund-1.mp3", "stimme/lauf-rund-1.mp3"},
      {"/schrift/", "schrift"},
      {"/schrift//", "schrift/"},
      {"//doppelt", "/doppelt"},
      {"/a%20b", "a b"},
      {"/gr%C3%B6%C3%9Fe", "größe"},
      {"/%2Fabs", "/abs"},
      {"/kaputt%FF", "kaputt\xEF\xBF\xBD"},
      {"/halb%E2%82", "halb\xEF\xBF\xBD"},
      {"/%zz%4", "%zz%4"},
      {"/%", "%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(requestKey(c.raw), c.key) << "raw: " << c.raw;
}

TEST(ContentType, FollowsTheEndingThenTheContent) {
  struct Case {
    std::string path;
    std::string bytes;
    std::string type;
  };
  // The s suffix keeps the NUL bytes inside a sample; a plain literal would end at the first one.
  // LOGO.WEBP has no bytes at all, so its ending must match in upper case too. "kurz" has the RIFF
  // mark but no WEBP after it and gets the text/html default.
  const Case cases[] = {
      {"index.html", "<!doctype html>", "text/html; charset=utf-8"},
      {"assets/index-Dg1mbpcB.js", "export{}", "text/javascript; charset=utf-8"},
      {"assets/index-BGkCshZv.css", "body{}", "text/css; charset=utf-8"},
      {"schrift/OFL.txt", "Copyright", "text/plain; charset=utf-8"},
      {"mumpel/stufe-0.webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"vorschau.jpg", "\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"stimme/lauf-rund-1.mp3", "ID3\x04", "audio/mpeg"},
      {"schrift/fredoka.woff2", "wOF2", "application/font-woff"},
      {"LOGO.WEBP", "", "image/webp"},
      // Without a known ending the bytes decide.
      {"bild", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"ton", "\xFF\xFB\x90\x00"s, "audio/mpeg"},
      {"kurz", "RIFF", "text/html; charset=utf-8"},
      {"schrift", "wOF2....", "application/font-woff"},
      {"png", "\x89PNG\r\n\x1A\n", "image/png"},
      {"LICENSE", "SIL Open Font License", "text/html; charset=utf-8"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contentTypeFor(c.path, c.bytes), c.type) << c.path;
}

// blob_ is declared before table_ and so destroyed after it: the bytes outlive the table parsed
// from them.
class Serving : public ::testing::Test {
 protected:
  void SetUp() override {
    blob_ = buildBlob({
        {AssetTableId::Document, "index.html", "<html>start</html>"},
        {AssetTableId::Document, "hilfe.html", "<html>hilfe</html>"},
        {AssetTableId::Document, "schrift/index.html", "<html>schriften</html>"},
        {AssetTableId::Document, "stimme/lauf-rund-1.mp3", "ID3 ton"},
        {AssetTableId::Document, "a b.txt", "leer zeichen"},
        {AssetTableId::Host, "bruecke.js", "geheim"},
    });
    auto table = AssetTable::parse(blob_);
    ASSERT_TRUE(table.ok()) << table.error().message;
    table_ = std::move(table).value();
  }
  std::string blob_;
  AssetTable table_;
};

// For "/hilfe" the key "hilfe" is not in the table, so "hilfe.html" answers; for "/schrift/" it is
// "schrift/index.html". When nothing fits, index.html answers with status 200, not 404. Key and
// type are those of the file served, which is why the missing mp3 comes back as text/html.
TEST_F(Serving, AnswersTheFileOrItsFallbacks) {
  struct Case {
    std::string raw;
    std::string key;
    std::string body;
    std::string type;
  };
  const Case cases[] = {
      {"/", "index.html", "<html>start</html>", "text/html; charset=utf-8"},
      {"/stimme/lauf-rund-1.mp3", "stimme/lauf-rund-1.mp3", "ID3 ton", "audio/mpeg"},
      {"/hilfe", "hilfe.html", "<html>hilfe</html>", "text/html; charset=utf-8"},
      {"/schrift/", "schrift/index.html", "<html>schriften</html>", "text/html; charset=utf-8"},
      {"/a%20b.txt", "a b.txt", "leer zeichen", "text/plain; charset=utf-8"},
      {"/gibt-es-nicht", "index.html", "<html>start</html>", "text/html; charset=utf-8"},
      {"/stimme/fehlt.mp3", "index.html", "<html>start</html>", "text/html; charset=utf-8"},
      // The host's own files are never served.
      {"/bruecke.js", "index.html", "<html>start</html>", "text/html; charset=utf-8"},
  };
  for (const Case& c : cases) {
    ServedAsset served = serveAsset(table_, c.raw);
    EXPECT_EQ(served.status, 200) << c.raw;
    EXPECT_EQ(served.key, c.key) << c.raw;
    EXPECT_EQ(served.body, c.body) << c.raw;
    EXPECT_EQ(served.content_type, c.type) << c.raw;
  }
}

TEST(AssetTableParse, RefusesBrokenBlobsAndAnswers500WithoutADocument) {
  // A well-formed blob whose only document is not index.html: it must parse, yet leaves serveAsset
  // without its last fallback.
  std::string good = buildBlob({{AssetTableId::Document, "x.css", "a{}"}});
  EXPECT_FALSE(AssetTable::parse("").ok());
  EXPECT_FALSE(AssetTable::parse("NOTABLOB\0\0\0\0").ok());
  EXPECT_FALSE(AssetTable::parse(good.substr(0, good.size() - 2)).ok());

  auto table = AssetTable::parse(good);
  ASSERT_TRUE(table.ok());
  ServedAsset served = serveAsset(*table, "/");
  EXPECT_EQ(served.status, 500);
  EXPECT_EQ(served.content_type, "text/plain; charset=utf-8");
  EXPECT_NE(served.body.find("index.html"), std::string::npos);
}

TEST(BelongsToOrigin, AcceptsOnlyTheOriginItself) {
  EXPECT_TRUE(belongsToOrigin("klackerlo://app", "klackerlo://app"));
  EXPECT_TRUE(belongsToOrigin("klackerlo://app/index.html", "klackerlo://app"));
  EXPECT_TRUE(belongsToOrigin("klackerlo://app?x#y", "klackerlo://app"));
  EXPECT_FALSE(belongsToOrigin("klackerlo://application/", "klackerlo://app"));
  EXPECT_FALSE(belongsToOrigin("klackerlo://app.evil/", "klackerlo://app"));
  EXPECT_FALSE(belongsToOrigin("https://example.org/klackerlo://app/", "klackerlo://app"));
  EXPECT_FALSE(belongsToOrigin("", "klackerlo://app"));
}

}  // namespace
}  // namespace klackerlo
