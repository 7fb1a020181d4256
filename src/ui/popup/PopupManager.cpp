/*
 * Turns a popup type into a shown frame: the type picks a table row, the row's template names the
 * frame, and an earlier copy of that name is reused or a new one is made under the right root.
 * Frames stay in allPools, and whether one is open is read from its own InPool flag rather than
 * kept in a counter. Each frame raises PopupEvents after changing that flag, so the recount made
 * here tells the first popup opening and the last one closing.
 */
#include "ui/popup/PopupManager.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "ui/alerts/UIPopupAlert.h"
#include "ui/displays/GameUIManager.h"
#include "ui/popup/GameBuilderPopupSettings.h"
#include "ui/popup/PopupEvents.h"
#include "ui/popup/UIPopupBehaviour.h"

void PopupManager::Describe(Schema<PopupManager>& schema) {
    schema.Required("popupSettings", &PopupManager::popupSettings);
    schema.Required("popupRoot", &PopupManager::popupRoot);
    schema.Required("popupOverlayRoot", &PopupManager::popupOverlayRoot);
}

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    // A block bought: every popup closes, and the town builds it after that.
    if (IsInstance()) GameBlock::OnBlockBought.Subscribe(this, &PopupManager::AllClose);
}

void PopupManager::OnStart() {
    PopupEvents::OnPopupShown.Subscribe(this, &PopupManager::PopupShown);
    PopupEvents::OnPopupHidden.Subscribe(this, &PopupManager::PopupHidden);
}

void PopupManager::OnDestroy() {
    GameBlock::OnBlockBought.Unsubscribe(this, &PopupManager::AllClose);
    PopupEvents::OnPopupShown.Unsubscribe(this, &PopupManager::PopupShown);
    PopupEvents::OnPopupHidden.Unsubscribe(this, &PopupManager::PopupHidden);
}

void PopupManager::Show(PopupType type) {
    if (UIPopupBehaviour* frame = GetPopupBehaviour(type)) ShowFrame(*frame);
}

void PopupManager::ShowAlert(const PopupAlertSetting& setting) {
    Show<UIPopupAlert>(PopupType::Alert, [&](UIPopupAlert& alert) { alert.PopupAlertSetting(setting); });
}

void PopupManager::ShowFrame(UIPopupBehaviour& frame) {
    frame.Show();
}

Object& PopupManager::OwnerOf(const UIPopupBehaviour& frame) {
    return frame.Owner();
}

// Returns a frame ready to be filled and shown, but does not show it. The caller sets the
// content's data in between.
UIPopupBehaviour* PopupManager::GetPopupBehaviour(PopupType type) {
    const PopupData row = popupSettings->GetPopup(type);
    if (!row.template_) {
        Log::Warning("no popup of the type {} is in the popup table", NameOf(type));
        return nullptr;
    }
    const std::string& name = row.template_->Root().Name();

    UIPopupBehaviour* taken = nullptr;
    for (const Handle<UIPopupBehaviour>& frame : allPools) {
        // Frames are matched by object name, so templates of different types need different names
        // or they would share a frame. A handle that no longer points to a frame is skipped.
        if (!frame || frame->Owner().Name() != name) continue;
        // A single popup is reused even while open, so showing it again refreshes the same frame.
        // With isMultiple an open frame is passed over: if two copies exist and the first is open,
        // the idle second is taken, and if both are open a third is made.
        if (!row.isMultiple || frame->InPool()) {
            taken = frame.Get();
            break;
        }
    }
    if (!taken) {
        Object& parent = *(row.isOverlay ? popupOverlayRoot : popupRoot);
        Object& copy = row.template_->Instantiate(&parent);
        // The copy must carry the template's exact name, or the search above would not find it
        // next time.
        copy.SetName(name);
        taken = &copy.Require<UIPopupBehaviour>();
        taken->PopupSettings(popupSettings);
        allPools.emplace_back(taken);
    }
    // A reused frame keeps its old place among its siblings, so it is moved to the end, after
    // those opened since.
    taken->Owner().SetAsLastSibling();
    return taken;
}

void PopupManager::AllClose() {
    // By index: a hide event may open another popup.
    for (std::size_t i = 0; i < allPools.size(); ++i) {
        if (allPools[i]) allPools[i]->Hide();
    }
}

int PopupManager::PopupCount() const {
    int count = 0;
    for (const Handle<UIPopupBehaviour>& frame : allPools) {
        if (frame && !frame->InPool()) ++count;
    }
    return count;
}

void PopupManager::PopupShown(bool useNavigation) {
    // The frame has already left the pool when this runs, so a count of 1 means that it is the one
    // open popup. With a second popup the count is 2 and the displays are left alone.
    if (PopupCount() == 1 && GameUIManager::Instance) GameUIManager::Instance->ShowPopup(useNavigation);
}

void PopupManager::PopupHidden() {
    if (PopupCount() == 0 && GameUIManager::Instance) GameUIManager::Instance->HidePopup();
}
