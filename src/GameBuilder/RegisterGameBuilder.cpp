#include "GameBuilder/RegisterGameBuilder.h"

#include "GameBuilder/templates/CustomValueTemplate.h"
#include "engine/assets/TypeRegistry.h"

void RegisterGameBuilderTypes(TypeRegistry& types) {
    types.Add<CustomValueTemplate>();
}
