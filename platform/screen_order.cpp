#include "platform/screen_order.h"

#include <algorithm>

#include "platform/hit_test.h"

namespace fumac {

namespace {

struct Placed {
  Control* c;
  long long top, bottom, left, right;
};

using Group = std::vector<Placed>;

// Cuts the group where no control crosses a line across it: along the y axis
// (bands) or the x axis (columns). One part means no cut was found.
std::vector<Group> cut(Group g, bool acrossY) {
  auto lo = [acrossY](const Placed& p) { return acrossY ? p.top : p.left; };
  auto hi = [acrossY](const Placed& p) { return acrossY ? p.bottom : p.right; };
  std::stable_sort(g.begin(), g.end(), [&](const Placed& a, const Placed& b) { return lo(a) < lo(b); });
  std::vector<Group> parts;
  long long reach = 0;
  for (const Placed& p : g) {
    if (parts.empty() || lo(p) >= reach) parts.emplace_back();
    parts.back().push_back(p);
    reach = parts.back().size() == 1 ? hi(p) : std::max(reach, hi(p));
  }
  return parts;
}

void order(Group g, std::vector<Control*>& out) {
  if (g.size() > 1) {
    for (bool acrossY : {true, false}) {
      std::vector<Group> parts = cut(g, acrossY);
      if (parts.size() > 1) {
        for (Group& part : parts) order(std::move(part), out);
        return;
      }
    }
  }
  std::stable_sort(g.begin(), g.end(), [](const Placed& a, const Placed& b) {
    const long long am = a.top + a.bottom, bm = b.top + b.bottom;
    return am != bm ? am < bm : a.left < b.left;
  });
  for (const Placed& p : g) out.push_back(p.c);
}

}  // namespace

std::vector<Control*> inReadingOrder(const std::vector<Control*>& controls) {
  Group g;
  for (Control* c : controls) {
    const Point o = originOf(*c);
    g.push_back({c, o.y, static_cast<long long>(o.y) + c->height(), o.x, static_cast<long long>(o.x) + c->width()});
  }
  // Given in the order they were made, so controls that stand alike keep it.
  std::vector<Control*> out;
  order(std::move(g), out);
  return out;
}

}  // namespace fumac
