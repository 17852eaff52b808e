/*
 * Ties GLib's release functions to unique_ptr and turns a GError into an exception.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glib-object.h>

namespace tools {

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

template <typename T>
using GlibObject = std::unique_ptr<T, Releaser<g_object_unref>>;
using GlibMemory = std::unique_ptr<gchar, Releaser<g_free>>;

inline void ThrowIfFailed(GError* error, const std::string& subject) {
    if (!error) return;
    // Takes over the error, which is freed as the exception leaves; the message has been copied
    // into it by then.
    const std::unique_ptr<GError, Releaser<g_error_free>> owner(error);
    throw std::runtime_error(subject + ": " + error->message);
}

}  // namespace tools
