/*
 * Puts a few platform and scene services behind static calls that keep no state.
 */
#include "core/util/SystemUtil.h"

#include "engine/assets/Assets.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Object.h"

bool SystemUtil::IsPointerOverGameObjectWithLayerMask(LayerMask mask) {
    return Pointers::IsOver(mask);
}

bool SystemUtil::InternetReachable() {
    return Desktop::IsOnline();
}

void SystemUtil::OpenURL(std::string_view link) {
    if (const std::string page = Assets::FilePath(link); !page.empty()) {
        Desktop::OpenFile(page);
    } else {
        Desktop::OpenLink(link);
    }
}

void SystemUtil::ChangeLayersRecursively(Object& target, std::string_view layerName, bool withChild) {
    // The name is looked up once here, so the recursion below carries the layer itself.
    ChangeLayersRecursively(target, Layer::Named(layerName), withChild);
}

void SystemUtil::ChangeLayersRecursively(Object& target, Layer layer, bool withChild) {
    target.SetLayer(layer);
    if (!withChild) return;
    // Goes down through the whole subtree and replaces whatever layer each object had; without
    // withChild, only the target changes.
    for (Object* child : target.Children()) ChangeLayersRecursively(*child, layer, true);
}
