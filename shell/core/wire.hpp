// The messages between the page's bridge and the host: a request names a command and
// carries its data; an answer is a JSON text or an error text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_form.hpp"
#include "result.hpp"

namespace klackerlo::wire {

/// A request from the page: {"nonce": text, "befehl": text, "daten": any}.
struct Request {
  /// The page's nonce; empty when the request carries none.
  std::string nonce;
  std::string command;
  /// The data as compact JSON, "null" when the request has none.
  std::string data = "null";
};

/// Reads a request message.
Result<Request> decodeRequest(std::string_view text);

/// The arguments a store command may carry, read from a request's data object.
struct StoreArgs {
  std::optional<std::string> path;
  std::optional<std::uint64_t> handle;
  std::optional<std::string> key;
  /// The value to set, as compact JSON.
  std::optional<std::string> value;
  ValueMap defaults;
  bool auto_save = false;
};

/// Reads a store command's data: {"path", "options": {"autoSave", "defaults"}} for
/// opening, {"rid", "key", "value"} for the rest. Fields of the wrong type are errors.
Result<StoreArgs> decodeStoreArgs(std::string_view data);

/// JSON for a text.
std::string encodeString(std::string_view text);
/// Reads a JSON text literal.
Result<std::string> decodeString(std::string_view json);
/// JSON for a whole number.
std::string encodeNumber(std::uint64_t number);
/// JSON for a truth value.
std::string encodeBool(bool value);
/// The answer of a read: {"value": v or null, "exists": bool}.
std::string encodeLookup(const std::optional<std::string>& value);
/// The answer of a listing: [[key, value], ...].
std::string encodeEntries(const std::vector<std::pair<std::string, std::string>>& entries);
/// Checks that a text is JSON and answers its compact form.
Result<std::string> normalise(std::string_view json);

}  // namespace klackerlo::wire
