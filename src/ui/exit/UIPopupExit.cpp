/*
 * Registers the exit popup's methods by name and quits the application when the yes button is
 * clicked.
 */
#include "ui/exit/UIPopupExit.h"

#include "engine/assets/Schema.h"
#include "engine/platform/Application.h"

void UIPopupExit::Describe(Schema<UIPopupExit>& schema) {
    schema.Method("Init", &UIPopupExit::Init);
    schema.Method("ClickYes", &UIPopupExit::ClickYes);
    schema.Method("ClickNo", &UIPopupExit::ClickNo);
}

void UIPopupExit::ClickYes() {
    Application::Quit();
}
