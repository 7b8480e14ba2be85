/*
 * Drives the Dispatcher with JSON messages and checks the answers it gives. A page first greets
 * with "hallo" and gets a nonce, which its later commands must carry. route() either answers at
 * once or hands back deferred work, which execute() then runs against the StoreService. The stores
 * live in a temporary folder, so each test starts with none open.
 */
#include <gtest/gtest.h>

#include "dispatcher.hpp"
#include "temp_dir.hpp"

namespace klackerlo {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  // Sends one message the way the relay does and runs deferred work at once.
  Answer send(const std::string& message) {
    // Exactly one way is followed: refusals and work in memory come back in now, file work in
    // later. EXPECT is used below because ASSERT cannot return from a function that has a result.
    Routed routed = dispatcher_.route(message);
    if (routed.now)
      return *routed.now;
    EXPECT_TRUE(routed.later.has_value());
    return Dispatcher::execute(stores_, *routed.later);
  }
  // The answer text is itself JSON, a quoted string, so it has to be decoded before it can be put
  // into a message. Each greeting replaces the nonce given out before.
  std::string greet() {
    Answer answer = send(R"({"befehl":"hallo"})");
    EXPECT_TRUE(answer.ok);
    auto nonce = wire::decodeString(answer.text);
    EXPECT_TRUE(nonce.ok());
    return nonce.ok() ? *nonce : "";
  }
  // data is inserted as raw JSON and must be a complete value; nonce and name go between quotes
  // without escaping.
  Answer command(const std::string& nonce, const std::string& name, const std::string& data) {
    return send(R"({"nonce":")" + nonce + R"(","befehl":")" + name + R"(","daten":)" + data + "}");
  }

  // The order matters: the service needs the folder's path and the dispatcher needs the service.
  testing::TempDir tmp_;
  StoreService stores_{tmp_.path()};
  Dispatcher dispatcher_{stores_};
};

TEST_F(DispatcherTest, StoreCommandsRoundTrip) {
  const std::string n = greet();
  Answer loaded =
      command(n, "store.load", R"({"path":"t.json","options":{"autoSave":false,"defaults":{}}})");
  ASSERT_TRUE(loaded.ok) << loaded.text;
  const std::string rid = loaded.text;
  // rest is either empty or starts with a comma, since it follows the handle: with handle 1 and
  // R"(,"key":"k")" the data is {"rid":1,"key":"k"}.
  auto run = [&](const std::string& name, const std::string& rest) {
    return command(n, name, R"({"rid":)" + rid + rest + "}");
  };
  struct Step {
    std::string name;
    std::string rest;
    std::string answer;
  };
  // The steps build on each other and must stay in this order. A stored null and a missing key
  // have the same value, so only "exists" tells them apart.
  const Step steps[] = {
      {"store.get", R"(,"key":"k")", R"({"exists":false,"value":null})"},
      {"store.set", R"(,"key":"k","value":{"a":["ä",1]})", "null"},
      {"store.get", R"(,"key":"k")", R"({"exists":true,"value":{"a":["ä",1]}})"},
      {"store.set", R"(,"key":"nichts","value":null)", "null"},
      {"store.get", R"(,"key":"nichts")", R"({"exists":true,"value":null})"},
      {"store.entries", "", R"([["k",{"a":["ä",1]}],["nichts",null]])"},
      {"store.delete", R"(,"key":"k")", "true"},
      {"store.delete", R"(,"key":"k")", "false"},
      {"store.save", "", "null"},
      {"store.clear", "", "null"},
      {"store.entries", "", "[]"},
  };
  for (const Step& step : steps) {
    Answer answer = run(step.name, step.rest);
    EXPECT_TRUE(answer.ok) << step.name << ": " << answer.text;
    EXPECT_EQ(answer.text, step.answer) << step.name;
  }
  // The file shows the state at store.save. The store.clear after it changed memory only.
  EXPECT_EQ(testing::slurp(tmp_ / "t.json"), "{\n  \"nichts\": null\n}");
}

// Only route() is called, so the load is never carried out and no store is open. The test looks at
// which of the two slots is filled, not at what the answer says.
TEST_F(DispatcherTest, FileWorkIsDeferredAndMemoryWorkAnsweredAtOnce) {
  const std::string n = greet();
  auto msg = [&](const std::string& name, const std::string& data) {
    return R"({"nonce":")" + n + R"(","befehl":")" + name + R"(","daten":)" + data + "}";
  };
  EXPECT_TRUE(dispatcher_.route(msg("store.load", R"({"path":"a.json"})")).later.has_value());
  EXPECT_TRUE(dispatcher_.route(msg("store.save", R"({"rid":1})")).later.has_value());
  EXPECT_TRUE(dispatcher_.route(msg("store.get", R"({"rid":1,"key":"k"})")).now.has_value());
}

TEST_F(DispatcherTest, RefusesStrangersAndBadRequestsWithAnErrorText) {
  EXPECT_FALSE(send(R"({"befehl":"store.load","daten":{"path":"a.json"}})").ok);
  const std::string old_nonce = greet();
  const std::string n = greet();
  // A message of the page that greeted before is refused.
  EXPECT_FALSE(command(old_nonce, "store.load", R"({"path":"a.json"})").ok);

  struct Case {
    std::string message;
    std::string error_part;
  };
  // No store is open during these cases. The store.set without a value still reports the value
  // rather than the handle, so arguments are checked before the handle is looked up. "hallo" is a
  // greeting only without a nonce; with one it is an unknown command.
  const Case cases[] = {
      {"kein json", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"nonce":")" + n + R"("})", "names no command"},
      {R"({"nonce":")" + n + R"(","befehl":"fenster.zu"})", "unknown command: fenster.zu"},
      {R"({"nonce":")" + n + R"(","befehl":"hallo"})", "unknown command: hallo"},
      {R"({"nonce":")" + n + R"(","befehl":"store.fliegen","daten":{}})", "unknown command"},
      {R"({"nonce":")" + n + R"(","befehl":"store.load","daten":{}})", "path is missing"},
      {R"({"nonce":")" + n + R"(","befehl":"store.load","daten":{"path":"../x"}})",
       "plain file name"},
      {R"({"nonce":")" + n + R"(","befehl":"store.get","daten":{"rid":7,"key":"k"}})", "handle 7"},
      {R"({"nonce":")" + n + R"(","befehl":"store.get","daten":{"rid":-1,"key":"k"}})", "rid"},
      {R"({"nonce":")" + n + R"(","befehl":"store.get","daten":"x"})", "object of arguments"},
      {R"({"nonce":")" + n + R"(","befehl":"store.set","daten":{"rid":1,"key":"k"}})",
       "value is missing"},
      {R"({"nonce":")" + n +
           R"(","befehl":"store.load","daten":{"path":"a","options":{"defaults":[]}}})",
       "defaults"},
  };
  for (const Case& c : cases) {
    Answer answer = send(c.message);
    EXPECT_FALSE(answer.ok) << c.message;
    EXPECT_NE(answer.text.find(c.error_part), std::string::npos)
        << c.message << " -> " << answer.text;
  }
  // None of these cut the page off: its nonce still works.
  EXPECT_TRUE(command(n, "store.load", R"({"path":"a.json"})").ok);
}

TEST_F(DispatcherTest, RefusesValuesNestedDeeperThanAFileMayHold) {
  const std::string n = greet();
  Answer loaded = command(n, "store.load", R"({"path":"t.json"})");
  ASSERT_TRUE(loaded.ok);
  // Builds depth opening and depth closing brackets, so setNested(2) stores [[]].
  auto setNested = [&](int depth) {
    return command(n, "store.set",
                   R"({"rid":)" + loaded.text + R"(,"key":"k","value":)" +
                       std::string(static_cast<std::size_t>(depth), '[') +
                       std::string(static_cast<std::size_t>(depth), ']') + "}");
  };
  // One level past the limit, and a depth that could exhaust the stack of a recursive check.
  for (int depth : {kMaxValueDepth + 1, 70000}) {
    Answer refused = setNested(depth);
    EXPECT_FALSE(refused.ok) << depth;
    EXPECT_NE(refused.text.find("nested deeper than 512 levels"), std::string::npos)
        << refused.text;
  }
  EXPECT_TRUE(setNested(kMaxValueDepth).ok);
  EXPECT_TRUE(command(n, "store.save", R"({"rid":)" + loaded.text + "}").ok);
  // A second service shares no memory with the first, so the value it returns was read from the
  // file. This ties the limit for setting to the limit for reading: what set accepts must load
  // again.
  StoreService next_run(tmp_.path());
  auto again = next_run.load("t.json", {});
  ASSERT_TRUE(again.ok());
  EXPECT_TRUE(next_run.get(*again, "k")->has_value());
}

}  // namespace
}  // namespace klackerlo
