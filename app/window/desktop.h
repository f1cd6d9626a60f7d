#pragma once

#include <string>

#include "app/runtime/font.h"

namespace vclock {

class Window;

enum class MessageIcon { Critical, Information };
enum class MessageButtons { Ok, OkCancel };
// Cancel is also what Escape and the box's close button give.
enum class MessageAnswer { Ok, Cancel };

// What the program shows and asks of the user's desktop: its windows, the
// questions it asks, its sounds and the addresses it hands on. Every call
// that concerns a window names it, so that a host never guesses which of
// the program's windows a box or a program it starts belongs to.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Puts a loaded window on screen; from then on the runtime feeds it
    // paint requests and the user's mouse and keys.
    virtual void showWindow(Window& window) = 0;

    // Shows the window and returns after it has been unloaded; the owner
    // takes no input meanwhile. Throws ProgramEnded once ended.
    virtual void showModal(Window& dialog, Window& owner) = 0;

    // A message over `owner`, which takes no input until it is answered, and
    // in front of which it stays. Throws ProgramEnded once ended.
    virtual MessageAnswer messageBox(Window& owner, const std::string& text, MessageIcon icon,
                                     MessageButtons buttons, const std::string& title) = 0;

    // Pixel width and height of a text in a font, for labels that size to their text.
    virtual TextExtent measureText(const Font& font, const std::string& text) = 0;

    virtual void beep() = 0;
    // Opens an address with the user's handler for its scheme; never waits
    // for that program and reports nothing.
    virtual void shellOpen(Window& owner, const std::string& address) = 0;
};

}  // namespace vclock
