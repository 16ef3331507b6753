// The order in which controls stand on a window, as a reader takes them in:
// bands from top to bottom; within a band, columns from left to right; and so
// on inside each column. Where no clean cut parts a group (controls lying
// across one another), the group goes by the controls' middles, top to
// bottom, left to right where a middle is shared.
#pragma once

#include <vector>

#include "platform/control.h"

namespace fumac {

// The controls in reading order; controls that stand alike keep the order given.
std::vector<Control*> inReadingOrder(const std::vector<Control*>& controls);

}  // namespace fumac
