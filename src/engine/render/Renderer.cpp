/*
 * Holds what drawable components share: the list of enabled renderers, a cached world box, a
 * private material copy on demand, and events for coming into and out of view. Enabling and
 * disabling update the list and mark the listener cache as stale. ReportVisibility rebuilds that
 * cache when needed and raises an event where visibility differs from what was last reported.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Schema.h"
#include "engine/base/Guard.h"
#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace {

LiveList<Renderer> enabledRenderers;
// The enabled renderers that someone listens to, as they were when `listenedAt` was what FilledLists gave; looked for
// again after any event gained a listener or any renderer came or went.
std::vector<Renderer*> listened;
std::uint64_t listenedAt = 0;
bool renderersChanged = true;

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("color", &Renderer::color);
    schema.Field("material", &Renderer::material);
    schema.Field("sortingLayer", &Renderer::sortingLayer);
    schema.Field("sortingOrder", &Renderer::sortingOrder);
    schema.Field("sortPoint", &Renderer::sortPoint);
    schema.Field("onBecameVisible", &Renderer::OnBecameVisible);
    schema.Field("onBecameInvisible", &Renderer::OnBecameInvisible);
}

const Rect& Renderer::Bounds() const {
    const std::uint32_t stamp = Owner().PlacementStamp();
    const Rect local = LocalBounds();
    // Measures again only when the object's placement or the local box has changed, so a
    // MeasureBounds that depends on anything else can leave an old box here.
    if (stamp != measuredStamp || local != measuredLocal) {
        measuredStamp = stamp;
        measuredLocal = local;
        bounds = MeasureBounds(local);
    }
    return bounds;
}

Rect Renderer::MeasureBounds(const Rect& local) const {
    return Affine(Owner().WorldMatrix()).Bounds(local);
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && Camera::AnySees(*this);
}

Material& Renderer::OwnMaterial() {
    // The source is compared too, so that a copy of an earlier `material` is replaced. References
    // handed out to the old copy dangle from then on.
    if (!ownMaterial || ownMaterialSource != material) {
        ownMaterial = material ? material->Copy() : std::make_unique<Material>();
        ownMaterialSource = material;
    }
    return *ownMaterial;
}

const Material* Renderer::ActiveMaterial() const {
    return ownMaterial && ownMaterialSource == material ? ownMaterial.get() : material;
}

LiveList<Renderer>& Renderer::Enabled() {
    return enabledRenderers;
}

bool Renderer::IsListened() const {
    return OnBecameVisible.HasListeners() || OnBecameInvisible.HasListeners();
}

void Renderer::ReportVisibility() {
    if (std::exchange(renderersChanged, false) || listenedAt != EventBase::FilledLists()) {
        listenedAt = EventBase::FilledLists();
        listened.clear();
        enabledRenderers.ForEach([](Renderer& renderer) {
            if (renderer.IsListened()) listened.push_back(&renderer);
        });
    }
    // A listener may disable others, which are freed only at the end of the frame.
    for (std::size_t i = 0; i < listened.size(); ++i) {
        Renderer& renderer = *listened[i];
        // Both are asked again because a listener called earlier in this loop may have disabled
        // this renderer or removed its listeners.
        if (renderer.IsActiveAndEnabled() && renderer.IsListened()) renderer.SetReportedVisible(renderer.IsVisible());
    }
}

void Renderer::SetReportedVisible(bool visible) {
    // The new state is stored before the event is raised, and an unchanged state raises nothing.
    if (std::exchange(reportedVisible, visible) == visible) return;
    Guard([&] { (visible ? OnBecameVisible : OnBecameInvisible).Raise(); }, [this] { return Owner().Path(); });
}

std::uint32_t Renderer::NextSerial() {
    static std::uint32_t last = 0;
    // The first number is 1, which leaves 0 to a renderer that OnCreate has not reached.
    return ++last;
}

void Renderer::OnCreate() {
    serial = NextSerial();
}

void Renderer::OnEnable() {
    enabledRenderers.Add(this);
    renderersChanged = true;
}

void Renderer::OnDisable() {
    enabledRenderers.Remove(this);
    renderersChanged = true;
    // Raises OnBecameInvisible if it was last reported as visible.
    SetReportedVisible(false);
}
