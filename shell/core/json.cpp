// The only translation unit that includes the JSON library: the store's file form and the
// bridge's message form. Everything else passes JSON around as text.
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

std::string dumpPretty(const json& value) {
  return value.dump(2, ' ', false, json::error_handler_t::replace);
}

std::string typeText(const json& value) {
  return value.type_name();
}

}  // namespace

Result<ValueMap> parseStoreFile(std::string_view text) {
  json parsed = json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded())
    return fail("the file is not valid JSON");
  if (!parsed.is_object())
    return fail("the file holds a JSON " + typeText(parsed) + ", not an object");
  ValueMap members;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    members.emplace(it.key(), dumpCompact(it.value()));
  }
  return members;
}

std::string formatStoreFile(const ValueMap& members) {
  json object = json::object();
  for (const auto& [key, value] : members) {
    json parsed = json::parse(value, nullptr, false);
    object[key] = parsed.is_discarded() ? json() : std::move(parsed);
  }
  return dumpPretty(object);
}

namespace wire {

Result<Request> decodeRequest(std::string_view text) {
  json message = json::parse(text.begin(), text.end(), nullptr, false);
  if (message.is_discarded() || !message.is_object()) {
    return fail("the message is not a JSON object");
  }
  Request request;
  auto command = message.find("befehl");
  if (command == message.end() || !command->is_string() ||
      command->get_ref<const std::string&>().empty()) {
    return fail("the message names no command");
  }
  request.command = command->get<std::string>();
  auto nonce = message.find("nonce");
  if (nonce != message.end()) {
    if (!nonce->is_string())
      return fail("the message's nonce is not a text");
    request.nonce = nonce->get<std::string>();
  }
  auto data = message.find("daten");
  if (data != message.end())
    request.data = dumpCompact(*data);
  return request;
}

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
    if (!it->is_number_unsigned())
      return fail("rid must be a store handle");
    args.handle = it->get<std::uint64_t>();
  }
  if (auto it = data.find("key"); it != data.end()) {
    if (!it->is_string())
      return fail("key must be a text");
    args.key = it->get<std::string>();
  }
  if (auto it = data.find("value"); it != data.end())
    args.value = dumpCompact(*it);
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

std::string encodeLookup(const std::optional<std::string>& value) {
  json answer = json::object();
  answer["exists"] = value.has_value();
  answer["value"] = value ? json::parse(*value, nullptr, false) : json();
  if (answer["value"].is_discarded())
    answer["value"] = json();
  return dumpCompact(answer);
}

std::string encodeEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  json list = json::array();
  for (const auto& [key, value] : entries) {
    json parsed = json::parse(value, nullptr, false);
    list.push_back(json::array({key, parsed.is_discarded() ? json() : std::move(parsed)}));
  }
  return dumpCompact(list);
}

Result<std::string> normalise(std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded())
    return fail("not valid JSON");
  return dumpCompact(value);
}

}  // namespace wire

}  // namespace klackerlo
