#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// How pointer events find their receivers; shared by the dispatch and the queries.
namespace PointerSearch {

// The component as that kind of handler, if it is one and is listening.
template <class Handler>
Handler* Listening(Component* component) {
    return component && component->IsActiveAndEnabled() ? KnownCast<Handler>(component) : nullptr;
}

template <class... Handlers>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](Component* component) { return (Listening<Handlers>(component) || ...); });
}

// The object itself or the nearest above it with a handler of one of those kinds.
template <class... Handlers>
Object* Nearest(Object* object) {
    while (object && !Handles<Handlers...>(*object)) object = object->Parent();
    return object;
}

// Who gets the down, the up and the click of a press on an object. It is one object for all three, so that a button
// inside a pressable card keeps the whole press to itself.
inline Object* PressReceiver(Object* hit) {
    return Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

}  // namespace PointerSearch
