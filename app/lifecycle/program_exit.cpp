/*
 * The close request may itself end the loop through the window's handler, hence the check.
 */
#include "app/lifecycle/program_exit.h"

namespace vclock {

void unloadAndEnd(Window& mainWindow, EventLoop& loop) {
    mainWindow.unload();
    loop.end();
}

void closeAndEnd(Window& mainWindow, EventLoop& loop) {
    mainWindow.requestClose();
    if (!loop.ended()) loop.end();
}

}  // namespace vclock
