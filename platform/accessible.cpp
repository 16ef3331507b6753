#include "platform/accessible.h"

namespace fumac {

namespace {

// The pointer-only spots are seen for what they show, not as buttons.
bool answersClicks(const Control& c) {
  return !c.pointerOnly() && (static_cast<bool>(c.onClick) || static_cast<bool>(c.onDblClick));
}

std::string trimmedLabel(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == ':')) s.pop_back();
  return s;
}

}  // namespace

bool pressable(const Control& c) {
  if (c.kind() == Kind::TextField) return c.readOnly() && answersClicks(c);
  return c.kind() == Kind::Button || ((c.kind() == Kind::Label || c.kind() == Kind::Picture) && answersClicks(c));
}

Role accessibleRole(const Control& c) {
  switch (c.kind()) {
    case Kind::Window: return Role::Window;
    case Kind::Panel: return Role::Pane;
    case Kind::Frame: return Role::Grouping;
    case Kind::Button: return Role::Button;
    case Kind::TextField: return Role::Text;
    case Kind::Label:
      if (answersClicks(c)) return Role::Button;
      // A label with nothing to say only keeps a piece of the game's state.
      return c.caption().empty() && c.accessibleName().empty() ? Role::None : Role::StaticText;
    case Kind::Picture:
      if (answersClicks(c)) return Role::Button;
      return c.children().empty() ? Role::Graphic : Role::Pane;
    case Kind::Line:
    case Kind::Menu:
    case Kind::Timer: return Role::None;
  }
  return Role::None;
}

std::string accessibleName(const Control& c) {
  if (!c.accessibleName().empty()) {
    const std::string given = c.shownAccessibleName();
    const std::size_t at = given.find("{}");
    if (at == std::string::npos) return given;
    return given.substr(0, at) + c.shownCaption() + given.substr(at + 2);
  }
  if (const Control* label = c.labelledBy()) return trimmedLabel(label->shownCaption());
  switch (c.kind()) {
    // A field's text is its value, a tooltip its description: neither names it.
    case Kind::TextField:
    case Kind::Picture: return {};
    default: return c.shownCaption();
  }
}

}  // namespace fumac
