#include "engine/render/Renderer.h"

#include "engine/assets/Schema.h"
#include "engine/base/Guard.h"
#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace {

LiveList<Renderer> enabledRenderers;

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

void Renderer::ReportVisibility() {
    enabledRenderers.ForEach([](Renderer& renderer) {
        if (renderer.OnBecameVisible.HasListeners() || renderer.OnBecameInvisible.HasListeners()) {
            renderer.SetReportedVisible(renderer.IsVisible());
        }
    });
}

void Renderer::SetReportedVisible(bool visible) {
    if (std::exchange(reportedVisible, visible) == visible) return;
    Guard([&] { (visible ? OnBecameVisible : OnBecameInvisible).Raise(); }, [this] { return Owner().Path(); });
}

std::uint32_t Renderer::NextSerial() {
    static std::uint32_t last = 0;
    return ++last;
}

void Renderer::OnCreate() {
    serial = NextSerial();
}

void Renderer::OnEnable() {
    enabledRenderers.Add(this);
}

void Renderer::OnDisable() {
    enabledRenderers.Remove(this);
    SetReportedVisible(false);
}
