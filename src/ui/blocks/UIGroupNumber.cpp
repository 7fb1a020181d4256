/*
 * Draws a group's number as the text GetUnit gives for it; a number set through the schema alone
 * stays undrawn until SetNumber or GroupNember is called.
 */
#include "ui/blocks/UIGroupNumber.h"

#include "GameBuilder/templates/CustomValueTemplate.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

void UIGroupNumber::Describe(Schema<UIGroupNumber>& schema) {
    schema.Required("numberText", &UIGroupNumber::numberText);
    schema.Required("customValueTemplate", &UIGroupNumber::customValueTemplate);
    schema.Field("groupNumber", &UIGroupNumber::groupNumber);
}

void UIGroupNumber::SetNumber() {
    numberText->SetText(customValueTemplate->GetUnit(groupNumber));
}
