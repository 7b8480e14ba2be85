// The key-value stores the document keeps in JSON files of the application-data folder.
// Every method may be called from any thread: the table of stores and each store have a
// lock of their own; files are read and written outside the table's and the memory's lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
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

/// The file in the data folder whose lock says which program uses the folder.
inline constexpr std::string_view kLockFileName = "klackerlo.sperre";

/// Checks that a store name is a plain file name: not empty, not "." or "..", without
/// "/", "\" or NUL, and not the folder's lock. Answers the reason when it is not.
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

  /// Gets the folder ready at start (files::prepareDataFolder): for the owner only, and
  /// without the temporary files of saves whose process died.
  Status prepareFolder();

  /// Opens the store for a file name, or answers the handle of the store already open
  /// for that path (its file is not read again and the defaults are ignored).
  Result<std::uint64_t> load(std::string_view name, const ValueMap& defaults);

  /// A key's value as compact JSON, or nullopt when the key is absent.
  Result<std::optional<std::string>> get(std::uint64_t handle, const std::string& key);
  /// Sets a key in memory; refused when the store's file would grow beyond
  /// kMaxStoreFileBytes.
  Status set(std::uint64_t handle, const std::string& key, std::string value);
  /// Removes a key from memory; answers whether it existed.
  Result<bool> remove(std::uint64_t handle, const std::string& key);
  /// Removes every key from memory.
  Status clear(std::uint64_t handle);
  /// All members in memory.
  Result<std::vector<std::pair<std::string, std::string>>> entries(std::uint64_t handle);
  /// Writes the store's file now, unless the file already holds what memory holds. Refused
  /// for a store whose file could not be read at opening, so that file is never replaced
  /// in this run.
  Status save(std::uint64_t handle);

  /// A store that could not be saved at exit.
  struct SaveFailure {
    std::string path;
    std::string error;
  };
  /// Saves every open store that changed since its last save and answers those that
  /// failed; a store whose memory still matches its file is left alone.
  std::vector<SaveFailure> saveAll();

 private:
  /// What opening found in a store's file.
  enum class FileState {
    /// Missing, empty, or read and taken over.
    Fine,
    /// Read but not a store (not JSON, not an object, too deep) or no regular file or too
    /// large: it is kept as a copy before the first save replaces it.
    Damaged,
    /// There but not readable (no permission, an I/O error): this run never replaces it,
    /// because the child's data may still be in it.
    Unreadable,
  };

  struct Store {
    std::string path;
    // Serialises the opening and the saves of this store, so a later snapshot is never
    // overwritten by an earlier one and two openings of one path read it once. Only this
    // store's commands wait on it.
    std::mutex write_mutex;
    bool opened = false;  // guarded by write_mutex
    // Set once the file was read; commands find the store only from then on.
    std::atomic<bool> ready = false;

    // Guards everything below; held only for quick reads and changes, never for I/O.
    std::mutex data_mutex;
    ValueMap memory;
    // The file-form size of each member, so a change that would make the file too large is
    // refused without writing the whole store.
    std::map<std::string, std::size_t> member_bytes;
    std::size_t member_bytes_sum = 0;
    FileState file_state = FileState::Fine;
    std::string unreadable_error;
    // Counts the changes of memory; saved_changes is the count the file was last written at.
    std::uint64_t changes = 0;
    std::uint64_t saved_changes = 0;
    // The file exists and holds what memory held at saved_changes.
    bool on_disk = false;

    std::size_t fileBytes() const { return storeFileBytes(memory.size(), member_bytes_sum); }
    // Puts a member in memory with its file-form size; answers whether memory changed.
    bool put(const std::string& key, std::string value, std::size_t bytes);
    bool erase(const std::string& key);
  };

  std::shared_ptr<Store> find(std::uint64_t handle);
  static void open(Store& store, const ValueMap& defaults);
  static Status saveStore(Store& store);

  const std::string data_dir_;
  std::mutex table_mutex_;
  std::unordered_map<std::string, std::uint64_t> by_path_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Store>> by_handle_;
  std::uint64_t next_handle_ = 1;
};

}  // namespace klackerlo
