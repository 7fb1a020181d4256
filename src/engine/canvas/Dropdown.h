#pragma once

#include "engine/canvas/Control.h"

class Text;

// Shows one of several options, and on a click a list to choose from.
class Dropdown : public Control, public IPointerClickHandler {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return options; }
    // Keeps the chosen index as far as it can, and raises nothing.
    void SetOptions(std::vector<std::string> texts);
    // The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index, Notify notify = Notify::Yes);

    bool IsOpen() const;
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(int index);
    void PlaceList();
    void ShowChoice();

    std::vector<std::string> options;
    int value = 0;
    float maxListHeight = 440;
    Handle<Text> label;
    Handle<Object> overlay;  // Active while open: the list, and behind it a backdrop that closes it.
    Handle<Object> list;
    Handle<Object> row;  // Inactive; copied beside itself for each option. It holds a Toggle and a Text.
    std::vector<Handle<Object>> rows;
};
