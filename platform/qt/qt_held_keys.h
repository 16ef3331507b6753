// A key held down presses once. The X server repeats a held key as pairs of
// release and press, and Qt does not always see a pair as a repeat (it looks
// for the press before it has come); both halves of a pair carry the same
// time, which tells them from two presses.
#pragma once

namespace fumac::qt {

// From now on the repeats of a held Enter, Space or Escape reach no window
// or message box: one long press buys one thing, answers once, closes one
// panel, and a box that comes up under a held key stays until it is pressed
// again. Space still repeats in a field being typed in; every other key
// repeats as it always does. Once is enough.
void pressOnceWhenHeld();

}  // namespace fumac::qt
