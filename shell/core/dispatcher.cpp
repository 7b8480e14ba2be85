/*
 * Decodes each bridge message, checks its nonce, and either answers it or hands it back to be run
 * later. route holds the only state that changes in the dispatcher itself, the current nonce;
 * execute is static and works on nothing but the stores and the request it is given. A deferred
 * request returned by route is in the form execute takes. Failures reported by decoding or by the
 * stores become an Answer with ok false and the error's text.
 */
#include "dispatcher.hpp"

#include <algorithm>
#include <iterator>
#include <random>

namespace klackerlo {

namespace {

Answer okAnswer(std::string json) {
  return {true, std::move(json)};
}
Answer errorAnswer(std::string text) {
  return {false, std::move(text)};
}

// This list alone decides what route defers; a command that does file work but is not named here
// would run on the main thread.
bool touchesFiles(std::string_view command) {
  return command == "store.load" || command == "store.save";
}

}  // namespace

std::string freshNonce() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string nonce;
  for (int i = 0; i < 4; ++i) {
    // Four 32-bit words of eight digits each make the 32 digits. The lowest four bits come first,
    // so 0x1234abcd is written as "dcba4321".
    std::uint32_t word = device();
    for (int j = 0; j < 8; ++j) {
      nonce.push_back(kHex[word & 0xF]);
      word >>= 4;
    }
  }
  return nonce;
}

Dispatcher::Dispatcher(StoreService& stores) : stores_(stores) {}

Routed Dispatcher::route(std::string_view message) {
  auto request = wire::decodeRequest(message);
  if (!request)
    return {errorAnswer(request.error().message), {}};
  // Only the relay greets, and it does so before it knows a nonce; a greeting passed on
  // from the page would cut the page off from its own bridge.
  if (request->command == kGreeting && request->nonce.empty()) {
    nonce_ = freshNonce();
    return {okAnswer(wire::encodeString(nonce_)), {}};
  }
  // Before the first greeting nonce_ is empty, and without the first test a message with an empty
  // nonce would match it. A greeting that carries the current nonce passes here and is then
  // refused by execute as an unknown command.
  if (nonce_.empty() || request->nonce != nonce_) {
    return {errorAnswer("the message does not come from the current page"), {}};
  }
  // The nonce is checked before a request is deferred, because execute does not look at it. A
  // deferred request therefore still runs if another page greets in the meantime.
  if (touchesFiles(request->command))
    return {{}, std::move(request).value()};
  return {execute(stores_, *request), {}};
}

Answer Dispatcher::execute(StoreService& stores, const wire::Request& request) {
  const std::string& command = request.command;
  static constexpr std::string_view kCommands[] = {"store.load",   "store.get",   "store.set",
                                                   "store.delete", "store.clear", "store.entries",
                                                   "store.save"};
  // Checking the name before the arguments makes an unknown command report its name rather than a
  // decoding error. A new command needs an entry in this list as well as a branch below.
  if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands)) {
    return errorAnswer("unknown command: " + command);
  }
  auto args = wire::decodeStoreArgs(request.data);
  if (!args)
    return errorAnswer(command + ": " + args.error().message);

  // store.load comes before the test for rid because it is the command that hands out the handle
  // the others must send back.
  if (command == "store.load") {
    if (!args->path)
      return errorAnswer("store.load: path is missing");
    auto handle = stores.load(*args->path, args->defaults);
    if (!handle)
      return errorAnswer(handle.error().message);
    return okAnswer(wire::encodeNumber(*handle));
  }
  if (!args->handle)
    return errorAnswer(command + ": rid is missing");
  const std::uint64_t handle = *args->handle;
  // Used only as a test for presence: a missing key is refused here, while an empty one is passed
  // on to the stores.
  auto needKey = [&]() -> const std::string* { return args->key ? &*args->key : nullptr; };

  if (command == "store.get") {
    if (!needKey())
      return errorAnswer("store.get: key is missing");
    auto value = stores.get(handle, *args->key);
    if (!value)
      return errorAnswer(value.error().message);
    return okAnswer(wire::encodeLookup(*value));
  }
  if (command == "store.set") {
    if (!needKey())
      return errorAnswer("store.set: key is missing");
    if (!args->value)
      return errorAnswer("store.set: value is missing");
    Status done = stores.set(handle, *args->key, *args->value);
    if (!done)
      return errorAnswer(done.error().message);
    // The text of a successful answer must be JSON, so a command without a result answers with the
    // literal null.
    return okAnswer("null");
  }
  if (command == "store.delete") {
    if (!needKey())
      return errorAnswer("store.delete: key is missing");
    auto existed = stores.remove(handle, *args->key);
    // existed as a condition says whether the call succeeded; *existed is the boolean result sent
    // to the page. A removal that yields false is thus still a successful answer.
    if (!existed)
      return errorAnswer(existed.error().message);
    return okAnswer(wire::encodeBool(*existed));
  }
  if (command == "store.clear") {
    Status done = stores.clear(handle);
    if (!done)
      return errorAnswer(done.error().message);
    return okAnswer("null");
  }
  if (command == "store.entries") {
    auto entries = stores.entries(handle);
    if (!entries)
      return errorAnswer(entries.error().message);
    return okAnswer(wire::encodeEntries(*entries));
  }
  if (command == "store.save") {
    Status done = stores.save(handle);
    if (!done)
      return errorAnswer(done.error().message);
    return okAnswer("null");
  }
  // Reached only when a name is listed in kCommands but has no branch above.
  return errorAnswer("unknown command: " + command);
}

}  // namespace klackerlo
