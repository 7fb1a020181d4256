/*
 * Plays a timed score game inside a popup and shows its lives, combo and milestone rewards.
 * GameStart spends a life and runs LeadIn, which hands over to PlayTimer; that drives the timer
 * and the pace until GameEnd pays the score. Meanwhile hits and mistakes come in through ZLEvents
 * and change score and combo, and each milestone passed goes back out through ZLEvents to the
 * reward rows, which stamp themselves. The playing flag guards the whole course: it blocks a
 * second start and makes sure a game cut short by closing is still paid, once.
 */
#include "minigames/zandler/UIPopupZandler.h"

#include <algorithm>
#include <cmath>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "core/time/GameTimer.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "minigames/zandler/ZandlerBoard.h"
#include "ui/animation/FrameAnimations.h"

namespace {

// A whole number with its thousands grouped: 12,480.
std::string Grouped(int value) {
    std::string digits = std::to_string(std::abs(value));
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. The sign is kept out of the digits, or -123456
    // would be grouped with it.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

void DestroyChildren(Object& parent) {
    // Loops over a copy of the list, because destroying a child may change the parent's own.
    for (Object* child : std::vector<Object*>(parent.Children())) child->Destroy();
}

void PunchFromOne(Object& object, Vec3 by, float seconds, int vibrato) {
    // Hits can follow faster than a punch lasts. Starting from 1 each time keeps a half-finished
    // punch from becoming the new resting size.
    object.SetLocalScale(Vec3(1));
    Tweens::PunchScale(object, by, seconds, {.vibrato = vibrato, .elasticity = 1});
}

}  // namespace

// Parts bound with Required are used below without a test, while optional ones such as
// hurryUpBadge and the clips are tested for null. Init and GameStart are exposed by name, so
// renaming those strings breaks whatever is bound to them.
void UIPopupZandlerBehaviour::Describe(Schema<UIPopupZandlerBehaviour>& schema) {
    using P = UIPopupZandlerBehaviour;
    DescribeLives(schema, "zandlerSettings");
    schema.Required("completeReward", &P::completeReward);
    schema.Required("timerImage", &P::timerImage);
    schema.Required("scoreText", &P::scoreText);
    schema.Required("comboText", &P::comboText);
    schema.Field("comboBonutTexts", &P::comboBonutTexts);
    schema.Required("playButton", &P::playButton);
    schema.Required("holeRoot", &P::holeRoot);
    schema.Required("lLamp", &P::lLamp);
    schema.Required("rLamp", &P::rLamp);
    schema.Required("board", &P::board);
    schema.Required("wrong", &P::wrong);
    schema.Field("punchscale", &P::punchscale);
    schema.Field("punchduration", &P::punchduration);
    schema.Field("punchvi", &P::punchvi);
    schema.Field("hurryUpBadge", &P::hurryUpBadge);
    schema.Field("leadInClip", &P::leadInClip);
    schema.Field("startClip", &P::startClip);
    schema.Field("hurryUpClip", &P::hurryUpClip);
    schema.Field("comboClip", &P::comboClip);
    schema.Field("endClip", &P::endClip);
    schema.Method("Init", &P::Init);
    schema.Method("GameStart", &P::GameStart);
}

// Each subscription here has its match in OnDisable. The ZLEvents are static and outlive the
// popup, so one left behind would call into a closed popup.
void UIPopupZandlerBehaviour::OnEnable() {
    ZLEvents::OnGetScore.Subscribe(this, &UIPopupZandlerBehaviour::GetScore);
    ZLEvents::OnWrong.Subscribe(this, &UIPopupZandlerBehaviour::Wrong);
    settings->OnZandlerLifeChargeTimer.Subscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeChargeTimer);
    settings->OnZandlerLifeCharged.Subscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeCharged);
    settings->OnZandlerLifeChanged.Subscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeChanged);
}

void UIPopupZandlerBehaviour::OnDisable() {
    ZLEvents::OnGetScore.Unsubscribe(this, &UIPopupZandlerBehaviour::GetScore);
    ZLEvents::OnWrong.Unsubscribe(this, &UIPopupZandlerBehaviour::Wrong);
    settings->OnZandlerLifeChargeTimer.Unsubscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeChargeTimer);
    settings->OnZandlerLifeCharged.Unsubscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeCharged);
    settings->OnZandlerLifeChanged.Unsubscribe(this, &UIPopupZandlerBehaviour::ZandlerLifeChanged);
    // Closing in mid-game pays the score reached so far.
    Settle();
}

void UIPopupZandlerBehaviour::Settle() {
    // The flag is cleared in the same step as it is read, so a second call pays nothing. After
    // GameEnd it is already false, and the score is not paid again on closing.
    if (std::exchange(playing, false) && UserManager::Instance) settings->GetReward(score);
}

// Brings the popup back to its state before a game, whatever the last showing left behind. Nothing
// is paid here; Settle has done that on closing.
void UIPopupZandlerBehaviour::Init() {
    play.Stop();
    // Must come before CreateAdPanel, which leaves the play button alone while a game is on.
    playing = false;
    completeReward->Init();
    playButton->Owner().SetActive(true);
    timerImage->color = settings->TimerDefaultColor;
    timerImage->fillAmount = 0;
    wrong->Owner().SetActive(false);
    if (hurryUpBadge) hurryUpBadge->SetActive(false);
    lLamp->Stop();
    rLamp->Stop();
    score = 0;
    // A counting tween still running would write the old score over the 0.
    Tweens::Kill(scoreText);
    ShowScore(0);
    combo = 0;
    SetCombo();
    CreateLife<ZandlerLife>();
    CreateHole();
    CreateAdPanel();
}

void UIPopupZandlerBehaviour::CreateHole() {
    DestroyChildren(*holeRoot);
    const GameBuilderZandlerSettings& game = *settings;
    if (!game.HoleTemplate) return;
    // Runs from the last position to the first, so hole 0 is made last. The index still pairs each
    // position with its own character template.
    for (int i = static_cast<int>(game.HolePositions.size()) - 1; i >= 0; --i) {
        Object& made = game.HoleTemplate->Instantiate(holeRoot);
        made.SetLocalPosition(game.HolePositions[i]);
        made.SetLocalScale(game.HoleScale);
        auto* hole = made.Get<Developer_ZL_Hole>();
        // A hole without a template is placed but not initialised.
        if (hole && i < static_cast<int>(game.CharacterTemplates.size()) && game.CharacterTemplates[i]) {
            hole->Init(*game.CharacterTemplates[i]);
        }
    }
}

// Callers set playing first, since it decides whether the play button is touched.
void UIPopupZandlerBehaviour::CreateAdPanel() {
    const bool out = settings->CurrentLife() <= 0;
    ShowAdPanel(out);
    // Between games the card of no lives takes the play button's place, which would do nothing.
    if (!playing) playButton->Owner().SetActive(!out);
}

void UIPopupZandlerBehaviour::ZandlerLifeChanged() {
    // A life that comes back by any road takes the panel of no lives away, so it cannot stand over a game.
    if (settings->CurrentLife() > 0 && adPanel->IsActiveSelf()) CreateAdPanel();
}

void UIPopupZandlerBehaviour::ZandlerLifeChargeTimer(const std::string& remainTime) {
    ShowChargeMessage(remainTime);
}

void UIPopupZandlerBehaviour::GameStart() {
    // The order matters: during a game the first test ends the check, so another press costs no
    // life. UseLife also sets the starting pace that LeadIn reads for the lamps.
    if (playing || !settings->UseLife()) return;
    playing = true;
    Run(play, LeadIn());
}

Routine UIPopupZandlerBehaviour::LeadIn() {
    // Clears the stamps of the previous game, so its milestones can be announced again.
    completeReward->Init();
    playButton->Owner().SetActive(false);
    if (hurryUpBadge) hurryUpBadge->SetActive(false);
    timerImage->color = settings->TimerDefaultColor;
    Tweens::Fill(timerImage, 1, 0.5f);
    Tweens::Kill(scoreText);
    // Only the number on screen rolls down, from wherever it stood; the score itself is 0 at once,
    // so the first hit counts from there.
    Tweens::Value(scoreText, shownScore, 0, 0.5f, [this](float value) { ShowScore(value); });
    score = 0;
    combo = 0;
    SetCombo();
    PlayClip(leadInClip);
    co_await Seconds(1);
    for (UISpriteAnimation* lamp : {lLamp.Get(), rLamp.Get()}) {
        lamp->Speed(settings->PlaySpeed());
        lamp->IdleSprite(settings->LampOffSprite);
        lamp->Sprites(settings->LampDefaultSprites);
        lamp->Play();
    }
    PlayClip(startClip);
    // The timer takes over the same routine handle, so a single play.Stop() ends the game in
    // either phase. The characters are told to start only after this.
    Run(play, PlayTimer());
    ZLEvents::GameStart();
}

// With 60 seconds of play and 20 of hurry-up, the first loop covers 40 seconds and the second the
// last 20. A hurry-up time as long as the game or longer skips the first loop.
Routine UIPopupZandlerBehaviour::PlayTimer() {
    const float total = static_cast<float>(settings->PlayTime);
    float timer = total;
    settings->UpdatePlaySpeed(1);
    const auto step = [&] {
        timer -= Time::Delta();
        // The last frame can carry the timer below zero, so the share is held at 0. With 45 of 60
        // seconds left it is 0.75, which sets both the bar and the point read on the pace curve.
        const float share = total > 0 ? std::max(timer, 0.0f) / total : 0;
        timerImage->fillAmount = share;
        settings->UpdatePlaySpeed(share);
    };
    while (timer > static_cast<float>(settings->PlayHurryUpTime)) {
        step();
        co_await NextFrame();
    }
    SetHurryUp();
    while (timer > 0) {
        step();
        // Leaves at once when time runs out, so the game ends in this frame and not one later.
        if (timer <= 0) break;
        co_await NextFrame();
    }
    timerImage->fillAmount = 0;
    GameEnd();
}

void UIPopupZandlerBehaviour::SetHurryUp() {
    timerImage->color = settings->TimerHurryUpColor;
    for (UISpriteAnimation* lamp : {lLamp.Get(), rLamp.Get()}) {
        // The lamps take the pace at two moments, in the lead-in and here; they do not follow it
        // frame by frame.
        lamp->Speed(settings->PlaySpeed());
        lamp->Sprites(settings->LampHurryUpSprites);
    }
    if (hurryUpBadge) {
        hurryUpBadge->SetActive(true);
        Tweens::Scale(hurryUpBadge, 1, 0.3f).From(0).Ease(Ease::OutBack);
    }
    PlayClip(hurryUpClip);
}

void UIPopupZandlerBehaviour::GameEnd() {
    ZLEvents::GameEnd();
    play.Stop();
    // Cleared before CreateAdPanel, so that with no life left it can hide the play button shown
    // just below, and before the payment, so that Settle will not pay again.
    playing = false;
    playButton->Owner().SetActive(true);
    if (hurryUpBadge) hurryUpBadge->SetActive(false);
    lLamp->Stop();
    rLamp->Stop();
    CreateAdPanel();
    PlayClip(endClip);
    settings->GetReward(score);
}

void UIPopupZandlerBehaviour::GetScore(int add) {
    if (settings->CharacterGetScoreSoundTemplate) settings->CharacterGetScoreSoundTemplate->Play();
    combo += 1;
    // Must come before the score is added: the hit that reaches a combo step already earns that
    // step's bonus. With a bonus of 2, an add of 120 is worth 240.
    SetCombo();
    const int from = score;
    score += add * comboBonus;
    Tweens::Kill(scoreText);
    // Starts from the previous total and not from the number on screen, so a quick second hit
    // first jumps to the full earlier score.
    Tweens::Value(scoreText, static_cast<float>(from), static_cast<float>(score), 0.5f,
                  [this](float value) { ShowScore(value); });
    PunchFromOne(scoreText->Owner(), punchscale, punchduration, punchvi);
    completeReward->SetCompleteProgress(score);
}

void UIPopupZandlerBehaviour::ShowScore(float value) {
    // Kept so that the next lead-in can roll down from what is really shown, even in the middle of
    // a count.
    shownScore = value;
    scoreText->SetText(Grouped(static_cast<int>(std::lround(value))));
}

void UIPopupZandlerBehaviour::SetCombo() {
    const GameBuilderZandlerSettings& game = *settings;
    comboText->SetText(std::to_string(combo) + " COMBO");
    comboText->material = combo <= 0 ? game.ComboOffMaterial : game.ComboOnMaterial;
    if (combo > 0) PunchFromOne(comboText->Owner(), punchscale, punchduration, punchvi);

    const auto& counts = game.ComboBonusCounts;
    // The number of counts that the combo has reached. With counts 5 and 10, a combo of 4 gives 0,
    // 5 gives 1 and 12 gives 2.
    const int step = static_cast<int>(std::ranges::upper_bound(counts, combo) - counts.begin());
    const int before = comboBonus;
    comboBonus =
        step == 0 || step > static_cast<int>(game.ComboBonusValues.size()) ? 1 : game.ComboBonusValues[step - 1];
    // The clip marks a rise only; losing the combo, or resetting it for a new game, is silent.
    if (comboBonus > before) PlayClip(comboClip);
    for (std::size_t i = 0; i < comboBonutTexts.size(); ++i) {
        // Only the text of the current step is lit, not those of the steps below it.
        const bool lit = step > 0 && static_cast<int>(i) + 1 == step && i < game.ComboBonusMaterials.size();
        comboBonutTexts[i]->material = lit ? game.ComboBonusMaterials[i] : game.ComboOffMaterial;
    }
}

// A mistake costs the combo and its bonus but no points.
void UIPopupZandlerBehaviour::Wrong() {
    wrong->Owner().SetActive(true);
    wrong->color.a = 0;
    Tweens::Kill(board);
    Tweens::Sequence(board)
        .Call(this, [this] { board->SetLocalPosition(Vec3(0)); })
        .Append(Tweens::Fade(wrong, 0.8f, 0.2f).From(0).Loops(4, Loop::BackAndForth))
        .Join(Tweens::ShakePosition(board, 20, 0.5f, {.vibrato = 10, .randomness = 90, .fadeOut = true}))
        .CallAt(0.1f, this,
                [this] {
                    if (settings->CharacterWrongSoundTemplate) settings->CharacterWrongSoundTemplate->Play();
                })
        .OnComplete(this, [this] { wrong->Owner().SetActive(false); });
    combo = 0;
    SetCombo();
}

void UIPopupZandlerBehaviour::PlayClip(const AudioClip* clip) const {
    if (clip && GameAudioManager::Instance) GameAudioManager::Instance->PlaySFX(clip);
}

void ZandlerChargeLifeAdButton::Describe(Schema<ZandlerChargeLifeAdButton>& schema) {
    schema.Required("zandlerSettings", &ZandlerChargeLifeAdButton::zandlerSettings);
    schema.Field("useAdTicket", &ZandlerChargeLifeAdButton::useAdTicket);
    schema.Field("button", &ZandlerChargeLifeAdButton::button);
    schema.Method("ChargeLifeWithAd", &ZandlerChargeLifeAdButton::ChargeLifeWithAd);
}

void ZandlerChargeLifeAdButton::OnStart() {
    // A button not set in the layout is looked for on the same object. With none there, nothing is
    // bound here.
    if (!button) button = Owner().Get<Button>();
    if (!button) return;
    // Removing the binding first keeps one press from asking for two charges.
    button->onClick.Unsubscribe(this, &ZandlerChargeLifeAdButton::ChargeLifeWithAd);
    button->onClick.Subscribe(this, &ZandlerChargeLifeAdButton::ChargeLifeWithAd);
}

void ZandlerChargeLifeAdButton::ChargeLifeWithAd() {
    zandlerSettings->ShowChargeLifeAd(useAdTicket);
}

void UIZLCompleteReward::Describe(Schema<UIZLCompleteReward>& schema) {
    schema.Required("completeRewardPool", &UIZLCompleteReward::completeRewardPool);
    schema.Required("completeProgressImage", &UIZLCompleteReward::completeProgressImage);
    schema.Field("completeProgressOffset", &UIZLCompleteReward::completeProgressOffset);
    schema.Required("zandlerSettings", &UIZLCompleteReward::zandlerSettings);
}

void UIZLCompleteReward::Init() {
    // The rows must stand before progress is set: a milestone that needs 0 points is announced at
    // once, and its row has to be there to be stamped.
    CreateCompleteReward();
    completeIndexes.clear();
    SetCompleteProgress(0);
}

void UIZLCompleteReward::CreateCompleteReward() {
    completeRewardPool->Clear();
    const GameRewardTable* table = zandlerSettings->CompleteRewardTable;
    if (!table) return;
    const auto& counts = zandlerSettings->CompleteRewardCounts;
    for (std::size_t i = 0; i < table->Rewards.size(); ++i) {
        const auto& row = table->Rewards[i];
        // A row without a count shows 0.
        const int count = i < counts.size() ? counts[i] : 0;
        completeRewardPool->Pop(
            PoolItemData(ZLCompleteRewardItemData{static_cast<int>(i), row.Item, row.Amount, count}));
    }
}

// Spreads the milestones evenly along the bar, with a margin at both ends, whatever their scores.
// With 5 milestones and an offset of 0.1, reaching 3 gives 0.1 + 0.8 / 4 * 2 = 0.5. A single
// milestone returns 0 or 1 before the division by milestones - 1, which would be 0.
float UIZLCompleteReward::FillTarget(int reached) const {
    const int milestones = static_cast<int>(zandlerSettings->CompleteRewardCounts.size());
    if (reached <= 0) return 0;
    if (reached >= milestones) return 1;
    const float offset = completeProgressOffset;
    return offset + (1 - 2 * offset) / static_cast<float>(milestones - 1) * static_cast<float>(reached - 1);
}

void UIZLCompleteReward::SetCompleteProgress(int score) {
    const int reached = zandlerSettings->ReachedMilestones(score);
    for (int index = 0; index < reached; ++index) {
        // The set lets each milestone be announced once until Init clears it. One hit may pass
        // several: with counts 500 and 1000, going from 480 to 1200 announces 0 and 1. Nothing is
        // paid here; that waits for the end of the game.
        if (completeIndexes.insert(index).second) ZLEvents::RewardComplete(index);
    }
    Tweens::Kill(completeProgressImage);
    Tweens::Fill(completeProgressImage, FillTarget(reached), 1);
}

void UIItemZLCompleteReward::Describe(Schema<UIItemZLCompleteReward>& schema) {
    schema.Required("rewardGroup", &UIItemZLCompleteReward::rewardGroup);
    schema.Required("completeCountText", &UIItemZLCompleteReward::completeCountText);
    schema.Required("iconImage", &UIItemZLCompleteReward::iconImage);
    schema.Required("amountText", &UIItemZLCompleteReward::amountText);
    schema.Required("checkImage", &UIItemZLCompleteReward::checkImage);
    schema.Required("zandlerSettings", &UIItemZLCompleteReward::zandlerSettings);
}

// Has to come before WakeUp, whose Init reads this data.
void UIItemZLCompleteReward::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<ZLCompleteRewardItemData>();
}

void UIItemZLCompleteReward::WakeUp() {
    Init();
    // Dropped before it is added, so a row woken twice still answers once.
    ZLEvents::OnRewardComplete.Unsubscribe(this, &UIItemZLCompleteReward::RewardScoreComplete);
    ZLEvents::OnRewardComplete.Subscribe(this, &UIItemZLCompleteReward::RewardScoreComplete);
}

void UIItemZLCompleteReward::Sleep() {
    ZLEvents::OnRewardComplete.Unsubscribe(this, &UIItemZLCompleteReward::RewardScoreComplete);
}

// The event is static and would otherwise keep calling a row that is gone.
void UIItemZLCompleteReward::OnDestroy() {
    Sleep();
}

void UIItemZLCompleteReward::Init() {
    completeCountText->SetText(Grouped(data.completeCount));
    const IconTemplate* icons = data.item ? data.item->IconTemplate : nullptr;
    iconImage->SetSprite(icons ? icons->IconXL : nullptr);
    // Without an item the raw amount text is shown as it stands.
    amountText->SetText(data.item ? GameItemManager::Parse(data.item, data.amount)->PrintAmount() : data.amount);
    // A reused row may still carry the dimming and the stamp of an earlier game, so both are
    // undone here.
    rewardGroup->alpha = 1;
    rewardGroup->takesInput = true;
    checkImage->Owner().SetActive(false);
}

void UIItemZLCompleteReward::RewardScoreComplete(int index) {
    // The event reaches each row that is awake, and each picks out its own index.
    if (index != data.index) return;
    rewardGroup->alpha = 0.5f;
    rewardGroup->takesInput = false;
    checkImage->Owner().SetActive(true);
    // Rewound before its scale is read, so that the size to land on is the resting one and not one
    // caught in mid-tween. From a resting scale of 1 the stamp shrinks from 8 to 1.
    Tweens::Rewind(checkImage->Owner());
    Tweens::Scale(checkImage->Owner(), checkImage->Owner().LocalScale(), 0.2f)
        .From(checkImage->Owner().LocalScale() * 8.0f);
    Tweens::Rewind(Owner());
    // Delayed by the 0.2 seconds the stamp takes to land, so the row jolts on impact.
    Tweens::PunchScale(Owner(), {0.2f, 0.2f, 1}, 0.2f, {.vibrato = 10, .elasticity = 1}).Delay(0.2f);
}

void ZandlerRandomCharacter::Describe(Schema<ZandlerRandomCharacter>& schema) {
    schema.Field("characterObjs", &ZandlerRandomCharacter::characterObjs);
    schema.Method("Wait", &ZandlerRandomCharacter::Wait);
    schema.Method("ReadyForBuild", &ZandlerRandomCharacter::ReadyForBuild);
    schema.Method("Build", &ZandlerRandomCharacter::Build);
    schema.Method("Idle", &ZandlerRandomCharacter::Idle);
}

void ZandlerRandomCharacter::OnCreate() {
    // Drawn once on creation and kept, so the same figure appears each time this object is shown.
    if (!characterObjs.empty()) activeIndex = Random::Range(0, static_cast<int>(characterObjs.size()));
}

// With false all figures are hidden; with true only the drawn one is left on. Empty slots in the
// list are passed over.
void ZandlerRandomCharacter::Show(bool one) {
    for (std::size_t i = 0; i < characterObjs.size(); ++i) {
        if (characterObjs[i]) characterObjs[i]->SetActive(one && static_cast<int>(i) == activeIndex);
    }
}
