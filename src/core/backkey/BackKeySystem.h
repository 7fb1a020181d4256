#pragma once

#include "engine/scene/Component.h"

namespace Palvex::Util {

class IBackKeyListener {
public:
    virtual void OnBackKey() = 0;

protected:
    ~IBackKeyListener() = default;
};

// Stands in line for the back key while it is enabled: `Owner().Add<BackKeySystem>().SetListener(this)`.
class BackKeySystem final : public Component {
public:
    void SetListener(Handle<IBackKeyListener> newListener) { listener = newListener; }
    void OnBack();

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<IBackKeyListener> listener;
};

}  // namespace Palvex::Util

using Palvex::Util::BackKeySystem;
using Palvex::Util::IBackKeyListener;
