#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CameraBrain;
class Image;
class Template;

// Makes a marker on the interface for every block that asks for one.
class UIBlockNoticeBehaviour final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void BlockNoticeInited(Template& test, Object& actor, Vec3 offset);
};

// A marker that pops in and bobs over its block, kept at the block's place on the screen as the camera moves.
class UIBlockNoti final : public Component {
public:
    static void Describe(Schema<UIBlockNoti>& schema);

    void Init(Object& actor, Vec3 offset);

    Handle<Object> root;
    Handle<Image> image1;
    Handle<Image> image2;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCameraUpdated(CameraBrain& brain);

    Tween sequence;
    Handle<Object> actor;
    Vec3 offset{0};
};
