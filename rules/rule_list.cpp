/*
 * Binds the timer's tick to this list, so the list must not move.
 */
#include "rules/rule_list.h"

#include "platform/control.h"

namespace fumac {

RuleList::RuleList(Control& timer, std::vector<Step> steps) : steps_(std::move(steps)) {
  timer.onTick = [this] { tick(); };
}

}  // namespace fumac
