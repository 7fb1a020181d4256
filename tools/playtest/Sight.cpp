/*
 * Answers what can be seen, read and tapped by walking the active objects of the stage and asking
 * Pointers which part of each is visible or reachable. Lookups by name go through Named and are
 * then narrowed to visible objects. Positions stay in the engine's coordinates except in
 * Describe's output, where Entry flips them for scripts.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include "engine/assets/Data.h"
#include "engine/canvas/Control.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/text/IShowsText.h"

namespace Sight {
namespace {

// Visits a parent before its children and skips everything below an inactive object.
template <class Visit>
void ForEachActive(const Object& object, const Visit& visit) {
    if (!object.IsActive()) return;
    visit(object);
    for (const Object* child : object.Children()) ForEachActive(*child, visit);
}

template <class Visit>
void ForEachActive(const Visit& visit) {
    for (const Object* root : Stage::Roots()) ForEachActive(*root, visit);
}

// The first enabled component that shows text decides, even if its text is empty.
std::string OwnText(const Object& object) {
    for (const Component* component : object.Components()) {
        const auto* text = dynamic_cast<const IShowsText*>(component);
        if (text && component->IsActiveAndEnabled()) return text->ShownText();
    }
    return {};
}

std::string Entry(const Object& object, const Rect& rect, bool tappable, std::string_view text) {
    // The top left corner is the least x with the greatest y, as the engine's y grows upwards. On
    // a screen 800 high, a top edge at 750 is written as 50.
    const glm::ivec2 corner(glm::round(Flip({rect.min.x, rect.max.y})));
    const glm::ivec2 size(glm::round(rect.Size()));
    std::string entry = "{\"path\":";
    AppendJsonString(entry, object.Path());
    entry +=
        fmt::format(R"(,"rect":[{},{},{},{}],"tappable":{},"text":)", corner.x, corner.y, size.x, size.y, tappable);
    AppendJsonString(entry, text);
    return entry + '}';
}

// The objects whose path ends in the name, or, for a name that begins with "/", whose path is the rest of it.
std::vector<Object*> Named(std::string_view name) {
    if (!name.starts_with('/')) return Stage::FindAll(name);
    std::vector<Object*> objects = Stage::FindAll(name.substr(1));
    // The search also matches ends of paths, so for "/Shop/Title" it could return
    // Canvas/Shop/Title, which is dropped here.
    std::erase_if(objects, [name](const Object* object) { return object->Path() != name.substr(1); });
    return objects;
}

}  // namespace

std::vector<Object*> AllVisible(std::string_view name) {
    std::vector<Object*> objects = Named(name);
    std::erase_if(objects, [](const Object* object) { return !Pointers::VisibleRect(*object); });
    return objects;
}

Object* Visible(std::string_view name) {
    const std::vector<Object*> objects = AllVisible(name);
    return objects.empty() ? nullptr : objects.front();
}

std::optional<Vec2> TapPoint(std::string_view name) {
    for (const Object* object : AllVisible(name)) {
        // An object can be visible and still have no point to tap, so later ones of the same name
        // get their turn.
        if (const std::optional<Vec2> point = Pointers::TapPoint(*object)) return point;
    }
    return std::nullopt;
}

std::vector<Vec2> AllTapPoints() {
    std::vector<Vec2> points;
    ForEachActive([&](const Object& object) {
        if (!Pointers::IsControl(object)) return;
        if (const std::optional<Vec2> point = Pointers::TapPoint(object)) points.push_back(*point);
    });
    return points;
}

std::string TextOf(const Object& object) {
    std::vector<std::string> texts;
    ForEachActive(object, [&](const Object& part) {
        std::string text = OwnText(part);
        // Visibility is tested for each part, so text scrolled out of view is left out even when
        // its parent shows.
        if (!text.empty() && Pointers::VisibleRect(part)) texts.push_back(std::move(text));
    });
    return fmt::to_string(fmt::join(texts, " "));
}

std::string Describe() {
    std::vector<std::string> entries;
    ForEachActive([&](const Object& object) {
        const bool answers = Pointers::IsControl(object);
        // An object with a Control that Pointers does not count as one is still listed, but as not
        // tappable.
        const bool isControl = answers || object.Get<Control>();
        // A control gathers the texts below it, so a button carries its label; the label also gets
        // an entry of its own.
        const std::string text = isControl ? TextOf(object) : OwnText(object);
        if (!isControl && text.empty()) return;
        if (const std::optional<Rect> rect = Pointers::VisibleRect(object)) {
            entries.push_back(Entry(object, *rect, answers && Pointers::TapPoint(object), text));
        }
    });
    return fmt::format("[{}]", fmt::join(entries, ","));
}

// Meant for a name that AllVisible found nothing for, as it does not test visibility itself. With
// several matches it speaks of the first.
std::string WhyNotVisible(std::string_view name) {
    const std::vector<Object*> objects = Named(name);
    if (objects.empty()) return fmt::format("there is no object \"{}\"", name);
    return fmt::format("\"{}\" is {}", objects.front()->Path(),
                       objects.front()->IsActive() ? "out of sight" : "hidden");
}

// Its own inverse, so one function serves both directions: on a height of 800, 750 becomes 50 and
// 50 becomes 750.
Vec2 Flip(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

}  // namespace Sight
