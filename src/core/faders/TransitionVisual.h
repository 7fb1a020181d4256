#pragma once

#include "core/faders/ILoadingScreenListener.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class AudioClip;

// A loading screen visual that closes an opening and opens it again, with a sound each way.
class TransitionVisual : public Component, public ILoadingScreenListener {
public:
    static void Describe(Schema<TransitionVisual>& schema);

    void Show(float duration) final;
    void Hide(float duration) final;

protected:
    virtual Tween Close(float duration) = 0;
    virtual Tween Open(float duration) = 0;

private:
    Ease showEase = Ease::OutQuad;
    Ease hideEase = Ease::OutQuad;
    AudioClip* fadeOutAudioClip = nullptr;
    AudioClip* fadeInAudioClip = nullptr;
};
