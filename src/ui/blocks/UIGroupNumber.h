#pragma once

#include "engine/scene/Component.h"

class CustomValueTemplate;
class Text;

// The label of a block's group: the unit text of the table's row whose index is the group's number.
class UIGroupNumber final : public Component {
public:
    static void Describe(Schema<UIGroupNumber>& schema);

    // The name is spelled so where it is bound.
    void GroupNember(int number) {
        groupNumber = number;
        SetNumber();
    }
    // Empty where the table has no such row.
    void SetNumber();

private:
    Handle<Text> numberText;
    CustomValueTemplate* customValueTemplate = nullptr;
    int groupNumber = 0;
};
