// Routes the page's bridge messages to the commands the host offers. The page's relay
// first greets the host and gets a nonce; every later message must carry the nonce of the
// page that greeted last, so a message of a page that has since been replaced is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store_service.hpp"
#include "wire.hpp"

namespace klackerlo {

/// An answer for the page: a JSON text when ok, else an error text.
struct Answer {
  bool ok = false;
  std::string text;
};

/// What to do with one message: answer it now, or run it off the main thread.
struct Routed {
  std::optional<Answer> now;
  std::optional<wire::Request> later;
};

/// The command table of the bridge.
class Dispatcher {
 public:
  /// The greeting command of the page's relay.
  static constexpr std::string_view kGreeting = "hallo";

  explicit Dispatcher(StoreService& stores);

  /// Takes a message on the main thread: greetings, refusals and the commands that only
  /// touch memory are answered at once, in arrival order; file work comes back as later.
  Routed route(std::string_view message);

  /// Runs a command on the given stores; safe on any thread.
  static Answer execute(StoreService& stores, const wire::Request& request);

 private:
  StoreService& stores_;
  std::string nonce_;
};

/// A fresh random nonce as 32 hexadecimal digits.
std::string freshNonce();

}  // namespace klackerlo
