/*
 * Works out the per-user folders and gathers what the host needs to start.
 * Environment::fromProcess takes a snapshot of the variables, and assembleConfig combines it with
 * the parsed blob without consulting the process environment again. The first failure ends the
 * assembly and is returned as its error. Folder paths are only put together here, not created.
 */
#include "config.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace klackerlo {

namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so an empty HOME also leads to the password database.
  if (value == nullptr || *value == '\0')
    return std::nullopt;
  return std::string(value);
}

bool absolute(const std::optional<std::string>& path) {
  // front() needs a non-empty string, which variable() ensures; an Environment filled by hand must
  // keep to that too.
  return path && path->front() == '/';
}

// Resolves an XDG base folder: the variable when it holds an absolute path, else the
// given folder inside the home folder.
Result<std::string> baseDir(const std::optional<std::string>& xdg, const Environment& env,
                            std::string_view fallback) {
  if (absolute(xdg))
    return *xdg;
  // The home folder matters only when the fallback is used, so an absolute XDG path works without
  // one.
  if (!absolute(env.home))
    return fail("the home folder is unknown");
  return *env.home + "/" + std::string(fallback);
}

}  // namespace

Environment Environment::fromProcess() {
  Environment env;
  env.xdg_data_home = variable("XDG_DATA_HOME");
  env.xdg_cache_home = variable("XDG_CACHE_HOME");
  env.home = variable("HOME");
  if (!env.home) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
      env.home = std::string(entry->pw_dir);
    }
  }
  return env;
}

Result<std::string> applicationDataDir(const Environment& env, std::string_view application_id) {
  auto base = baseDir(env.xdg_data_home, env, ".local/share");
  if (!base)
    return base.error();
  return *base + "/" + std::string(application_id);
}

Result<Config> assembleConfig(std::string_view blob, const Environment& env) {
  auto assets = AssetTable::parse(blob);
  if (!assets)
    return assets.error();
  Config config;
  // The table points into the blob, so the blob must outlive the returned configuration.
  config.assets = std::move(assets).value();

  auto data_dir = applicationDataDir(env, config.identity.application_id);
  if (!data_dir)
    return data_dir.error();
  config.data_dir = std::move(data_dir).value();
  config.web_data_dir = config.data_dir + "/webkit";
  auto cache = baseDir(env.xdg_cache_home, env, ".cache");
  if (!cache)
    return cache.error();
  config.web_cache_dir = *cache + "/" + std::string(config.identity.application_id) + "/webkit";

  // All three host files are required: one that is missing or cannot be decompressed fails the
  // whole assembly.
  for (auto [name, target] :
       {std::pair{"bruecke.js", &config.bridge_script},
        std::pair{"relais.js", &config.relay_script}, std::pair{"icon.png", &config.icon_png}}) {
    auto bytes = config.assets.read(AssetTableId::Host, name);
    if (!bytes)
      return bytes.error();
    *target = std::move(bytes).value();
  }
  return config;
}

}  // namespace klackerlo
