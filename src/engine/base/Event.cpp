/*
 * Keeps an event's subscriptions in a shared list that is not altered once stored. A change
 * filters the live entries into a new vector and hands it to Replace, which swaps it in and keeps
 * the global counts, so a Raise still walking the old list is undisturbed. Entries with a thunk
 * were made by code; those without are authored calls, whose state is a BoundCall that CallBound
 * runs.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Method.h"
#include "engine/base/Remap.h"

namespace {

struct BoundCall {
    const Method* method;
    MethodCall call;
};

// Events that share one list after a copy each count its entries.
std::size_t totalSubscriptions = 0;
std::uint64_t filledLists = 0;

}  // namespace

// Every change builds a new list, and drops the dead receivers on the way.
template <class Predicate>
std::vector<EventBase::Subscription> EventBase::LiveWithout(Predicate unwanted) const {
    std::vector<Subscription> kept;
    if (!subscriptions) return kept;
    // The spare place lets Add push its entry without reallocating.
    kept.reserve(subscriptions->size() + 1);
    for (const Subscription& subscription : *subscriptions) {
        if (subscription.receiver.Target() && !unwanted(subscription)) kept.push_back(subscription);
    }
    return kept;
}

void EventBase::Replace(List list) {
    if (subscriptions) totalSubscriptions -= subscriptions->size();
    // An empty list is stored as null, so a list that is present has at least one entry, though
    // its receiver may have died since.
    subscriptions = list && !list->empty() ? std::move(list) : nullptr;
    if (subscriptions) {
        totalSubscriptions += subscriptions->size();
        ++filledLists;
    }
}

EventBase& EventBase::operator=(const EventBase& other) {
    Replace(other.subscriptions);
    return *this;
}

bool EventBase::AnyListens() const {
    return std::ranges::any_of(*subscriptions, [](const Subscription& each) { return each.receiver.Target(); });
}

void EventBase::Add(Subscription added) {
    // A method subscription has no state, so it replaces its earlier entry; lambdas and authored
    // calls carry state and pile up.
    std::vector<Subscription> list = LiveWithout([&](const Subscription& each) {
        return !added.state && each.receiver == added.receiver && each.method == added.method;
    });
    list.push_back(std::move(added));
    Replace(std::make_shared<std::vector<Subscription>>(std::move(list)));
}

void EventBase::Remove(Life receiver, const MethodBytes& method) {
    if (!subscriptions) return;
    Replace(std::make_shared<std::vector<Subscription>>(
        LiveWithout([&](const Subscription& each) { return each.receiver == receiver && each.method == method; })));
}

void EventBase::UnsubscribeAll(const Tracked* receiver) {
    // Authored calls have no thunk, so they stay bound even when aimed at this receiver.
    Replace(std::make_shared<std::vector<Subscription>>(
        LiveWithout([&](const Subscription& each) { return each.thunk && each.receiver == receiver->GetLife(); })));
}

void EventBase::Clear() {
    Replace(std::make_shared<std::vector<Subscription>>(
        LiveWithout([](const Subscription& each) { return each.thunk != nullptr; })));
}

void EventBase::Bind(Tracked& receiver, const Method& method, const MethodCall& call) {
    // Only the method's address is kept, so the Method must outlive every event holding this call,
    // copies included.
    Add({.receiver = receiver.GetLife(), .state = std::make_shared<BoundCall>(&method, call)});
}

void EventBase::CopyBindings(const EventBase& other, const Remap& remap) {
    if (!subscriptions && !other.subscriptions) return;
    // The other's authored calls come first, then this event's own code subscriptions; its
    // previous authored calls drop out.
    std::vector<Subscription> list = other.LiveWithout([](const Subscription& each) { return each.thunk != nullptr; });
    // LiveWithout has just dropped the dead receivers, so Target is not null here.
    for (Subscription& each : list) each.receiver = remap(each.receiver.Target())->GetLife();
    for (Subscription& each : LiveWithout([](const Subscription& own) { return !own.thunk; })) list.push_back(each);
    Replace(std::make_shared<std::vector<Subscription>>(std::move(list)));
}

std::size_t EventBase::TotalSubscriptions() {
    return totalSubscriptions;
}

std::uint64_t EventBase::FilledLists() {
    return filledLists;
}

void EventBase::CallBound(const Subscription& subscription, Tracked& receiver, double number) {
    // The cast is valid only for an entry made by Bind, which is why Raise tests thunk first.
    const auto& bound = *static_cast<const BoundCall*>(subscription.state.get());
    bound.call.Invoke(*bound.method, receiver, number);
}
