/*
 * Builds one JSON object per control for the page script. Ids are the controls' addresses as
 * decimal numbers, and a window's parent is written as 0. Every string goes through jsonText.
 * Colors become "#rrggbb" or null, and alignment and accessible role become fixed names. A menu
 * also carries the index of its marked letter, worked out among its sibling menus, together with
 * its key.
 */
#include "platform/web/control_json.h"

#include <cstdint>
#include <cstdio>

#include "platform/accessible.h"
#include "platform/mnemonics.h"

namespace fumac::web {

std::string jsonText(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char ch : utf8) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

namespace {

// The page hands this number back to web_events.cpp, which turns it back into an address to look
// the control up.
std::string idText(const Control* c) { return std::to_string(reinterpret_cast<std::uintptr_t>(c)); }

std::string colorText(const std::optional<Rgb>& c) {
  if (!c) return "null";
  char buf[32];
  // The & 255 keeps each channel within two hex digits, so r=300 is written as 2c (300 & 255 =
  // 44).
  std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", c->r & 255, c->g & 255, c->b & 255);
  return buf;
}

const char* alignText(Align a) {
  switch (a) {
    case Align::Center: return "center";
    case Align::Right: return "right";
    case Align::Left: break;
  }
  // Left, and any value the switch does not name, give "left".
  return "left";
}

const char* roleName(Role r) {
  switch (r) {
    case Role::Window: return "dialog";
    case Role::Pane:
    case Role::Grouping: return "group";
    case Role::Button: return "button";
    case Role::Text: return "textbox";
    case Role::Graphic: return "img";
    case Role::StaticText: return "text";
    case Role::None: break;
  }
  // Role::None and unnamed roles give an empty role.
  return "";
}

// The marked letter of a menu's caption, among its siblings'.
int menuMark(const Control& m) {
  // A menu with a parent is ranked among its parent's children; a top-level menu is ranked among
  // the window's menu bar. Only Kind::Menu entries count, and at is m's index among them.
  const std::vector<Control*> siblings = m.parent() ? m.parent()->children() : m.window().menuBar();
  std::vector<std::string> captions;
  std::vector<bool> shown;
  int at = -1;
  for (const Control* k : siblings) {
    if (k->kind() != Kind::Menu) continue;
    if (k == &m) at = static_cast<int>(captions.size());
    captions.push_back(k->shownCaption());
    shown.push_back(k->visible());
  }
  if (m.parent()) shown.clear();  // a menu's items: all in turn; the bar's menus: the shown ones first
  // The result is -1 when m is not among the counted siblings.
  return at < 0 ? -1 : mnemonicIndexes(captions, shown)[static_cast<std::size_t>(at)];
}

}  // namespace

std::string controlJson(const Control& c) {
  const bool isWindow = c.kind() == Kind::Window;
  // A control without a parent hangs under its window, so every control except a window has a
  // nonzero parent.
  const Control* parent = isWindow ? nullptr : (c.parent() ? c.parent() : &c.window());
  char num[160];
  std::string out = "{\"id\":" + idText(&c) + ",\"parent\":" + (parent ? idText(parent) : "0") +
                    ",\"window\":" + idText(&c.window()) + ",\"kind\":\"" + kindName(c.kind()) +
                    "\",\"name\":" + jsonText(c.name()) + ",\"path\":" + jsonText(c.path());
  // %g writes the font size without trailing zeros, for example 8.25 or 10.
  std::snprintf(num, sizeof num, ",\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"size\":%g,\"maxLength\":%d", c.x(), c.y(),
                c.width(), c.height(), c.fontSize(), c.maxLength());
  out += num;
  auto flag = [&](const char* name, bool v) { out += std::string(",\"") + name + "\":" + (v ? "true" : "false"); };
  flag("visible", c.visible());
  flag("enabled", c.enabled());
  flag("checked", c.checked());
  flag("bold", c.bold());
  flag("italic", c.italic());
  flag("condensed", c.condensed());
  flag("readOnly", c.readOnly());
  flag("multiline", c.multiline());
  flag("border", c.border());
  flag("selected", c.selected());
  // A picture the player can click looks and feels like a button.
  flag("clickable", static_cast<bool>(c.onClick || c.onDblClick));
  flag("hover", static_cast<bool>(c.onMouseMove));
  out += ",\"caption\":" + jsonText(c.shownCaption()) + ",\"tooltip\":" + jsonText(c.shownTooltip()) +
         ",\"picture\":" + jsonText(c.picture()) + ",\"back\":" + colorText(c.backColor()) +
         ",\"fore\":" + colorText(c.foreColor()) + ",\"align\":\"" + alignText(c.align()) + "\"";
  // The default action is written as its id, or 0 when there is none.
  out += ",\"defaultAction\":" + (c.defaultAction() ? idText(c.defaultAction()) : std::string("0"));
  // What a screen reader is told, as the desktop's accessibility tells it.
  out += std::string(",\"role\":\"") + roleName(accessibleRole(c)) + "\",\"label\":" + jsonText(accessibleName(c));
  flag("pressable", pressable(c));
  // Only menus get the mark and key fields.
  if (c.kind() == Kind::Menu) out += ",\"mark\":" + std::to_string(menuMark(c)) + ",\"shortcut\":" + jsonText(c.shortcut());
  return out + "}";
}

}  // namespace fumac::web
