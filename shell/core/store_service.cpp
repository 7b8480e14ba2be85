#include "store_service.hpp"

#include "files.hpp"

namespace klackerlo {

Status checkStoreName(std::string_view name) {
  if (name.empty())
    return fail("a store name must not be empty");
  if (name == "." || name == "..")
    return fail("a store name must not be \".\" or \"..\"");
  for (char c : name) {
    if (c == '/' || c == '\\')
      return fail("a store name must be a plain file name without folders");
    if (c == '\0')
      return fail("a store name must not contain NUL");
  }
  return Ok{};
}

StoreService::StoreService(std::string data_dir) : data_dir_(std::move(data_dir)) {}

Result<std::uint64_t> StoreService::load(std::string_view name, const ValueMap& defaults) {
  Status valid = checkStoreName(name);
  if (!valid)
    return valid.error();
  std::string path = data_dir_ + "/" + std::string(name);

  std::lock_guard loading(load_mutex_);
  {
    std::lock_guard table(table_mutex_);
    if (auto it = by_path_.find(path); it != by_path_.end())
      return it->second;
  }

  auto store = std::make_shared<Store>();
  store->path = path;
  store->memory = defaults;
  files::ReadOutcome read = files::readWhole(path);
  if (read.kind == files::ReadOutcome::Kind::Read) {
    auto members = parseStoreFile(read.bytes);
    if (members) {
      for (auto& [key, value] : *members)
        store->memory.insert_or_assign(key, std::move(value));
    } else {
      // An empty file holds nothing worth keeping.
      store->damaged = read.bytes.find_first_not_of(" \t\r\n") != std::string::npos;
    }
  } else if (read.kind == files::ReadOutcome::Kind::Failed) {
    store->damaged = true;
  }

  std::lock_guard table(table_mutex_);
  std::uint64_t handle = next_handle_++;
  by_path_.emplace(path, handle);
  by_handle_.emplace(handle, std::move(store));
  return handle;
}

std::shared_ptr<StoreService::Store> StoreService::find(std::uint64_t handle) {
  std::lock_guard table(table_mutex_);
  auto it = by_handle_.find(handle);
  return it == by_handle_.end() ? nullptr : it->second;
}

namespace {
Error unknownHandle(std::uint64_t handle) {
  return fail("no store is open with handle " + std::to_string(handle));
}
}  // namespace

Result<std::optional<std::string>> StoreService::get(std::uint64_t handle, const std::string& key) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  auto it = store->memory.find(key);
  if (it == store->memory.end())
    return std::optional<std::string>{};
  return std::optional<std::string>{it->second};
}

Status StoreService::set(std::uint64_t handle, const std::string& key, std::string value) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  store->memory.insert_or_assign(key, std::move(value));
  return Ok{};
}

Result<bool> StoreService::remove(std::uint64_t handle, const std::string& key) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  return store->memory.erase(key) > 0;
}

Status StoreService::clear(std::uint64_t handle) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  store->memory.clear();
  return Ok{};
}

Result<std::vector<std::pair<std::string, std::string>>> StoreService::entries(
    std::uint64_t handle) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  return std::vector<std::pair<std::string, std::string>>(store->memory.begin(),
                                                          store->memory.end());
}

Status StoreService::save(std::uint64_t handle) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  return saveStore(*store);
}

Status StoreService::saveStore(Store& store) {
  std::lock_guard writing(store.write_mutex);
  std::string text;
  bool damaged = false;
  {
    std::lock_guard lock(store.data_mutex);
    text = formatStoreFile(store.memory);
    damaged = store.damaged;
  }
  if (damaged) {
    Status made = files::makeDirectories(files::parentOf(store.path));
    if (!made)
      return made;
    auto kept = files::keepCopy(store.path);
    if (!kept)
      return kept.error();
    std::lock_guard lock(store.data_mutex);
    store.damaged = false;
  }
  return files::replaceAtomically(store.path, text);
}

std::vector<StoreService::SaveFailure> StoreService::saveAll() {
  std::vector<std::shared_ptr<Store>> stores;
  {
    std::lock_guard table(table_mutex_);
    for (auto& [handle, store] : by_handle_)
      stores.push_back(store);
  }
  std::vector<SaveFailure> failures;
  for (auto& store : stores) {
    Status saved = saveStore(*store);
    if (!saved)
      failures.push_back({store->path, saved.error().message});
  }
  return failures;
}

}  // namespace klackerlo
