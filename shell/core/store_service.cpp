/*
 * Holds key-value stores in memory under numeric handles and moves them to and from files. load
 * enters a store in the table by path and then reads its file; the other commands look the handle
 * up with find and work on the store's memory. A change counter is compared with the count at the
 * last write to tell whether a save is due. The table lock is released before a store lock is
 * taken, and write_mutex comes before data_mutex; keep that order, or two threads can deadlock.
 */
#include "store_service.hpp"

#include "files.hpp"

namespace klackerlo {

// load appends the name to the data folder as it stands, so these rules keep the path directly
// inside that folder.
Status checkStoreName(std::string_view name) {
  if (name.empty())
    return fail("a store name must not be empty");
  if (name == "." || name == "..")
    return fail("a store name must not be \".\" or \"..\"");
  for (char c : name) {
    if (c == '/' || c == '\\')
      return fail("a store name must be a plain file name without folders");
    // A path given to the C library ends at its first NUL, so "a", NUL, "b" would name the file
    // "a".
    if (c == '\0')
      return fail("a store name must not contain NUL");
  }
  if (name == kLockFileName)
    return fail("the name of the data folder's lock is no store");
  return Ok{};
}

StoreService::StoreService(std::string data_dir) : data_dir_(std::move(data_dir)) {}

Status StoreService::prepareFolder() {
  return files::prepareDataFolder(data_dir_);
}

namespace {

Error unknownHandle(std::uint64_t handle) {
  return fail("no store is open with handle " + std::to_string(handle));
}

// The shift divides by 1,048,576 and rounds down: 5,242,880 bytes give "5 MB", 1,572,864 give "1
// MB".
std::string megabytes(std::size_t bytes) {
  return std::to_string(bytes >> 20) + " MB";
}

}  // namespace

// An equal value answers false, so callers don't count it as a change.
bool StoreService::Store::put(const std::string& key, std::string value, std::size_t bytes) {
  auto it = memory.find(key);
  if (it != memory.end() && it->second == value)
    return false;
  memory.insert_or_assign(key, std::move(value));
  // A new key starts at size 0 here, so one formula serves new and replaced members: with a sum of
  // 100, an old size of 30 and a new one of 45, the sum becomes 115.
  auto& size = member_bytes[key];
  member_bytes_sum = member_bytes_sum - size + bytes;
  size = bytes;
  return true;
}

bool StoreService::Store::erase(const std::string& key) {
  if (memory.erase(key) == 0)
    return false;
  // Both maps hold the same keys, so the lookup needs no check for a miss.
  auto it = member_bytes.find(key);
  member_bytes_sum -= it->second;
  member_bytes.erase(it);
  return true;
}

Result<std::uint64_t> StoreService::load(std::string_view name, const ValueMap& defaults) {
  Status valid = checkStoreName(name);
  if (!valid)
    return valid.error();
  std::string path = data_dir_ + "/" + std::string(name);

  std::shared_ptr<Store> store;
  std::uint64_t handle = 0;
  {
    std::lock_guard table(table_mutex_);
    if (auto it = by_path_.find(path); it != by_path_.end()) {
      handle = it->second;
      store = by_handle_.at(handle);
    } else {
      // The store enters the table before its file is read, so a second load of the path finds
      // this one and waits for its write_mutex instead of reading the file again.
      store = std::make_shared<Store>();
      store->path = path;
      handle = next_handle_++;
      by_path_.emplace(path, handle);
      by_handle_.emplace(handle, store);
    }
  }
  // The file is read under this store's own lock: a slow or hanging file holds up only the
  // commands of its own store, never the opening of another one.
  std::lock_guard opening(store->write_mutex);
  if (!store->opened) {
    open(*store, defaults);
    store->opened = true;
    // Set last, because find tests it without holding write_mutex and would otherwise hand out a
    // half-filled store.
    store->ready = true;
  }
  return handle;
}

void StoreService::open(Store& store, const ValueMap& defaults) {
  files::ReadOutcome read = files::readWhole(store.path, kMaxStoreFileBytes);
  std::lock_guard lock(store.data_mutex);
  // Defaults go in first, so a member from the file replaces the default of the same key.
  for (const auto& [key, value] : defaults)
    store.put(key, value, memberFileBytes(key, value));
  // Stays 0 unless the file parses. With 3 members in the file and 2 further keys from the
  // defaults, memory holds 5, so the store starts as changed and saveAll writes it.
  std::size_t from_file = 0;
  switch (read.kind) {
    case files::ReadOutcome::Kind::Missing:
      break;
    case files::ReadOutcome::Kind::Read:
      if (auto members = parseStoreFile(read.bytes)) {
        from_file = members->size();
        for (auto& [key, value] : *members) {
          // Measured in a statement of its own, because the next one moves the value away.
          const std::size_t bytes = memberFileBytes(key, value);
          store.put(key, std::move(value), bytes);
        }
        store.on_disk = true;
      } else if (read.bytes.find_first_not_of(" \t\r\n") != std::string::npos) {
        // An empty file holds nothing worth keeping.
        store.file_state = FileState::Damaged;
      }
      break;
    case files::ReadOutcome::Kind::NotRegular:
    case files::ReadOutcome::Kind::TooLarge:
      store.file_state = FileState::Damaged;
      break;
    case files::ReadOutcome::Kind::Failed:
      store.file_state = FileState::Unreadable;
      store.unreadable_error = read.error;
      break;
  }
  // Defaults the file did not hold make memory differ from the file.
  store.changes = store.memory.size() > from_file ? 1 : 0;
}

// Answers null both for an unknown handle and for a store still being opened.
std::shared_ptr<StoreService::Store> StoreService::find(std::uint64_t handle) {
  std::lock_guard table(table_mutex_);
  auto it = by_handle_.find(handle);
  if (it == by_handle_.end() || !it->second->ready)
    return nullptr;
  return it->second;
}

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
  // Sized before the lock: formatting a large value takes a while.
  const std::size_t bytes = memberFileBytes(key, value);
  std::lock_guard lock(store->data_mutex);
  auto old = store->member_bytes.find(key);
  const bool is_new = old == store->member_bytes.end();
  // Replacing 50 bytes by 80 in a sum of 200 gives 230 with the same member count; a new key also
  // raises the count by one. The check precedes put, so a refused value leaves memory as it was.
  const std::size_t after =
      storeFileBytes(store->memory.size() + (is_new ? 1 : 0),
                     store->member_bytes_sum - (is_new ? 0 : old->second) + bytes);
  if (after > kMaxStoreFileBytes) {
    return fail("the store " + store->path + " would grow larger than " +
                megabytes(kMaxStoreFileBytes));
  }
  if (store->put(key, std::move(value), bytes))
    ++store->changes;
  return Ok{};
}

Result<bool> StoreService::remove(std::uint64_t handle, const std::string& key) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  std::lock_guard lock(store->data_mutex);
  const bool existed = store->erase(key);
  if (existed)
    ++store->changes;
  return existed;
}

Status StoreService::clear(std::uint64_t handle) {
  auto store = find(handle);
  if (!store)
    return unknownHandle(handle);
  // Clearing an empty store counts no change and so causes no write.
  std::lock_guard lock(store->data_mutex);
  if (!store->memory.empty())
    ++store->changes;
  store->memory.clear();
  store->member_bytes.clear();
  store->member_bytes_sum = 0;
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
  FileState state = FileState::Fine;
  std::uint64_t changes = 0;
  {
    std::lock_guard lock(store.data_mutex);
    state = store.file_state;
    if (state == FileState::Unreadable) {
      return fail("the file " + store.path + " could not be read (" + store.unreadable_error +
                  "), so it is not replaced in this run");
    }
    // A file that already holds what memory holds is left untouched.
    if (state == FileState::Fine && store.on_disk && store.changes == store.saved_changes)
      return Ok{};
    text = formatStoreFile(store.memory);
    // Taken together with the text: if a set raises the count from 7 to 8 during the write, 7 is
    // recorded as saved and the next save writes again.
    changes = store.changes;
  }
  // set enforces this limit, but open adds defaults without checking it.
  if (text.size() > kMaxStoreFileBytes) {
    return fail("the store " + store.path + " is larger than " + megabytes(kMaxStoreFileBytes));
  }
  if (state == FileState::Damaged) {
    Status made = files::makeDirectories(files::parentOf(store.path));
    if (!made)
      return made;
    // If the copy fails, the state stays Damaged and the file is not replaced.
    auto kept = files::keepCopy(store.path, kMaxStoreFileBytes);
    if (!kept)
      return kept.error();
    std::lock_guard lock(store.data_mutex);
    // If the write below fails, a retry makes no second copy, and on_disk is still false, so the
    // retry is not skipped.
    store.file_state = FileState::Fine;
  }
  Status written = files::replaceAtomically(store.path, text);
  if (!written)
    return written;
  std::lock_guard lock(store.data_mutex);
  store.saved_changes = changes;
  store.on_disk = true;
  return Ok{};
}

std::vector<StoreService::SaveFailure> StoreService::saveAll() {
  std::vector<std::shared_ptr<Store>> stores;
  {
    std::lock_guard table(table_mutex_);
    for (auto& [handle, store] : by_handle_)
      if (store->ready)
        stores.push_back(store);
  }
  std::vector<SaveFailure> failures;
  for (auto& store : stores) {
    {
      std::lock_guard lock(store->data_mutex);
      // Unlike save, this looks at the counters alone, so an unchanged store without a file gets
      // none.
      if (store->changes == store->saved_changes)
        continue;
    }
    Status saved = saveStore(*store);
    if (!saved)
      failures.push_back({store->path, saved.error().message});
  }
  return failures;
}

}  // namespace klackerlo
