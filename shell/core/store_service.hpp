// The key-value stores the document keeps in JSON files of the application-data folder.
// Every method may be called from any thread: the table of stores and each store have a
// lock of their own, and a store's file is written outside its memory lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "file_form.hpp"
#include "result.hpp"

namespace klackerlo {

/// Checks that a store name is a plain file name: not empty, not "." or "..", and without
/// "/", "\" or NUL. Answers the reason when it is not.
Status checkStoreName(std::string_view name);

/// The open stores of the host process, by resolved path; handles start at 1.
class StoreService {
 public:
  /// The service for files under data_dir (the application-data folder).
  explicit StoreService(std::string data_dir);
  StoreService(const StoreService&) = delete;
  StoreService& operator=(const StoreService&) = delete;

  /// The folder the stores live in.
  const std::string& dataDir() const { return data_dir_; }

  /// Opens the store for a file name, or answers the handle of the store already open
  /// for that path (its file is not read again and the defaults are ignored).
  Result<std::uint64_t> load(std::string_view name, const ValueMap& defaults);

  /// A key's value as compact JSON, or nullopt when the key is absent.
  Result<std::optional<std::string>> get(std::uint64_t handle, const std::string& key);
  /// Sets a key in memory.
  Status set(std::uint64_t handle, const std::string& key, std::string value);
  /// Removes a key from memory; answers whether it existed.
  Result<bool> remove(std::uint64_t handle, const std::string& key);
  /// Removes every key from memory.
  Status clear(std::uint64_t handle);
  /// All members in memory.
  Result<std::vector<std::pair<std::string, std::string>>> entries(std::uint64_t handle);
  /// Writes the store's file now.
  Status save(std::uint64_t handle);

  /// A store that could not be saved at exit.
  struct SaveFailure {
    std::string path;
    std::string error;
  };
  /// Saves every open store and answers those that failed.
  std::vector<SaveFailure> saveAll();

 private:
  struct Store {
    std::string path;
    // Guards memory and damaged; held only for quick reads and changes.
    std::mutex data_mutex;
    ValueMap memory;
    // The file existed but could not be read as an object: it is kept as a copy before
    // the first save replaces it.
    bool damaged = false;
    // Serialises the saves of this store, so a later snapshot is never overwritten by an
    // earlier one.
    std::mutex write_mutex;
  };

  std::shared_ptr<Store> find(std::uint64_t handle);
  static Status saveStore(Store& store);

  const std::string data_dir_;
  // Held across the whole of an opening, so that two openings of one path read it once.
  std::mutex load_mutex_;
  std::mutex table_mutex_;
  std::unordered_map<std::string, std::uint64_t> by_path_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Store>> by_handle_;
  std::uint64_t next_handle_ = 1;
};

}  // namespace klackerlo
