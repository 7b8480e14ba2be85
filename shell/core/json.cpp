// The only translation unit that includes the JSON library: the bridge's message form and
// the shape check of JSON texts. Everything else passes JSON around as text; the store file
// has a reader and writer of its own (file_form.cpp).
#include <nlohmann/json.hpp>

#include "file_form.hpp"
#include "wire.hpp"

namespace klackerlo {

namespace {

using nlohmann::json;

// Invalid UTF-8 cannot come out of the reader, but dumping never throws either way.
std::string dumpCompact(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Counts the nesting while the parser reads, and stops it as soon as the limit is passed,
// before any value is built: the values themselves are built, written and freed recursively.
class DepthCounter : public nlohmann::json_sax<json> {
 public:
  explicit DepthCounter(int max_depth) : max_depth_(max_depth) {}
  bool tooDeep() const { return too_deep_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  // Returning false ends sax_parse with false instead of an exception, and too_deep_ stays unset,
  // which is how jsonShape tells bad syntax from deep nesting.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // Objects and arrays share one count. With max_depth 2, "[[1]]" reaches 2 and passes, while the
  // third bracket of "[[[1]]]" makes it 3, and the false answer stops the parser there.
  bool enter() {
    if (++depth_ > max_depth_)
      too_deep_ = true;
    return !too_deep_;
  }
  bool leave() {
    --depth_;
    return true;
  }

  int max_depth_;
  int depth_ = 0;
  bool too_deep_ = false;
};

std::string tooDeepText() {
  return "the value is nested deeper than " + std::to_string(kMaxValueDepth) + " levels";
}

}  // namespace

JsonShape jsonShape(std::string_view text, int max_depth) {
  // The reader takes a NUL for the end of the text and would drop everything after it; raw
  // NULs never belong to JSON, so they make the text invalid.
  if (text.find('\0') != std::string_view::npos)
    return JsonShape::Invalid;
  DepthCounter counter(max_depth);
  const bool parsed = json::sax_parse(text.begin(), text.end(), &counter);
  // Asked before the parser's own answer, because a stopped parse also answers false. Reading ends
  // at the limit, so a text that is malformed only further on counts as too deep.
  if (counter.tooDeep())
    return JsonShape::TooDeep;
  return parsed ? JsonShape::Fine : JsonShape::Invalid;
}

namespace wire {

Result<Request> decodeRequest(std::string_view text) {
  // A stored value sits two levels down in a message: {"daten": {"value": ...}}.
  switch (jsonShape(text, kMaxValueDepth + 2)) {
    case JsonShape::Invalid:
      return fail("the message is not a JSON object");
    case JsonShape::TooDeep:
      return fail(tooDeepText());
    case JsonShape::Fine:
      break;
  }
  json message = json::parse(text.begin(), text.end(), nullptr, false);
  if (message.is_discarded() || !message.is_object()) {
    return fail("the message is not a JSON object");
  }
  Request request;
  auto command = message.find("befehl");
  // The type is tested first because get_ref throws when the value is not a string.
  if (command == message.end() || !command->is_string() ||
      command->get_ref<const std::string&>().empty()) {
    return fail("the message names no command");
  }
  request.command = command->get<std::string>();
  // The nonce may be left out, but when present it must be a text; an explicit null is refused.
  auto nonce = message.find("nonce");
  if (nonce != message.end()) {
    if (!nonce->is_string())
      return fail("the message's nonce is not a text");
    request.nonce = nonce->get<std::string>();
  }
  // Kept as text whatever its JSON type; decodeStoreArgs is where it must prove to be an object.
  // Without the member, data keeps its default.
  auto data = message.find("daten");
  if (data != message.end())
    request.data = dumpCompact(*data);
  return request;
}

// Every member is optional here; which ones a command requires is not checked. Nesting is not
// measured either: decodeRequest has already bounded it for the text it hands on.
Result<StoreArgs> decodeStoreArgs(std::string_view text) {
  json data = json::parse(text.begin(), text.end(), nullptr, false);
  if (data.is_discarded() || !data.is_object())
    return fail("the command needs an object of arguments");
  StoreArgs args;
  if (auto it = data.find("path"); it != data.end()) {
    if (!it->is_string())
      return fail("path must be a text");
    args.path = it->get<std::string>();
  }
  if (auto it = data.find("rid"); it != data.end()) {
    // The parser stores only whole numbers from 0 up as unsigned, so -1, 1.5 and "1" are all
    // refused.
    if (!it->is_number_unsigned())
      return fail("rid must be a store handle");
    args.handle = it->get<std::uint64_t>();
  }
  if (auto it = data.find("key"); it != data.end()) {
    if (!it->is_string())
      return fail("key must be a text");
    args.key = it->get<std::string>();
  }
  // A value of null is a value and becomes the text null; only a missing member leaves args.value
  // as it was.
  if (auto it = data.find("value"); it != data.end())
    args.value = dumpCompact(*it);
  // Null counts as left out for options and for the two members read inside it, unlike for path,
  // rid and key.
  if (auto it = data.find("options"); it != data.end() && !it->is_null()) {
    if (!it->is_object())
      return fail("options must be an object");
    if (auto a = it->find("autoSave"); a != it->end() && !a->is_null()) {
      if (!a->is_boolean())
        return fail("options.autoSave must be true or false");
      args.auto_save = a->get<bool>();
    }
    if (auto d = it->find("defaults"); d != it->end() && !d->is_null()) {
      if (!d->is_object())
        return fail("options.defaults must be an object");
      for (auto m = d->begin(); m != d->end(); ++m)
        args.defaults.emplace(m.key(), dumpCompact(m.value()));
    }
  }
  return args;
}

std::string encodeString(std::string_view text) {
  return dumpCompact(json(std::string(text)));
}

Result<std::string> decodeString(std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded() || !value.is_string())
    return fail("not a JSON text literal");
  return value.get<std::string>();
}

std::string encodeNumber(std::uint64_t number) {
  return std::to_string(number);
}

std::string encodeBool(bool value) {
  return value ? "true" : "false";
}

// Stored values are compact JSON texts from a reader (the file's or the library's), so they
// go into answers as they are: a value the library could not hold, such as a number beyond
// the range of a double, reaches the page unchanged.
std::string encodeLookup(const std::optional<std::string>& value) {
  if (!value)
    return R"({"exists":false,"value":null})";
  return R"({"exists":true,"value":)" + *value + "}";
}

std::string encodeEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string list = "[";
  for (const auto& [key, value] : entries) {
    if (list.size() > 1)
      list += ',';
    list += '[';
    list += quoteKey(key);
    list += ',';
    list += value;
    list += ']';
  }
  list += ']';
  return list;
}

// Parsing and dumping drops blanks and sorts object keys, so { "b": 1, "a": 2 } becomes
// {"a":2,"b":1} and two spellings of it compare equal as text.
Result<std::string> normalise(std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded())
    return fail("not valid JSON");
  return dumpCompact(value);
}

}  // namespace wire

}  // namespace klackerlo
