/*
 * Owns the original object tree, which it clones, checks and finally deletes.
 */
#include "engine/scene/Template.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/TypeInfo.h"
#include "engine/scene/Component.h"

Template::~Template() {
    delete root;
}

Object& Template::Instantiate(Object* parent) const {
    return root->Clone(parent);
}

void Template::Check(ContentCheck& check) const {
    // The original is never active, so a walk that skipped inactive objects would miss its
    // components.
    for (const Component* component : root->GetAllInChildren<Component>(Inactive::Include)) {
        ContentCheck inner = check.At(component->Owner().Path() + ": " + component->DescribedType()->name);
        component->Check(inner);
    }
}
