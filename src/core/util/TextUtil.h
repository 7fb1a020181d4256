/*
 * Offers a static call without state that hands text straight to the platform's clipboard.
 */
#pragma once

#include <string>

#include "engine/platform/Desktop.h"

namespace Palvex::Util {

class TextUtil {
public:
    static void CopyToClipboard(const std::string& text) { Desktop::CopyToClipboard(text); }
};

}  // namespace Palvex::Util

using Palvex::Util::TextUtil;
