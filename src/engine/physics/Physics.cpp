/*
 * Answers point and cast queries over the enabled colliders and tells triggers which colliders of
 * bodies entered or left. Components add and remove themselves in the two live lists, and
 * `contacts` remembers the pairs that are touching. Step finds the present pairs, ends the
 * remembered ones that are gone and then begins the new ones. Handlers may disable or destroy
 * colliders along the way, so `contacts` is changed before each event is raised.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Guard.h"
#include "engine/base/LiveList.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace {

// The handles are tested before use, as a handler may have destroyed either side since the pair
// was found.
struct Contact {
    Handle<Collider> trigger, visitor;

    bool IsPossible() const {
        return trigger && visitor && trigger->IsActiveAndEnabled() && visitor->IsActiveAndEnabled();
    }
    bool operator==(const Contact& other) const { return trigger == other.trigger && visitor == other.visitor; }
};

LiveList<Collider> colliders;
LiveList<Body> bodies;
std::vector<Contact> contacts;

// Greater is nearer: the sorting of the outermost group around the collider or else of its first picture, then the
// lower on the screen.
std::tuple<SortingLayer, int, float> Nearness(const Collider& collider) {
    const Object& object = collider.Owner();
    // Decides only between equal layers and orders: y 2 becomes -2 and y -1 becomes 1, which is
    // nearer.
    const float depth = -object.Position().y;
    const Renderer* picture = object.GetInChildren<Renderer>();
    const SortingGroup* group = SortingGroup::Around(picture ? &picture->Owner() : &object);
    if (!group) return {picture ? picture->sortingLayer : SortingLayer{}, picture ? picture->sortingOrder : 0, depth};
    while (const SortingGroup* outer = SortingGroup::Around(group->Owner().Parent())) group = outer;
    return {group->sortingLayer, group->sortingOrder, depth};
}

std::vector<Contact> FindContacts() {
    std::vector<Contact> found;
    if (bodies.IsEmpty()) return found;
    colliders.ForEach([&](Collider& trigger) {
        if (!trigger.isTrigger) return;
        bodies.ForEach([&](Body& body) {
            // A body does not set off triggers on or below its own object.
            if (trigger.Owner().IsWithin(body.Owner())) return;
            // With nested bodies the same pair can turn up twice; Step lets only the first
            // through.
            for (Collider* visitor : body.Owner().GetAllInChildren<Collider>()) {
                if (visitor->IsActiveAndEnabled() && trigger.Overlaps(*visitor)) found.push_back({trigger, visitor});
            }
        });
    });
    return found;
}

void Tell(const Contact& contact, Event<Collider&> Collider::*event) {
    if (!contact.trigger || !contact.visitor) return;
    Guard([&] { ((*contact.trigger).*event).Raise(*contact.visitor); },
          [&] { return "The trigger " + contact.trigger->Owner().Path(); });
}

// One at a time, as a handler may end others.
template <class Predicate>
void EndContacts(Predicate isOver) {
    for (auto found = std::ranges::find_if(contacts, isOver); found != contacts.end();
         found = std::ranges::find_if(contacts, isOver)) {
        // Copied and erased before the event, so that a handler which disables either collider
        // cannot bring about the same exit twice.
        const Contact contact = *found;
        contacts.erase(found);
        Tell(contact, &Collider::OnExit);
    }
}

bool Includes(const std::vector<Contact>& list, const Contact& contact) {
    return std::ranges::find(list, contact) != list.end();
}

}  // namespace

namespace Physics {

std::vector<Collider*> AllAt(Vec2 point, LayerMask layers) {
    std::vector<Collider*> found;
    colliders.ForEach([&](Collider& collider) {
        if (layers.Has(collider.Owner().GetLayer()) && collider.Contains(point)) found.push_back(&collider);
    });
    // Among equals, the newer is in front.
    std::ranges::stable_sort(found, {}, [](const Collider* collider) { return Nearness(*collider); });
    // The sort left the nearest last and equals in list order, so turning it round puts the
    // nearest first and later additions before earlier ones.
    std::ranges::reverse(found);
    return found;
}

Collider* At(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> found = AllAt(point, layers);
    return found.empty() ? nullptr : found.front();
}

std::optional<RayHit> Cast(Vec2 from, Vec2 to, LayerMask layers) {
    // From inside a shape, the first edge met would be its far side, so a start within a collider
    // is answered here.
    if (Collider* around = At(from, layers)) return RayHit{around, from, 0};
    std::optional<RayHit> nearest;
    colliders.ForEach([&](Collider& collider) {
        if (!layers.Has(collider.Owner().GetLayer())) return;
        const std::optional<float> share = Outline::FirstCrossing(collider.WorldCorners(), from, to);
        if (!share) return;
        const RayHit hit{&collider, Lerp(from, to, *share), glm::distance(from, to) * *share};
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

void Step() {
    const std::vector<Contact> present = FindContacts();
    EndContacts([&](const Contact& contact) { return !Includes(present, contact); });
    for (const Contact& contact : present) {
        // A handler earlier in this step may have disabled or destroyed either collider, so the
        // pair is tested again.
        if (!contact.IsPossible() || Includes(contacts, contact)) continue;
        // Noted before the event, so that a handler which disables a collider gets the matching
        // exit.
        contacts.push_back(contact);
        Tell(contact, &Collider::OnEnter);
    }
}

void Add(Collider& collider) {
    colliders.Add(&collider);
}

void Remove(Collider& collider) {
    colliders.Remove(&collider);
    EndContacts([&](const Contact& contact) { return contact.trigger == &collider || contact.visitor == &collider; });
}

void Add(Body& body) {
    bodies.Add(&body);
}

void Remove(Body& body) {
    // Contacts stay as they are; the next Step raises the exits, unless another body still
    // accounts for them.
    bodies.Remove(&body);
}

}  // namespace Physics
