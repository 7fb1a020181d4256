#include "devtools/RegisterDevtools.h"

#include "devtools/showcase/UIShowcase.h"
#include "engine/assets/TypeRegistry.h"

void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<UIShowcase, UIShowcaseButtons, UIShowcaseRow>();
}
