// A small expected-like type: every fallible operation inside the host returns one, and
// the edges (scheme, bridge, start-up) translate it into their own error form.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace klackerlo {

/// The reason an operation failed, as a text the edges can pass on unchanged.
struct Error {
  std::string message;
};

/// Either a value of type T or an Error.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

/// The success value of an operation that yields nothing.
struct Ok {};

/// Shorthand for a Result that carries only success or failure.
using Status = Result<Ok>;

/// Builds an Error from a text.
inline Error fail(std::string message) {
  return Error{std::move(message)};
}

}  // namespace klackerlo
