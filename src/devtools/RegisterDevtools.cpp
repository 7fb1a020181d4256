#include "devtools/RegisterDevtools.h"

#include "devtools/ads/DummyAds.h"
#include "devtools/cheats/DeveloperBuildKey.h"
#include "devtools/showcase/UIShowcase.h"
#include "engine/assets/TypeRegistry.h"

void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<UIShowcase, UIShowcaseButtons, UIShowcaseRow>();
    types.Add<DeveloperBuildKey>();
    types.Add<DummyAdsManager, DummyAds>();
}
