// A menu item as a screen reader sees it: named by its caption alone. The
// item's own key, shown beside the caption after a tab, is its accelerator,
// never part of its name.
#pragma once

class QAccessibleInterface;
class QAction;

namespace fumac::qt {

QAccessibleInterface* menuItemAccessible(QAction* action);

}  // namespace fumac::qt
