#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Handle.h"

struct Method;
struct MethodCall;

// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other) { Replace(other.subscriptions); }
    EventBase& operator=(const EventBase& other);
    ~EventBase() { Replace(nullptr); }

    bool HasListeners() const { return subscriptions && AnyListens(); }
    // Removes every subscription of one receiver, its lambdas included.
    void UnsubscribeAll(const Tracked* receiver);
    // Removes every subscription made by code; what content bound stays.
    void Clear();

    // For the content loader: adds an authored call.
    void Bind(Tracked& receiver, const Method& method, const MethodCall& call);
    // For cloning: takes over the other's authored calls, aimed at the receivers' copies.
    void CopyBindings(const EventBase& other, const class Remap& remap);
    // Subscriptions held by all events together, to watch for leaks.
    static std::size_t TotalSubscriptions();
    // Counts every time that any event was given a list of listeners: it has not changed, no event has gained one.
    static std::uint64_t FilledLists();

protected:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;
    struct Subscription {
        Life receiver;
        MethodBytes method{};
        void (*thunk)() = nullptr;    // Null for an authored call.
        std::shared_ptr<void> state;  // The lambda or the authored call.
    };
    // Never changed once shared, so holding it is a snapshot.
    using List = std::shared_ptr<const std::vector<Subscription>>;

    template <class M>
    static MethodBytes BytesOf(M method) {
        MethodBytes bytes;
        static_assert(sizeof method == sizeof bytes);
        std::memcpy(&bytes, &method, sizeof bytes);
        return bytes;
    }

    void Add(Subscription subscription);
    void Remove(Life receiver, const MethodBytes& method);
    static void CallBound(const Subscription& subscription, Tracked& receiver, double number);

    List subscriptions;

private:
    bool AnyListens() const;
    template <class Predicate>
    std::vector<Subscription> LiveWithout(Predicate unwanted) const;
    void Replace(List list);
};

// Calls its receivers in subscription order, over a snapshot: a handler may change or raise the event again. A
// destroyed receiver is never called and needs no clean-up. As a described field it also holds authored calls.
template <class... Args>
class Event : public EventBase {
public:
    // The handler is a method of the receiver or a lambda, and takes all the arguments or none. Subscribing a method
    // again moves it to the end; it is never called twice.
    template <class Receiver, class Handler>
    void Subscribe(Receiver* receiver, Handler handler) {
        Subscription subscription{.receiver = receiver->GetLife()};
        Thunk thunk;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscription.method = BytesOf(handler);
            thunk = [](const Subscription& self, Tracked& target, [[maybe_unused]] Args... args) {
                Handler method;
                std::memcpy(&method, &self.method, sizeof method);
                if constexpr (std::is_invocable_v<Handler, Receiver&, Args...>) {
                    (static_cast<Receiver&>(target).*method)(args...);
                } else {
                    (static_cast<Receiver&>(target).*method)();
                }
            };
        } else {
            subscription.state = std::make_shared<Handler>(std::move(handler));
            thunk = [](const Subscription& self, Tracked&, [[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Handler&, Args...>) {
                    (*static_cast<Handler*>(self.state.get()))(args...);
                } else {
                    (*static_cast<Handler*>(self.state.get()))();
                }
            };
        }
        subscription.thunk = reinterpret_cast<void (*)()>(thunk);
        Add(std::move(subscription));
    }

    template <class Handler>
    requires std::is_member_function_pointer_v<Handler>
    void Unsubscribe(const Tracked* receiver, Handler method) { Remove(receiver->GetLife(), BytesOf(method)); }

    void Raise(Args... args) const {
        const List snapshot = subscriptions;
        if (!snapshot) return;
        for (const Subscription& subscription : *snapshot) {
            Tracked* target = subscription.receiver.Target();
            if (!target || !target->HearsEvents()) continue;
            if (subscription.thunk) {
                reinterpret_cast<Thunk>(subscription.thunk)(subscription, *target, args...);
            } else if constexpr (sizeof...(Args) == 1 && (std::is_arithmetic_v<Args> && ...)) {
                CallBound(subscription, *target, args...);
            } else {
                CallBound(subscription, *target, 0);
            }
        }
    }

private:
    using Thunk = void (*)(const Subscription&, Tracked&, Args...);
};
