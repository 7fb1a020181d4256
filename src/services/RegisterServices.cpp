/*
 * Hands the type registry the asset and component types of the service layer, grouped by feature:
 * ads, analytics, capture, localization, review and social. The grouping is for the reader, since
 * each call adds to the same registry. A new service type has to join one of these lists to be
 * registered here.
 */
#include "services/RegisterServices.h"

#include "engine/assets/TypeRegistry.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PosterAd.h"
#include "services/ads/PosterAdService.h"
#include "services/analytics/FirebaseManager.h"
#include "services/capture/Capture.h"
#include "services/capture/GameCaptureManager.h"
#include "services/capture/UIPopupCapture.h"
#include "services/localize/LocalizeImage.h"
#include "services/review/AppReviewManager.h"
#include "services/social/CloudFolderService.h"
#include "services/social/SocialManager.h"

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AdSettings, AdsManager, PosterAd, PosterAdService>();
    types.Add<FirebaseManager>();
    types.Add<Capture, GameCaptureManager, UIPopupCapture, UIPopupCapturePreview>();
    types.Add<LocalizeImage, LocalizeVisibleLanguageText>();
    types.Add<AppReviewManager>();
    types.Add<CloudFolderService, SocialManager, SocialButton>();
}
