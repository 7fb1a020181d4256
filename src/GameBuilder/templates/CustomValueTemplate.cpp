/*
 * Looks up unit texts by index in a table filled from content. Both text lookups go through Find,
 * so they agree on the row.
 */
#include "GameBuilder/templates/CustomValueTemplate.h"

#include <algorithm>

#include "engine/assets/Schema.h"

void CustomValueTemplate::CustomValueData::Describe(Schema<CustomValueData>& schema) {
    schema.Field("name", &CustomValueData::name);
    schema.Required("index", &CustomValueData::index);
    schema.Required("unit", &CustomValueData::unit);
}

void CustomValueTemplate::Describe(Schema<CustomValueTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("AllCustomValues", &CustomValueTemplate::AllCustomValues);
}

const CustomValueTemplate::CustomValueData* CustomValueTemplate::Find(int index) const {
    // With duplicate indices the first row wins. The pointer leads into the vector and lasts only
    // until AllCustomValues changes.
    const auto row = std::ranges::find(AllCustomValues, index, &CustomValueData::index);
    return row == AllCustomValues.end() ? nullptr : &*row;
}

const std::string* CustomValueTemplate::FindUnit(int index) const {
    const CustomValueData* row = Find(index);
    return row ? &row->unit : nullptr;
}

// A missing row and an empty unit look the same here; FindUnit tells them apart.
std::string CustomValueTemplate::GetUnit(int index) const {
    const CustomValueData* row = Find(index);
    return row ? row->unit : std::string();
}
