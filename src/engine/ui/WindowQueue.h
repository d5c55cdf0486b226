#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <deque>

namespace Cordial {

/// Lets the windows that open of themselves, such as a prompt, a result or an offer, stand one at a time: one that is
/// asked for while another stands opens once that one has closed, and they open in the order asked. A window stands
/// until its owner closes it, or is destroyed.
class WindowQueue {
public:
    WindowQueue();

    static WindowQueue& Current();

    /// Calls `open` now when no window stands or waits, else once those asked for before it have closed.
    void Open(const Object& owner, Action<> open);
    /// Ends the owner's earliest window: one that stands makes way for the next, and one that waits is never opened.
    void Close(const Object& owner);
    /// Whether a window of the owner stands or waits.
    bool Has(const Object& owner) const;

    /// Raised just before a window opens, so that one which the player opened, such as the settings, can make way.
    Event<> opening;

private:
    struct Request {
        Ref<const Object> owner;
        Action<> open;
    };

    void CloseFirst();
    void OpenNext();

    std::deque<Request> requests;  ///< The first stands once it is open.
    bool isFirstOpen = false;
    bool isOpening = false;
};

/// A window that a routine shows in its turn: made, it asks the queue for its turn, and it closes when it goes, also
/// when its routine is stopped first.
class WindowTurn {
public:
    WindowTurn();
    ~WindowTurn();
    WindowTurn(const WindowTurn&) = delete;
    WindowTurn& operator=(const WindowTurn&) = delete;

    /// Awaited, goes on once the windows asked for before it have closed: at once, or in the call that closes the last,
    /// so that no tick passes between them.
    const Reply<>& Opened() const { return opened; }

private:
    Object owner;
    Reply<> opened;
};

}  // namespace Cordial
