/*
 * Shows the chosen option on a label and, while open, a list of rows cloned from a template row.
 * Open throws away the old rows and builds new ones, so they match the options and the value of
 * that moment; Close only hides the overlay. A toggled row calls SetValue, which updates the label
 * and raises onChanged, and then closes the list.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Extends<Control>();
    schema.Field("options", &Dropdown::options);
    schema.Field("value", &Dropdown::value);
    schema.Field("maxListHeight", &Dropdown::maxListHeight);
    schema.Required("label", &Dropdown::label);
    schema.Required("overlay", &Dropdown::overlay);
    schema.Required("list", &Dropdown::list);
    schema.Required("row", &Dropdown::row);
    schema.Field("onChanged", &Dropdown::onChanged);
    schema.Method("Open", &Dropdown::Open);
    schema.Method("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Keeps the choice within the new options without raising onChanged: 4 becomes 2 when three
    // are left, and 0 when there are none.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(options.size()) - 1));
    ShowChoice();
    if (IsOpen()) Open();
}

void Dropdown::SetValue(int index, Notify notify) {
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // Choosing the present value again raises nothing; a row still closes the list.
    if (index == value) return;
    value = index;
    ShowChoice();
    if (notify == Notify::Yes) onChanged.Raise(value);
}

bool Dropdown::IsOpen() const {
    return overlay && overlay->IsActiveSelf();
}

void Dropdown::Open() {
    if (options.empty() || !row) return;
    // Rows may have gone by other means, so each handle is tested first.
    for (const Handle<Object>& old : rows) {
        if (old) old->Destroy();
    }
    rows.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddRow(i);
    overlay->SetActive(true);
    PlaceList();
}

void Dropdown::Close() {
    if (overlay) overlay->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        Refuse();
        return;
    }
    PlaySound();
    IsOpen() ? Close() : Open();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    // The row in the scene is only a template and stays hidden.
    if (row) row->SetActive(false);
    Close();
    ShowChoice();
}

void Dropdown::OnDisable() {
    Close();
    Control::OnDisable();
}

void Dropdown::AddRow(int index) {
    Object& copy = row->Clone(row->Parent());
    copy.SetName(fmt::format("{} {}", row->Name(), index));
    // Needed because the template it is copied from is inactive.
    copy.SetActive(true);
    if (Text* text = copy.GetInChildren<Text>()) text->SetText(options[index]);
    if (Toggle* toggle = copy.GetInChildren<Toggle>()) {
        // Set silently and before subscribing, so that marking the chosen row does not count as a
        // choice and close the list.
        toggle->SetOn(index == value, Notify::No);
        toggle->onChanged.Subscribe(this, [this, index] {
            SetValue(index);
            Close();
        });
    }
    rows.emplace_back(copy);
}

// As tall as the rows, up to the limit; a scroll view in it then shows the chosen row.
void Dropdown::PlaceList() {
    const float rowHeight = row->Size().y;
    // With rows of 40 and a limit of 300, five options give 200 and ten give 300, with the rest to
    // be scrolled to.
    list->SetSize({list->Size().x, std::min(maxListHeight, rowHeight * static_cast<float>(options.size()))});
    // The rows get their places here, which the scrolling below relies on.
    Layout::Refresh(*list);
    // Open has returned already if there are no options, so there is at least one row.
    if (ScrollView* scroll = list->GetInChildren<ScrollView>()) scroll->ScrollTo(*rows[value]);
}

void Dropdown::ShowChoice() {
    // With no options, value is no valid index, so the label is emptied instead.
    if (label) label->SetText(options.empty() ? "" : options[value]);
}
