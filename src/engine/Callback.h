#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"

namespace nestvale {

/// Whose callback this is and which operation it runs.
struct CallbackIdentity {
    /// The bytes of a pointer to a function or a method; for a lambda, a number that no other callback has.
    using Operation = std::array<std::byte, 2 * sizeof(void*)>;

    std::optional<Lifetime> owner;  ///< none for a static function
    Operation operation{};

    static Operation NewOperation();

    template <typename Pointer>
    static Operation OperationOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Operation));
        Operation bytes{};
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
        return bytes;
    }

    bool IsOwnerAlive() const { return !owner || owner->IsAlive(); }
    bool operator==(const CallbackIdentity&) const = default;
};

/// What Bind returns: it becomes a Callback of whichever arguments the receiver asks for.
template <typename Function>
struct Binding {
    CallbackIdentity identity;
    Function function;
};

/// A handler that is skipped once its owner is gone. Made with Bind:
///
///     Bind(this, &BirdRow::Refresh)       // equal to every other binding of that method to that object
///     Bind(this, [this, id] { ... })      // equal only to its own copies
///     Bind(&GlobalScene::RestartGame)     // a static function needs no owner
///
/// The handler takes all of the arguments or none. Calling an empty callback does nothing.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Function>
    requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(Binding<Function> binding)
        : identity(std::move(binding.identity)),
          function(std::make_shared<std::function<void(Args...)>>(
              [handler = std::move(binding.function)]([[maybe_unused]] Args... args) mutable {
                  if constexpr (std::invocable<Function&, Args...>) {
                      handler(std::forward<Args>(args)...);
                  } else {
                      handler();
                  }
              })) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;  // the handler may overwrite this very callback
        (*running)(std::forward<Args>(args)...);
    }

    /// Whether a call would reach a handler.
    explicit operator bool() const { return function && identity.IsOwnerAlive(); }
    bool operator==(const Callback& other) const { return identity == other.identity; }

private:
    CallbackIdentity identity;
    std::shared_ptr<std::function<void(Args...)>> function;
};

using Action = Callback<>;

/// Binds a method or a lambda to its owner, a Tracked object.
template <typename Owner, typename Handler>
auto Bind(Owner* owner, Handler handler) {
    const Lifetime lifetime = owner ? owner->GetLifetime() : Lifetime();
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        auto call = [owner, handler]<typename... Args>(
                        Args&&... args) -> decltype(void((owner->*handler)(std::forward<Args>(args)...))) {
            (owner->*handler)(std::forward<Args>(args)...);
        };
        return Binding<decltype(call)>{{lifetime, CallbackIdentity::OperationOf(handler)}, call};
    } else {
        return Binding<Handler>{{lifetime, CallbackIdentity::NewOperation()}, std::move(handler)};
    }
}

template <typename Owner, typename Handler>
auto Bind(const Ref<Owner>& owner, Handler handler) {
    return Bind(owner.Get(), std::move(handler));
}

template <typename Owner, typename Handler>
auto Bind(const std::shared_ptr<Owner>& owner, Handler handler) {
    return Bind(owner.get(), std::move(handler));
}

/// Binds a static function.
template <typename Result, typename... Args>
auto Bind(Result (*function)(Args...)) {
    return Binding<Result (*)(Args...)>{{std::nullopt, CallbackIdentity::OperationOf(function)}, function};
}

/// Binds a lambda that needs no owner because it holds only values and weak handles.
template <typename Handler>
auto Unowned(Handler handler) {
    return Binding<Handler>{{std::nullopt, CallbackIdentity::NewOperation()}, std::move(handler)};
}

}  // namespace nestvale
