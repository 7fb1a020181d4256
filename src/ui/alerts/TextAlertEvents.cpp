/*
 * Raises the toast events that UITextAlert hears, dropping the text when nobody listens.
 */
#include "ui/alerts/TextAlertEvents.h"

void TextAlertEvents::Show(const std::string& text) {
    if (OnTextAlertShow.HasListeners()) OnTextAlertShow.Raise(text);
}

void TextAlertEvents::ShowReason(const std::string& text) {
    if (OnReasonShow.HasListeners()) OnReasonShow.Raise(text);
}
