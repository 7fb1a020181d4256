#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/GameTimer.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

// What both mini-games show of their lives, the same in each. `Settings` is a game's settings (`MaxLife`,
// `LifeTemplate`, `CurrentLife`, `RemainTime`, `LifeTimer`, `GetLifeChargeMessage`, `RemainAdCount`, `AdCount`,
// `HasAdCount`, `TVHouseSettings`).
template <class Settings>
struct LifeViews {
    // A life slot: full or spent, and the first spent one counts down to the next life. Each game's slot follows its
    // settings' events for a change of lives and for each tick of the countdown, and passes them to `Refresh` and
    // `ShowCountdown`.
    class Slot : public Component {
    public:
        void Init(int slot) {
            index = slot;
            Refresh();
            chargeTimerText->SetText(settings->RemainTime());
        }

    protected:
        // The slot's fields, with the settings under the name that the game's content gives them.
        template <class Derived>
        static void DescribeSlot(Schema<Derived>& schema, std::string_view settingsField) {
            schema.Required(settingsField, &Slot::settings);
            schema.Required("onPanel", &Slot::onPanel);
            schema.Required("offPanel", &Slot::offPanel);
            schema.Required("chargeTimerText", &Slot::chargeTimerText);
        }

        void Refresh() {
            const int lives = settings->CurrentLife();
            const bool full = index < lives;
            onPanel->SetActive(full);
            offPanel->SetActive(!full);
            if (!full) chargeTimerText->Owner().SetActive(index == lives);
        }
        void ShowCountdown(const std::string& remainTime) { chargeTimerText->SetText(remainTime); }

        Settings* settings = nullptr;
        Handle<Object> onPanel;
        Handle<Object> offPanel;
        Handle<Text> chargeTimerText;
        int index = 0;
    };

    // A game's popup: its row of life slots, and the panel of no lives with the day's charges left and a button for
    // an ad, or for a ticket while one is held.
    class Popup : public Component {
    protected:
        template <class Derived>
        static void DescribeLives(Schema<Derived>& schema, std::string_view settingsField) {
            schema.Required(settingsField, &Popup::settings);
            schema.Required("lifeRoot", &Popup::lifeRoot);
            schema.Required("adPanel", &Popup::adPanel);
            schema.Required("adButtonsPanel", &Popup::adButtonsPanel);
            schema.Required("adText", &Popup::adText);
            schema.Required("adCountText", &Popup::adCountText);
            schema.Required("adButton", &Popup::adButton);
            schema.Required("adTicketButton", &Popup::adTicketButton);
        }

        // The slots made anew under `lifeRoot`, one for each life up to the cap.
        template <class LifeSlot>
        void CreateLife() {
            for (Object* child : std::vector<Object*>(lifeRoot->Children())) child->Destroy();
            if (!settings->LifeTemplate) return;
            for (int i = 0; i < settings->MaxLife; ++i) {
                Object& made = settings->LifeTemplate->Instantiate(lifeRoot);
                if (auto* slot = made.Get<LifeSlot>()) slot->Init(i);
            }
        }

        void ShowAdPanel(bool isShow) {
            // The countdown's last reading at once, rather than a blank until its next tick.
            const bool counting =
                settings->LifeTimer() && settings->LifeTimer()->IsRun() && !settings->RemainTime().empty();
            adText->SetText(counting ? settings->GetLifeChargeMessage(settings->RemainTime()) : "");
            adCountText->SetText(std::to_string(settings->RemainAdCount()) + "/" + std::to_string(settings->AdCount));
            const bool charges = settings->HasAdCount();
            const bool ticket = charges && settings->TVHouseSettings && settings->TVHouseSettings->HasTicket();
            adButtonsPanel->SetActive(charges);
            adButton->Owner().SetActive(charges && !ticket);
            adTicketButton->Owner().SetActive(ticket);
            adPanel->SetActive(isShow);
        }

        void ShowChargeMessage(const std::string& remainTime) {
            adText->SetText(settings->GetLifeChargeMessage(remainTime));
        }

        Settings* settings = nullptr;
        Handle<Object> lifeRoot;
        Handle<Object> adPanel;
        Handle<Object> adButtonsPanel;
        Handle<Text> adText;
        Handle<Text> adCountText;
        Handle<Button> adButton;
        Handle<Button> adTicketButton;
    };
};
