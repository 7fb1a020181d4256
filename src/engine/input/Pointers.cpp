/*
 * Turns the frame's pointer state into handler calls. Run finds the object under the pointer,
 * updates the hover, and then takes the press through its stages: down, a possible drag, up, click
 * and drag end. One dispatcher keeps the objects of the current press between frames, so Run has
 * to follow Input::BeginFrame and be called once a frame.
 */
#include "engine/input/Pointers.h"

#include "engine/base/Guard.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSearch.h"

namespace {

using namespace PointerSearch;

// In canvas pixels. A press that strays no further is still a tap.
constexpr float dragThreshold = 16;
// A pointer that neither moves nor presses looks again this often for what has come under it.
constexpr float stillLookSeconds = 0.1f;

// Calls every listening handler of one kind on an object, which may be null.
template <class Handler>
void Send(const Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // A handler may add components.
    const std::vector<Component*> components = object->Components();
    // Listening is asked again for each component, so one that an earlier handler has disabled is
    // skipped.
    for (Component* component : components) {
        if (Handler* handler = Listening<Handler>(component)) {
            Guard([&] { (handler->*method)(event); }, [&] { return object->Path(); });
        }
    }
}

class Dispatcher {
public:
    void Run();

private:
    void Hover(Object* hit);
    void Press(Object* hit);
    void Move();
    void BeginDrag();
    void Release(Object* hit);
    void CancelPress();
    Object* LookUp(bool moved);

    PointerEvent event;
    Handle<Object> lastHit;
    bool hitSomething = false;
    float sinceLook = 0;
    bool byTouch = false;
    bool strayed = false;
    std::vector<Handle<Object>> hovered;
    Handle<Object> pressedHit;
    Handle<Object> receiver;
    Handle<Object> dragged;
};

void Dispatcher::Run() {
    // The event still holds the last frame's position here, so this comparison has to come before
    // the update.
    const bool moved = event.position != Input::PointerPosition();
    event.position = Input::PointerPosition();
    event.wheel = Input::Wheel();
    if (Input::PointerPressed()) {
        byTouch = !Input::Touches().empty();
    } else if (moved && !Input::PointerHeld() && !Input::PointerReleased()) {
        // The pointer moving with nothing held means that a mouse is in use again, so hovering
        // resumes.
        byTouch = false;
    }

    // A lifted finger hovers over nothing.
    const bool present = !byTouch || Input::PointerHeld() || Input::PointerReleased();
    Object* hit = present ? LookUp(moved) : nullptr;
    // During a drag the hover stays with the dragged object, even when the pointer leaves it.
    Hover(dragged ? dragged.Get() : hit);
    if (Input::PointerPressed()) {
        Press(hit);
    } else if (Input::PointerHeld() || Input::PointerReleased()) {
        Move();
    }
    if (Input::PointerReleased()) Release(hit);
    if (event.wheel != 0) Send(Nearest<IWheelHandler>(hit), &IWheelHandler::OnWheel, event);
}

Object* Dispatcher::LookUp(bool moved) {
    sinceLook += Time::UnscaledDelta();
    const bool acts = Input::PointerPressed() || Input::PointerReleased() || event.wheel != 0;
    // What was under it may have gone since.
    const bool gone = hitSomething && (!lastHit || !lastHit->IsActive());
    // The search is costly enough to reuse its result: at 60 frames a second, a still pointer
    // searches about every sixth frame. Presses, releases and wheel turns search anew, as they
    // must act on what is there now.
    if (moved || acts || gone || sinceLook >= stillLookSeconds) {
        lastHit = Pointers::TopAt(event.position);
        hitSomething = lastHit;
        sinceLook = 0;
    }
    return lastHit.Get();
}

void Dispatcher::Hover(Object* hit) {
    std::vector<Handle<Object>> now;
    for (Object* object = hit; object; object = object->Parent()) now.push_back(object);
    // The new chain is stored before any handler runs. An object in both chains gets neither call,
    // so moving between two children does not exit their parent.
    const std::vector<Handle<Object>> before = std::exchange(hovered, now);
    const auto isIn = [](const std::vector<Handle<Object>>& list, const Object* object) {
        return std::ranges::any_of(list, [&](const Object* member) { return member == object; });
    };
    for (const Object* object : before) {
        if (!isIn(now, object)) Send(object, &IPointerExitHandler::OnPointerExit, event);
    }
    for (const Object* object : now) {
        if (!isIn(before, object)) Send(object, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void Dispatcher::Press(Object* hit) {
    event.pressPosition = event.position;
    strayed = false;
    pressedHit = hit;
    receiver = PressReceiver(hit);
    Send(receiver, &IPointerDownHandler::OnPointerDown, event);
}

void Dispatcher::Move() {
    // A second finger makes it a pinch.
    if (Input::Touches().size() > 1) CancelPress();
    // At a canvas scale of 2 the press may stray 32 screen pixels. The test passes once per press,
    // so coming back does not undo it.
    if (!strayed && glm::distance(event.position, event.pressPosition) > dragThreshold * Canvas::Scale()) {
        strayed = true;
        BeginDrag();
        // The world follows a drag of the camera, so the release would land on what was pressed.
        const bool inWorld = pressedHit && !pressedHit->GetInParents<Canvas>();
        // A drag by the receiver itself, as with a slider, keeps the press until the release. A
        // drag by another object ends it early. If nobody drags, a press on the canvas stays alive
        // and can still click.
        if (dragged ? dragged != receiver.Get() : inWorld) CancelPress();
    }
    Send(dragged, &IDragHandler::OnDrag, event);
}

void Dispatcher::BeginDrag() {
    // The search climbs from the pressed object and goes on past each handler that refuses.
    for (Object* object = pressedHit; object && !dragged; object = object->Parent()) {
        if (auto* handler = Listening<IDragHandler>(dynamic_cast<Component*>(object->Get<IDragHandler>()))) {
            Guard([&] { dragged = handler->OnDragBegin(event) ? object : nullptr; }, [&] { return object->Path(); });
        }
    }
}

void Dispatcher::Release(Object* hit) {
    const Object* pressed = std::exchange(receiver, nullptr);
    // This is settled before the up is sent, because that handler may move or hide things. After a
    // cancelled press there is no receiver, and Send ignores null.
    const bool clicked = !dragged && PressReceiver(hit) == pressed;
    pressedHit = nullptr;
    Send(pressed, &IPointerUpHandler::OnPointerUp, event);
    if (clicked) Send(pressed, &IPointerClickHandler::OnPointerClick, event);
    // The drag is already cleared when its end is heard, and the up has come before it.
    Send(std::exchange(dragged, nullptr), &IDragHandler::OnDragEnd, event);
}

void Dispatcher::CancelPress() {
    // Emptying the receiver makes a second cancel harmless and rules out a click, while pressedHit
    // stays, so a drag can still begin.
    Send(std::exchange(receiver, nullptr), &IPointerUpHandler::OnPointerUp, event);
}

Dispatcher dispatcher;

}  // namespace

void Pointers::Dispatch() {
    dispatcher.Run();
}

void Pointers::Reset() {
    dispatcher = {};
}
