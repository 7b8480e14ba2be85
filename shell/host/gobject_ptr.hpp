// Ownership of GObjects held as members: a unique_ptr that drops its reference.
#pragma once

#include <glib-object.h>

#include <memory>

namespace klackerlo {

/// Unreferences a GObject.
struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr)
      g_object_unref(object);
  }
};

/// A GObject reference with one owner.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

/// Takes over a reference the caller already holds.
template <typename T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

/// Adds a reference and owns it.
template <typename T>
GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

}  // namespace klackerlo
