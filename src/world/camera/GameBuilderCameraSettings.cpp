/*
 * Binds the camera's tunables to content data, checks the values that the camera cannot work
 * without, and starts the logo shot. The commands themselves are events, raised with the tunables
 * as arguments.
 */
#include "world/camera/GameBuilderCameraSettings.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameBuilderCameraSettings::Describe(Schema<GameBuilderCameraSettings>& schema) {
    using Settings = GameBuilderCameraSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("MinOrthographicSize", &Settings::MinOrthographicSize);
    schema.Field("StartPosition", &Settings::StartPosition);
    schema.Required("StartOrthographicSize", &Settings::StartOrthographicSize);
    schema.Required("IntroOrthographicSize", &Settings::IntroOrthographicSize);
    schema.Field("IntroZoomTime", &Settings::IntroZoomTime);
    schema.Field("ShakeAmplitudeGain", &Settings::ShakeAmplitudeGain);
    schema.Field("ShakeFrequencyGain", &Settings::ShakeFrequencyGain);
    schema.Field("ShakeTime", &Settings::ShakeTime);
    schema.Field("BounceAnimationCurve", &Settings::BounceAnimationCurve);
    schema.Field("BounceTime", &Settings::BounceTime);
    schema.Required("ZoomAnimationCurve", &Settings::ZoomAnimationCurve);
    schema.Field("ZoomTime", &Settings::ZoomTime);
}

void GameBuilderCameraSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    check.Require(MinOrthographicSize > 0, "MinOrthographicSize", "it must be above 0");
    check.Require(IntroOrthographicSize > 0, "IntroOrthographicSize", "it must be above 0");
    // Zoom hands this curve over with every command, so an empty one would leave each zoom without
    // any progress to follow.
    check.Require(!ZoomAnimationCurve.IsEmpty(), "ZoomAnimationCurve", "it needs a key");
}

void GameBuilderCameraSettings::ActiveLogoCamera() const {
    // The switch comes first because Zoom acts on the live camera; the other way round, the zoom
    // would go to the camera being left.
    ActiveCamera(CameraId::intro);
    Zoom(IntroOrthographicSize);
}
