#include "devtools/RegisterDevtools.h"

#include "devtools/ads/DummyAds.h"
#include "devtools/cheats/DeveloperBuildKey.h"
#include "devtools/cheats/TestManager.h"
#include "devtools/showcase/UIShowcase.h"
#include "engine/assets/TypeRegistry.h"

void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<UIShowcase, UIShowcaseButtons, UIShowcaseRow>();
    types.Add<DeveloperBuildKey, TestManager>();
    types.Add<DummyAdsManager, DummyAds>();
}
