#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// Keeps its object only in a debug build.
class DebugObject : public Component {
public:
    void Awake() override;
};

/// Marks what only an author is to see: it switches its object off.
class TestView : public Component {
public:
    void Awake() override { Owner().SetActive(false); }
};

}  // namespace Cordial
