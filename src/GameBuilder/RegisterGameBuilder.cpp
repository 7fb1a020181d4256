#include "GameBuilder/RegisterGameBuilder.h"

#include "GameBuilder/templates/CustomValueTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/TypeRegistry.h"

void RegisterGameBuilderTypes(TypeRegistry& types) {
    types.Add<CustomValueTemplate>();
    types.Add<UserManager>();
}
