/*
 * Adds the language, text table and world text types to the registry.
 */
#include "engine/text/RegisterText.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/text/Language.h"
#include "engine/text/WorldText.h"

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Language, TextTable, WorldText>();
}
