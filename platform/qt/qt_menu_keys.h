// The menus answer the game's keys and no others: Alt+letter and F10 open
// them, Escape closes them (platform/keyboard). Qt's own keyboard mode of the
// menu bar (Alt pressed alone, or what is left after Escape closes a menu)
// would hold the keys with no mark on screen, the style drawing none there.
#pragma once

namespace fumac::qt {

// Puts the application's style under one that leaves the menu bar without
// its keyboard mode; the look stays the style's own. Once is enough.
void menusByTheGamesKeys();

}  // namespace fumac::qt
