/*
 * Shows a mark over a block while its customer has a reward ready, and opens that customer's popup
 * on a click. Init ties it to a block and hides the root; Update then compares the customer's
 * state with the root each frame.
 */
#include "ui/customers/BlockCustomerCompleteOverlay.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/popup/PopupManager.h"

void BlockCustomerCompleteOverlay::Describe(Schema<BlockCustomerCompleteOverlay>& schema) {
    schema.Required("root", &BlockCustomerCompleteOverlay::root);
    schema.Required("mark", &BlockCustomerCompleteOverlay::mark);
    schema.Field("portrait", &BlockCustomerCompleteOverlay::portrait);
    schema.Method("Click", &BlockCustomerCompleteOverlay::Click);
}

void BlockCustomerCompleteOverlay::OnCreate() {
    // It pops up, then bobs for as long as it shows.
    sequence = Tweens::Sequence(&Owner())
                   .Append(Tweens::Scale(root, 2.0f, 0.1f).From(0.0f))
                   .Append(Tweens::LocalMoveY(mark, 0.4f, 0.5f).From(0.3f).Loops(Tween::forever, Loop::BackAndForth))
                   .Reusable();
}

void BlockCustomerCompleteOverlay::OnEnable() {
    sequence.Restart();
}

void BlockCustomerCompleteOverlay::OnDisable() {
    sequence.Pause();
}

void BlockCustomerCompleteOverlay::Init(GameBlock& newBlock) {
    block = &newBlock;
    root->SetActive(false);
}

void BlockCustomerCompleteOverlay::Update() {
    // Update may run before Init has given a block, and a block may have no customer.
    if (!block || !block->Customer) return;
    const GameCustomer& customer = *block->Customer;
    const bool ready = customer.ReadyToReward();
    // Set before the early return below, so the portrait follows a change of step even while the
    // mark already shows.
    if (ready && portrait) portrait->sprite = customer.StepIcon();
    // Acts only on a change; without this test the restart below would run every frame and the
    // pop-up would never finish.
    if (root->IsActiveSelf() == ready) return;
    root->SetActive(ready);
    // Each time it comes back it pops up again.
    if (ready) sequence.Restart();
}

void BlockCustomerCompleteOverlay::Click() {
    if (block && block->Customer && PopupManager::Instance) PopupManager::Instance->ShowCustomer(block->Customer);
}
