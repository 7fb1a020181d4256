#include "engine/text/RegisterText.h"

#include <fmt/core.h>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/Language.h"
#include "engine/text/WorldText.h"

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Language, TextTable, WorldText>();
    types.AddCheck([](ContentCheck& check) {
        check.Require(Font::IsInstalled(), {}, fmt::format("the font {} is missing; install fonts-nanum", Font::file));
    });
}
