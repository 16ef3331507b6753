// Which control a pointer is over: the one topmost in the stacking order
// among the shown controls under it. Both backends ask this, so a control
// lying over another takes the clicks there alike on screen and in tests.
#pragma once

#include <optional>

#include "platform/control.h"

namespace fumac {

// Positions in twips in the window's client area.
struct Point {
  int x = 0, y = 0;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect intersected(const Rect& o) const;
};

// Whether the pointer can rest on a control at all: timers, menu items and
// windows are not in the client area.
bool takesPointer(const Control& c);

// The control's top left corner in its window's client area.
Point originOf(const Control& c);

// Where the control lies in its window's client area, cut to the parts of
// its parents it lies within (a child shows only inside its parent).
Rect visibleRect(const Control& c);

// The topmost shown control at the point, or nullptr for the bare window.
Control* hitTest(const Window& w, Point p);

// A point where the control itself takes the pointer, if any part of it is
// shown and not covered by a control lying over it.
std::optional<Point> reachablePoint(const Control& c);

// The one rule for what a player can reach, by the pointer or by the keys:
// the control and everything above it shown and enabled, and (where it lies
// in the client area) some part of it not covered by a control stacked over
// it. While a message box is open, the box takes every click and key before
// a window does (each backend routes them there).
bool reachable(const Control& c);

}  // namespace fumac
