// Fuzzes the bridge's command decoding and routing: a greeted page sends one message; every
// message is answered (never dropped) and nothing crashes. The data folder lies below a
// file, so opening finds nothing and saving fails without touching the disk.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dispatcher.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klackerlo;
  StoreService stores("/dev/null/klackerlo");
  Dispatcher dispatcher(stores);
  Routed greeting = dispatcher.route(R"({"befehl":"hallo"})");
  auto nonce = wire::decodeString(greeting.now->text);
  if (!nonce)
    std::abort();
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The raw message, and the same bytes as the data of each command of the current page.
  for (const std::string& message :
       {input, R"({"nonce":")" + *nonce + R"(","befehl":"store.load","daten":{"path":"a"}})",
        R"({"nonce":")" + *nonce + R"(","befehl":"store.set","daten":)" + input + "}",
        R"({"nonce":")" + *nonce + R"(","befehl":"store.load","daten":)" + input + "}"}) {
    Routed routed = dispatcher.route(message);
    if (routed.now.has_value() == routed.later.has_value())
      std::abort();
    if (routed.later)
      (void)Dispatcher::execute(stores, *routed.later);
  }
  return 0;
}
