/*
 * Counts down in unscaled time and reports once whether the end was reached. Begin stores the
 * callback and refills the clock, Update drains it, and Close hands over the result. The object
 * does not remove itself; that is left to whoever gave the callback.
 */
#include "services/ads/PosterAd.h"

#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"

void PosterAdPage::Describe(Schema<PosterAdPage>& schema) {
    schema.Required("picture", &PosterAdPage::picture);
    schema.Required("term", &PosterAdPage::term);
}

void PosterAd::Describe(Schema<PosterAd>& schema) {
    schema.Required("poster", &PosterAd::poster);
    schema.Required("caption", &PosterAd::caption);
    schema.Required("countdown", &PosterAd::countdown);
    schema.Required("watchedMark", &PosterAd::watchedMark);
    schema.Required("pages", &PosterAd::pages);
    schema.Field("seconds", &PosterAd::seconds);
    schema.Method("Close", &PosterAd::Close);
}

void PosterAd::OnCreate() {
    Owner().Add<BackKeySystem>().SetListener(this);
    remaining = seconds;
}

void PosterAd::Begin(int page, std::function<void(bool watched)> closed) {
    onClosed = std::move(closed);
    remaining = seconds;
    // ShowCountdown never computes -1, so its next call is sure to refresh the text and the mark.
    shownSeconds = -1;
    if (!pages.empty()) {
        // The number wraps round: with 3 pages, page 7 shows index 1.
        const PosterAdPage& shown = pages[static_cast<std::size_t>(page) % pages.size()];
        poster->SetSprite(shown.picture);
        caption->SetTerm(shown.term);
    }
    ShowCountdown();
}

// The countdown runs in real time: a paused game runs no frames, and the time scale is the game's business.
void PosterAd::Update() {
    if (remaining <= 0) return;
    remaining -= Time::UnscaledDelta();
    ShowCountdown();
}

void PosterAd::ShowCountdown() {
    // Rounding up keeps the text in step with Watched(): 4.2 shows 5, 0.1 still shows 1, and the
    // text clears only when no time remains.
    const int left = std::max(0, static_cast<int>(std::ceil(remaining)));
    if (left == shownSeconds) return;
    shownSeconds = left;
    countdown->SetText(left > 0 ? std::to_string(left) : std::string());
    watchedMark->SetActive(left == 0);
    if (left == 0) caption->SetTerm("PosterAdWatched");
}

void PosterAd::Close() {
    // The callback is taken out before it runs, so a second Close, by button or back key, does
    // nothing.
    if (std::function<void(bool)> closed = std::exchange(onClosed, nullptr)) closed(Watched());
}
