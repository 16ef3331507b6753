// The home town's window: its frame, pictures, status bar, markers, timers and
// menu bar. The parts of the game add their panels and bind the items.
#pragma once

namespace fumac {

class Context;

// Builds the window, its menus and its town-window kit.
void buildHomeWindow(Context& g);
// Puts the panels in their stacking order; once every part has built its own.
void stackHomePanels(Context& g);

}  // namespace fumac
