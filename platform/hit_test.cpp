/*
 * Geometry for pointer routing. A control's position is summed up its parent chain into window
 * coordinates and clipped by each parent and the window. Children are searched from the last
 * backwards, so later siblings lie on top. hitTest descends into the hit control's children, so
 * the deepest shown control wins. reachablePoint uses hitTest to find an uncovered point, and
 * reachable adds the shown and enabled checks.
 */
#include "platform/hit_test.h"

#include <algorithm>
#include <set>

namespace fumac {

Rect Rect::intersected(const Rect& o) const {
  const int l = std::max(x, o.x), t = std::max(y, o.y);
  const int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  // Disjoint rectangles give zero width or height, never negative, so empty() holds for them.
  return Rect{l, t, std::max(0, r - l), std::max(0, b - t)};
}

bool takesPointer(const Control& c) {
  return c.kind() != Kind::Timer && c.kind() != Kind::Menu && c.kind() != Kind::Window;
}

Point originOf(const Control& c) {
  Point p{c.x(), c.y()};
  for (const Control* q = c.parent(); q; q = q->parent()) {
    p.x += q->x();
    p.y += q->y();
  }
  return p;
}

namespace {

Control* hitAmong(const std::vector<Control*>& kids, Point p) {
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* c = *it;
    if (!takesPointer(*c) || !c->visible()) continue;
    const Point o = originOf(*c);
    if (!Rect{o.x, o.y, c->width(), c->height()}.contains(p)) continue;
    // A child is only tried once the point lies inside its parent, so a part of a child sticking
    // out of its parent is never hit.
    if (Control* inner = hitAmong(c->children(), p)) return inner;
    return c;
  }
  return nullptr;
}

}  // namespace

Rect visibleRect(const Control& c) {
  const Point o = originOf(c);
  Rect r{o.x, o.y, c.width(), c.height()};
  for (const Control* q = c.parent(); q; q = q->parent()) {
    const Point qo = originOf(*q);
    r = r.intersected(Rect{qo.x, qo.y, q->width(), q->height()});
  }
  const Window& w = c.window();
  return r.intersected(Rect{0, 0, w.width(), w.height()});
}

Control* hitTest(const Window& w, Point p) {
  if (!w.visible() || !Rect{0, 0, w.width(), w.height()}.contains(p)) return nullptr;
  return hitAmong(w.children(), p);
}

std::optional<Point> reachablePoint(const Control& c) {
  if (!takesPointer(c) || !c.shownOnScreen()) return std::nullopt;
  const Rect r = visibleRect(c);
  if (r.empty()) return std::nullopt;
  // The edges of every shown control cut the rectangle into cells, each
  // under one and the same stack of controls: trying one point per cell
  // tries them all.
  std::set<int> xs{r.x}, ys{r.y};
  for (const Control* k : c.window().all()) {
    if (!takesPointer(*k) || !k->shownOnScreen()) continue;
    const Rect kr = visibleRect(*k).intersected(r);
    if (kr.empty()) continue;
    xs.insert(kr.x), xs.insert(kr.x + kr.w);
    ys.insert(kr.y), ys.insert(kr.y + kr.h);
  }
  // The far edges close the last cells; each cell is tried at its top left corner. Example: r
  // spanning x 0 to 100, with one control covering 0 to 50, gives xs {0, 50, 100}, so x = 0 and x
  // = 50 are tried.
  xs.insert(r.x + r.w), ys.insert(r.y + r.h);
  const Window& w = c.window();
  for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
      if (*std::next(x) > r.x + r.w || *std::next(y) > r.y + r.h) continue;
      const Point p{*x, *y};
      if (hitTest(w, p) == &c) return p;
    }
  }
  return std::nullopt;
}

bool reachable(const Control& c) {
  if (!c.shownOnScreen() || !c.enabledOnScreen()) return false;
  // Timers and menu items need only be shown and enabled; a control in the client area also needs
  // some uncovered point.
  return !takesPointer(c) || reachablePoint(c).has_value();
}

}  // namespace fumac
