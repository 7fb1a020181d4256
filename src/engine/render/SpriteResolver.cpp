/*
 * Refresh finds the library and the component to fill, and Resolve puts the sprite there.
 * Enabling, selecting and a library's change go through Refresh; animation goes straight to
 * Resolve with what was found before.
 */
#include "engine/render/SpriteResolver.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"

void SpriteResolver::Describe(Schema<SpriteResolver>& schema) {
    schema.Field("category", &SpriteResolver::category);
    schema.Field("label", &SpriteResolver::label);
    schema.Method("SetLabel", &SpriteResolver::SetLabel);
}

void SpriteResolver::Check(ContentCheck& check) const {
    check.Require(Owner().Get<SpriteRenderer>() || Owner().Get<Image>(), "",
                  "needs a SpriteRenderer or an Image on its object");
}

void SpriteResolver::Select(std::string_view newCategory, std::string_view newLabel) {
    category = newCategory;
    label = newLabel;
    Refresh();
}

void SpriteResolver::Refresh() {
    library = Owner().GetInParents<SpriteLibrary>();
    renderer = Owner().Get<SpriteRenderer>();
    image = Owner().Get<Image>();
    Resolve();
}

void SpriteResolver::OnAnimated() {
    // Comparing with what was last resolved spares a lookup when the animation left both keys
    // alone.
    if (label != shownLabel || category != shownCategory) Resolve();
}

void SpriteResolver::Resolve() {
    // Noted even if there is no set to ask, so OnAnimated does not try the same pair again; a
    // Refresh does.
    shownCategory = category;
    shownLabel = label;
    if (!library || !library->GetSpriteSet()) return;
    Sprite* sprite = library->GetSpriteSet()->Find(category, label);
    // The renderer takes precedence if the object has both.
    if (renderer) {
        renderer->sprite = sprite;
    } else if (image) {
        image->SetSprite(sprite);
    }
}
