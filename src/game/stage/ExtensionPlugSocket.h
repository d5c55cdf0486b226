#pragma once

#include "game/stage/PlugSocket.h"

namespace Cordial {

class MyRope;

/// A socket with a cable and plug of its own: it gives power for as long as that plug has any.
class ExtensionPlugSocket : public PlugSocket {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void PlugIn(Plug* incoming) override;

    Ref<Plug> plug;
    Ref<MyRope> rope;
    bool isCharged = false;

private:
    void SetCharged(bool charged);

    bool isForwarding = false;  ///< Leads that are plugged into each other would pass the news round for ever.
};

}  // namespace Cordial
