#pragma once

#include "engine/scene/Component.h"

class Material;

// A part of a visual that takes the night material of the block, car or decoration it belongs to.
class IMaterialSetterInterface {
public:
    // Hands the material to every such part of a visual, hidden ones included.
    static void SetAll(const Object& visual, Material* material);

    virtual void SetMaterial(Material* material) = 0;

protected:
    ~IMaterialSetterInterface() = default;
};

// Puts the night material on the sprite of its object. Windows and lamps carry one, to glow in the dark.
class MaterialSetter final : public Component, public IMaterialSetterInterface {
public:
    static void Describe(Schema<MaterialSetter>& schema);

    void SetMaterial(Material* material) override;
};
