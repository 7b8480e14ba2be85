/*
 * Checks how folders are derived from the environment and how assembleConfig joins them with the
 * host files of a blob. The environment is passed in as a value, so the tests never touch the real
 * variables.
 */
#include <gtest/gtest.h>

#include "blob_builder.hpp"
#include "config.hpp"

namespace klackerlo {
namespace {

TEST(ApplicationDataDir, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<std::string> dir;
  };
  // A relative XDG path counts as unset and the home folder is used instead. If home is relative
  // or unset as well, there is no folder and the call fails.
  const Case cases[] = {
      {"/daten", "/home/kind", "/daten/de.klackerlo.Klackerlo"},
      {"relativ/daten", "/home/kind", "/home/kind/.local/share/de.klackerlo.Klackerlo"},
      {std::nullopt, "/home/kind", "/home/kind/.local/share/de.klackerlo.Klackerlo"},
      {std::nullopt, std::nullopt, std::nullopt},
      {"relativ", "auch-relativ", std::nullopt},
  };
  for (const Case& c : cases) {
    Environment env{c.xdg, std::nullopt, c.home};
    auto dir = applicationDataDir(env, "de.klackerlo.Klackerlo");
    EXPECT_EQ(dir.ok(), c.dir.has_value()) << c.xdg.value_or("-");
    // Both sides are checked again because a failed EXPECT does not stop the loop, and either one
    // may be empty here.
    if (dir.ok() && c.dir) {
      EXPECT_EQ(*dir, *c.dir);
    }
  }
}

TEST(AssembleConfig, NeedsTheHostFilesAndAReadableBlob) {
  using testing::buildBlob;
  // The order is data home, cache home, home.
  const Environment env{"/daten", "/cache", "/home/kind"};
  const std::string complete = buildBlob({
      {AssetTableId::Document, "index.html", "<html></html>"},
      {AssetTableId::Host, "bruecke.js", "bruecke();"},
      {AssetTableId::Host, "relais.js", "relais();"},
      {AssetTableId::Host, "icon.png", "\x89PNG"},
  });
  auto config = assembleConfig(complete, env);
  ASSERT_TRUE(config.ok()) << config.error().message;
  EXPECT_EQ(config->data_dir, "/daten/de.klackerlo.Klackerlo");
  EXPECT_EQ(config->web_data_dir, "/daten/de.klackerlo.Klackerlo/webkit");
  EXPECT_EQ(config->web_cache_dir, "/cache/de.klackerlo.Klackerlo/webkit");
  EXPECT_EQ(config->bridge_script, "bruecke();");
  EXPECT_EQ(config->identity.version, "1.0.0");

  // The error has to name the file that is absent, here relais.js.
  const std::string no_relay = buildBlob({
      {AssetTableId::Host, "bruecke.js", "bruecke();"},
      {AssetTableId::Host, "icon.png", "\x89PNG"},
  });
  auto missing = assembleConfig(no_relay, env);
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("relais.js"), std::string::npos);
  EXPECT_FALSE(assembleConfig("kaputt", env).ok());
  // The blob is fine here, but an empty environment yields no data folder.
  EXPECT_FALSE(assembleConfig(complete, Environment{}).ok());
}

}  // namespace
}  // namespace klackerlo
