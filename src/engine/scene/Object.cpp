/*
 * Keeps the tree of objects, their placement and their components. A change to placement marks the
 * object and those below it stale, and the world matrix and size are worked out again when someone
 * next asks, parents first. Changes to the tree or the switches end in Lifecycle::Refresh, which
 * makes the due calls to components, so the object must be fully linked and placed by then.
 * Copying takes two passes, first the trees and then the fields, so that references within the
 * copied tree can be led to the copies.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/TypeRegistry.h"
#include "engine/base/Remap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

namespace {

glm::mat3 RotationMatrix(Vec3 degrees) {
    const auto about = [](int axis, float angle) {
        // The two axes that turn, in cyclic order. About z, u is x and v is y, so 90 degrees takes
        // the x axis to the y axis.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        glm::mat3 turn(1);
        turn[u][u] = turn[v][v] = std::cos(glm::radians(angle));
        turn[u][v] = std::sin(glm::radians(angle));
        turn[v][u] = -turn[u][v];
        return turn;
    };
    if (degrees.x == 0 && degrees.y == 0) return degrees.z == 0 ? glm::mat3(1) : about(2, degrees.z);
    // The rightmost matrix acts first: z, then x, then y.
    return about(1, degrees.y) * about(0, degrees.x) * about(2, degrees.z);
}

Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Children are not unlinked, as the list goes too. The object itself must already be out of
    // its own parent's list.
    for (Object* child : children) delete child;
    for (Component* component : components) delete component;
    if (inScene) --Lifecycle::objectCount;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name));
    object.inScene = true;
    ++Lifecycle::objectCount;
    object.Link(parent);
    Lifecycle::Refresh(object);
    return object;
}

Object& Object::Clone(Object* copyParent) const {
    Remap remap;
    Object& copy = CopyTree(remap);
    CopyFields(remap);
    copy.Link(copyParent);
    // Comes last, because it may run OnCreate and OnEnable, which should find the fields filled in
    // and the parent set.
    Lifecycle::Refresh(copy);
    return copy;
}

Object& Object::CopyTree(Remap& remap) const {
    Object& copy = *new Object(name);
    remap.Add(*this, copy);
    // Set even when the source belongs to a template: this is what lets the copy come to life.
    copy.inScene = true;
    ++Lifecycle::objectCount;
    copy.layer = layer;
    copy.activeSelf = activeSelf;
    copy.position = position;
    copy.rotation = rotation;
    copy.scale = scale;
    copy.anchoring = anchoring;
    for (const Component* component : components) {
        const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(typeid(*component));
        if (!entry) continue;  // Added by code, and so will the copy's be.
        auto* made = static_cast<Component*>(entry->create());
        made->enabled = component->enabled;
        remap.Add(*component, *made);
        // The copy is not active yet, so attaching calls no hook.
        copy.Attach(made);
    }
    for (const Object* child : children) child->CopyTree(remap).Link(&copy);
    return copy;
}

void Object::CopyFields(const Remap& remap) const {
    for (Component* component : components) {
        if (const TypeInfo* type = component->DescribedType()) {
            // Fields that point into the copied tree need the finished remap, which is why this is
            // not done in CopyTree.
            type->CopyFields(InstanceOf(*remap(component)), InstanceOf(*component), remap);
        }
    }
    for (const Object* child : children) child->CopyFields(remap);
}

void Object::Destroy() {
    // The flag queues an object once, however often it is destroyed. Objects of a template are
    // left alone.
    if (inScene && !std::exchange(doomed, true)) Lifecycle::DestroyLater(*this);
}

bool Object::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    if (parent) ++parent->childrenStamp;
    // Under an inactive parent this changes nothing for the components; the switch takes effect
    // when the parent becomes active.
    Lifecycle::Refresh(*this);
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name. If the first "Panel" has no "Title", the search for
        // "Panel/Title" goes on to the next "Panel".
        if (Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Lifecycle::roots;
}

void Object::Link(Object* newParent) {
    parent = newParent;
    // The root of a template has neither a parent nor a scene, and must not appear among the
    // top-level objects.
    if (parent || inScene) Siblings().push_back(this);
    if (parent) ++parent->childrenStamp;
    Invalidate();
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    if (parent) ++parent->childrenStamp;
    parent = nullptr;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    // Without this the tree could close into a ring, and the walks up and down it would never end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before unlinking, since all three depend on the old parent.
    const Vec3 worldPosition = Position(), worldRotation = WorldRotation(), worldScale = WorldScale();
    Unlink();
    Link(newParent);
    if (keep == Keep::World) {
        // Rotation and scale are written without Invalidate: Link has just marked this object
        // stale, and nothing up to SetPosition refreshes it.
        rotation = parent ? worldRotation - parent->WorldRotation() : worldRotation;
        // World scale 2 under a parent scaled by 4 becomes 0.5. Where the parent's scale is 0 no
        // value would do, so the local one stays.
        scale = parent ? DivideOr(worldScale, parent->WorldScale(), scale) : worldScale;
        SetPosition(worldPosition);
    }
    Lifecycle::Refresh(*this);
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts among the other siblings, as this one has been taken out: A in A, B, C
    // moved to 2 gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) ++parent->childrenStamp;
}

void Object::SetAsLastSibling() {
    // One more than the last place once this object is taken out; SetSiblingIndex limits it.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Object::SetLocalPosition(Vec3 value) {
    // Setting the same value again leaves the placement stamp alone, so whatever others derived
    // from it stays valid.
    if (std::exchange(position, value) != value) Invalidate();
}

void Object::SetLocalRotation(Vec3 degrees) {
    if (std::exchange(rotation, degrees) != degrees) Invalidate();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) Invalidate();
}

void Object::SetPosition(Vec3 value) {
    if (!parent) return SetLocalPosition(value);
    // Under a plain parent, as the town's walkers and cars are, undoing each step above gives the same numbers back.
    if (parent->stale) parent->Refresh();
    // The plain flag is worked out by Refresh, so the parent had to be brought up to date first.
    SetLocalPosition((parent->plain ? value : parent->ToLocal(value)) - Vec3(AnchorPoint(), 0));
}

Vec3 Object::Position() const {
    if (!stale || !parent) return Vec3(WorldMatrix()[3]);
    // The last column of the world matrix alone, as a refresh would make it: whoever needs the axes too refreshes.
    const Mat4& outer = parent->WorldMatrix();
    const Vec3 place = position + Vec3(AnchorPoint(), 0);
    return Vec3(outer[0] * place.x + outer[1] * place.y + outer[2] * place.z + outer[3]);
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

// Exact for turns about one axis, which is all that re-parenting has to keep.
Vec3 Object::WorldRotation() const {
    return parent ? parent->WorldRotation() + rotation : rotation;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Works from the top of the tree down, undoing each object's move, then its turn, then its
    // scale. With position 10 and scale 2, the world point 14 becomes 2.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = inParent - position - Vec3(AnchorPoint(), 0);
    // A row vector times a rotation undoes it. Most objects are neither turned nor scaled, and then nothing is undone.
    if (rotation != Vec3(0)) local = local * RotationMatrix(rotation);
    return scale == Vec3(1) ? local : DivideOr(local, scale, Vec3(0));
}

void Object::SetAnchoring(const Anchoring& value) {
    if (std::exchange(anchoring, value) == value) return;
    if (parent) ++parent->childrenStamp;
    Invalidate();
}

void Object::SetSize(Vec2 value) {
    Anchoring resized = anchoring;
    // Refresh adds the span between the anchors back on. To be 150 wide in a parent 200 wide with
    // anchors at 0 and 1, the size becomes -50.
    resized.size = parent ? value - (anchoring.max - anchoring.min) * parent->Size() : value;
    SetAnchoring(resized);
}

Rect Object::WorldBounds(const Rect& local) const {
    const Mat4& matrix = WorldMatrix();
    const Vec2 size = local.Size();
    // Absolute values give the extent of the turned rectangle: a 2 by 2 square turned by 45
    // degrees needs a box about 2.83 wide.
    return Rect::Around(ToWorld(Vec3(local.Centre(), 0)),
                        glm::abs(Vec2(matrix[0])) * size.x + glm::abs(Vec2(matrix[1])) * size.y);
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return {};
    // Measured from the parent's pivot. With that in the middle of a 200 by 100 parent, anchors at
    // 1 give (100, 50), the top right corner.
    return (anchoring.min + (anchoring.max - anchoring.min) * anchoring.pivot - parent->anchoring.pivot) *
           parent->Size();
}

void Object::Invalidate() {
    // Below a stale object everything is stale already.
    if (std::exchange(stale, true)) return;
    for (Object* child : children) child->Invalidate();
}

void Object::Refresh() const {
    // AnchorPoint asks the parent for its Size, which refreshes it, so the parent's size and plain
    // can be read directly below.
    const Vec3 place = position + Vec3(AnchorPoint(), 0);
    size = anchoring.size;
    if (parent && rotation == Vec3(0)) {
        // Unturned, the axes are the parent's scaled and the place is the parent's matrix times it: a quarter of the
        // full product, and the same numbers.
        const Mat4& outer = parent->WorldMatrix();
        world = Mat4(outer[0] * scale.x, outer[1] * scale.y, outer[2] * scale.z,
                     outer[0] * place.x + outer[1] * place.y + outer[2] * place.z + outer[3]);
        size += (anchoring.max - anchoring.min) * parent->size;
    } else {
        const glm::mat3 turn = RotationMatrix(rotation);
        // The columns are the turned axes, each times its scale, so a point is scaled first, then
        // turned, then moved.
        world = Mat4(glm::vec4(turn[0] * scale.x, 0), glm::vec4(turn[1] * scale.y, 0), glm::vec4(turn[2] * scale.z, 0),
                     glm::vec4(place, 1));
        if (parent) {
            world = parent->WorldMatrix() * world;
            size += (anchoring.max - anchoring.min) * parent->size;
        }
    }
    plain = position == Vec3(0) && place == Vec3(0) && rotation == Vec3(0) && scale == Vec3(1) &&
            (!parent || parent->plain);
    stale = false;
    // Counted here and not in Invalidate, so several changes between two readings count as one.
    ++placementStamp;
}

void Object::Attach(Component* component) {
    component->owner = this;
    components.push_back(component);
    // On an inactive object the component just waits; Lifecycle::Refresh creates it when the
    // object becomes active.
    if (active) Lifecycle::Added(*component);
}

void* Object::FindComponent(Cast cast) const {
    for (Component* component : components) {
        // The pointer comes from a cast to the wanted class and has to be cast back to that same
        // class, not to Component.
        if (void* found = cast(component)) return found;
    }
    return nullptr;
}

std::vector<void*> Object::Collect(Cast cast, Inactive inactive, std::size_t most) const {
    std::vector<void*> found;
    Collect(cast, inactive, most, found);
    return found;
}

void Object::Collect(Cast cast, Inactive inactive, std::size_t most, std::vector<void*>& found) const {
    for (Component* component : components) {
        if (void* typed = cast(component)) found.push_back(typed);
    }
    for (const Object* child : children) {
        // Checked between children only, so an object with several matches can take the result
        // past the limit; callers must not count on the exact number.
        if (found.size() >= most) return;
        // The switch of the object where the search starts is not looked at, so its own components
        // are found even while it is inactive.
        if (child->activeSelf || inactive == Inactive::Include) child->Collect(cast, inactive, most, found);
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + ClassName(type));
}
