#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/KnownCast.h"
#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class Component;
class Remap;

// Whether a search of descendants also enters inactive objects.
enum class Inactive { Skip, Include };
// What stays the same when an object changes parent.
enum class Keep { World, Local };

// An object's rectangle within its parent's. The anchors are shares of the parent's rectangle; `size` is added to the
// span between them, and the object's local position is the offset of its pivot from them. Objects of the world leave
// all this alone, which makes it vanish.
struct Anchoring {
    Vec2 min{0.5f}, max{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size;

    // Covers the parent.
    static Anchoring Fill() { return {.min = Vec2(0), .max = Vec2(1)}; }
    bool operator==(const Anchoring&) const = default;
};

// A node of the scene: a name, a place and the components that give it a look and a behaviour.
class Object final : public Tracked {
public:
    // A new, active, empty object.
    static Object& Create(std::string name, Object* parent = nullptr);
    // A copy of this object, its descendants and their described fields, with the same name and local placement.
    Object& Clone(Object* parent = nullptr) const;
    // Destroys the object and its descendants at the end of the frame.
    void Destroy();
    // Whether this object or one above it is waiting for that.
    bool IsDoomed() const;
    // Lets a top-level object outlive scene changes.
    void KeepAcrossScenes() { survivesScenes = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // The names from the top down, joined by "/".
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    // Switched on, and so is everything above it.
    bool IsActive() const { return active; }
    // Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    // Components are created, enabled or disabled before this returns.
    void SetActive(bool on);

    // ---- The tree

    Object* Parent() const { return parent; }
    // Copy the list before changing it in a loop.
    const std::vector<Object*>& Children() const { return children; }
    // The descendant at a path of names ("Panel/Title"), or null.
    Object* Find(std::string_view path) const;
    // Whether this is the other object or lies below it.
    bool IsWithin(const Object& other) const;
    // To another parent (null: the top level) it is appended; to the same one nothing changes.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    // The index is limited to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // ---- Placement. On a canvas, world coordinates are screen pixels from the bottom left.

    // On a canvas, the offset from the anchors.
    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 value);
    // Keeps z.
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }
    // Degrees about x, y and z, applied in the order z, x, y.
    Vec3 LocalRotation() const { return rotation; }
    void SetLocalRotation(Vec3 degrees);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const;
    void SetPosition(Vec3 value);
    // Keeps z.
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    // The product of the scales from the top down.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * glm::vec4(localPoint, 1)); }
    // An axis scaled to zero gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Anchoring& GetAnchoring() const { return anchoring; }
    void SetAnchoring(const Anchoring& value);
    // The width and height of its rectangle.
    Vec2 Size() const {
        if (stale) Refresh();
        return size;
    }
    // Makes the rectangle that large, whatever the anchors.
    void SetSize(Vec2 value);
    // Its rectangle around its pivot.
    Rect LocalRect() const { return {-anchoring.pivot * Size(), (Vec2(1) - anchoring.pivot) * Size()}; }
    // The box around a local rectangle in the world.
    Rect WorldBounds(const Rect& local) const;
    Rect WorldRect() const { return WorldBounds(LocalRect()); }

    // Changes whenever the world matrix or the size may have, so that others can keep what they derive from them.
    std::uint32_t PlacementStamp() const {
        if (stale) Refresh();
        return placementStamp;
    }
    // Changes when a child comes, goes, moves among its siblings, is switched or changes its anchoring.
    std::uint32_t ChildrenStamp() const { return childrenStamp; }

    // ---- Components. T may also be a base class or an interface.

    // On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    const std::vector<Component*>& Components() const { return components; }

    // The first component of that class, or null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(CastTo<T>));
    }
    // The same, but throws if there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    // The first on this object or, depth first, below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<void*> found = Collect(CastTo<T>, inactive, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    // All on this object and, depth first, below it.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (void* component : Collect(CastTo<T>, inactive, SIZE_MAX)) found.push_back(static_cast<T*>(component));
        return found;
    }
    // The first on this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        for (const Object* object = this; object; object = object->parent) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Lifecycle;
    friend class Template;
    friend class TemplateBuilder;
    using Cast = void* (*)(Tracked*);

    template <class T>
    static void* CastTo(Tracked* component) {
        return KnownCast<T>(component);
    }

    explicit Object(std::string name);
    ~Object() override;

    void Attach(Component* component);
    void* FindComponent(Cast cast) const;
    std::vector<void*> Collect(Cast cast, Inactive inactive, std::size_t most) const;
    void Collect(Cast cast, Inactive inactive, std::size_t most, std::vector<void*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent);
    void Unlink();
    Object& CopyTree(Remap& remap) const;
    void CopyFields(const Remap& remap) const;

    Vec2 AnchorPoint() const;
    Vec3 WorldRotation() const;
    void Invalidate();
    void Refresh() const;

    std::string name;
    Object* parent = nullptr;
    std::vector<Object*> children;       // Owned.
    std::vector<Component*> components;  // Owned.
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool survivesScenes = false;
    bool inScene = false;  // False for the objects of a template, which never come to life.
    std::uint32_t childrenStamp = 0;

    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    Anchoring anchoring;

    mutable bool stale = true;
    // This object and each above it stand at the origin, unturned, unscaled and anchored at their parents' pivots, so
    // that a world point is the same point here.
    mutable bool plain = false;
    mutable std::uint32_t placementStamp = 0;
    mutable Vec2 size;
    mutable Mat4 world;
};
