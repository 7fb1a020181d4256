#pragma once

#include "engine/assets/Asset.h"

class Object;

// A tree of objects to make copies of: a JSON file without a "class". A scene is a template too.
class Template final : public Asset {
public:
    ~Template() override;

    // A new copy with the template's name and local placement. Under an active parent (or none), its components have
    // been created and enabled when this returns.
    Object& Instantiate(Object* parent = nullptr) const;
    // The original, which is never active.
    Object& Root() const { return *root; }

    void Check(ContentCheck& check) const override;

private:
    friend class TemplateBuilder;

    Object* root = nullptr;
};
