#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

class Object;

namespace Palvex::Util {

class SystemUtil {
public:
    // Whether anything under the pointer, covered or not, is on one of the layers.
    static bool IsPointerOverGameObjectWithLayerMask(LayerMask mask);
    static bool InternetReachable();
    // Opens a page shipped in the content folder ("Pages/terms.html"), or else a web link.
    static void OpenURL(std::string_view link);

    static void ChangeLayersRecursively(Object& target, std::string_view layerName, bool withChild);
    static void ChangeLayersRecursively(Object& target, Layer layer, bool withChild);
};

}  // namespace Palvex::Util

using Palvex::Util::SystemUtil;
