// The toolkit-neutral control model: windows, menus, panels, labels, text
// fields, buttons, frames, pictures and timers. The game builds its windows
// out of these and only ever changes their properties; a backend renders them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace fumac {

enum class Kind { Window, Menu, Panel, Frame, Label, TextField, Button, Picture, Line, Timer };

const char* kindName(Kind k);

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  std::string text() const;  // "r,g,b"
};

// Colours the windows share: the plain ones of the classic palette.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};

enum class Align { Left, Center, Right };

// Bits telling a backend which property of a control has changed.
enum Dirty : std::uint32_t {
  DirtyVisible = 1u << 0,
  DirtyEnabled = 1u << 1,
  DirtyChecked = 1u << 2,
  DirtyCaption = 1u << 3,
  DirtyFont = 1u << 4,
  DirtyColors = 1u << 5,
  DirtyGeometry = 1u << 6,
  DirtyMisc = 1u << 7,  // tooltip, picture, read-only, length, alignment
  DirtyInterval = 1u << 8,
  DirtyStacking = 1u << 9,  // the order of the control's children has changed
  DirtyFocus = 1u << 10,    // the control was given the keyboard focus
};

class Control;
class Window;

// A backend watches the model through this.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void controlChanged(Control& c, std::uint32_t what) = 0;
};

using Handler = std::function<void()>;
using KeyFilter = std::function<bool(char32_t)>;  // true: the character is typed

class Control {
 public:
  Control(Kind kind, std::string name, Window* window, Control* parent);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  Window& window() const { return *window_; }
  // The children in stacking order, bottom first: a later child lies above
  // an earlier one and takes the clicks where they overlap.
  const std::vector<Control*>& children() const { return children_; }
  std::string path() const;  // "Form2.p"

  // Geometry in twips (1/1440 inch), relative to the parent's client area.
  int x() const { return x_; }
  int y() const { return y_; }
  int width() const { return w_; }
  int height() const { return h_; }
  Control& geometry(int x, int y, int w, int h);

  bool visible() const { return visible_; }
  Control& setVisible(bool v);
  bool enabled() const { return enabled_; }
  Control& setEnabled(bool v);
  bool checked() const { return checked_; }
  Control& setChecked(bool v);

  // Caption of a label, button, menu item, frame or window; text of a text field.
  // A marked text (platform/text.h) is kept as the Czech it stands for,
  // caption(), what the game compares, and shown in the language of the
  // moment, shownCaption(); a plain string is shown as it stands.
  const std::string& caption() const { return caption_; }
  Control& setCaption(const std::string& s);
  Control& setCaption(const Text& t);
  const Text& captionText() const { return captionText_; }
  std::string shownCaption() const { return captionText_.shown(); }

  double fontSize() const { return fontSize_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  Control& font(double size, bool bold = false, bool italic = false);
  // A narrow display face (a backend picks a condensed family it has).
  bool condensed() const { return condensed_; }
  Control& setCondensed(bool v);

  const std::optional<Rgb>& backColor() const { return back_; }
  const std::optional<Rgb>& foreColor() const { return fore_; }
  Control& setBackColor(std::optional<Rgb> c);
  Control& setForeColor(std::optional<Rgb> c);

  const std::string& tooltip() const { return tooltip_; }
  Control& setTooltip(const std::string& s);
  Control& setTooltip(const Text& t);
  std::string shownTooltip() const { return tooltipText_.shown(); }
  const std::string& picture() const { return picture_; }
  Control& setPicture(const std::string& s);

  int maxLength() const { return maxLength_; }  // 0: no limit (characters)
  Control& setMaxLength(int n);
  bool readOnly() const { return readOnly_; }
  Control& setReadOnly(bool v);
  bool multiline() const { return multiline_; }
  Control& setMultiline(bool v);
  Align align() const { return align_; }
  Control& setAlign(Align a);
  bool border() const { return border_; }
  Control& setBorder(bool v);

  // Timers: interval in milliseconds, 0 = stopped.
  int interval() const { return interval_; }
  Control& setInterval(int ms);
  bool busy() const { return busy_; }
  // Runs the tick unless this timer's own handler is still running (waiting
  // for a message box): such ticks are dropped, not queued.
  void fire();

  // The player's events; platform/input.h runs them for both backends.
  Handler onClick, onDblClick, onMouseMove, onOpen, onTick;
  KeyFilter keyFilter;

  // Text fields: what the player types and pastes goes through
  // platform/input.h. A single-line field never holds a line break, and no
  // field holds a character the game's 8-bit text files cannot keep: what
  // the player sees is what gets saved.
  //
  // The control Enter presses in a single-line field (the entry picture, OK).
  Control* defaultAction() const { return defaultAction_; }
  Control& setDefaultAction(Control* c);
  // Gives the field the keyboard focus, its whole text selected if asked.
  Control& takeFocus(bool selectAll);
  bool focused() const;
  // Whether the whole text is selected, so that typing replaces it.
  bool selected() const { return selected_; }
  void deselect() { selected_ = false; }

  // The keyboard (platform/keyboard.h). A menu item's key ("F1", "Ctrl+Q"),
  // pressed anywhere in its window, chooses it as a click does.
  const std::string& shortcut() const { return shortcut_; }
  Control& setShortcut(const std::string& keys);
  // The control Escape presses while this panel shows: its own close control.
  Control* cancelAction() const { return cancelAction_; }
  Control& setCancelAction(Control* c);

  // What a screen reader says (platform/accessible.h): a name given here
  // wins over the caption; a field may be named by the label beside it.
  const std::string& accessibleName() const { return accessibleName_; }
  Control& setAccessibleName(const std::string& s);
  Control& setAccessibleName(const Text& t);
  std::string shownAccessibleName() const { return accessibleText_.shown(); }
  Control* labelledBy() const { return labelledBy_; }
  Control& setLabelledBy(Control* label);
  // A control for the pointer only (a hidden shortcut in the artwork, a
  // count the tick rewrites): no Tab stop, no key presses it, and a screen
  // reader sees a picture or label for what it shows, not as a button.
  bool pointerOnly() const { return pointerOnly_; }
  Control& setPointerOnly(bool v);
  // A status line: a screen reader speaks each new text it shows, wherever
  // the focus is.
  bool announced() const { return announced_; }
  Control& setAnnounced(bool v);

  // True when the control, its parents and its window are shown.
  bool shownOnScreen() const;
  bool enabledOnScreen() const;

 protected:
  void changed(std::uint32_t what);
  // Sets a text property and its Czech source; true when either changed.
  bool updateText(std::string& source, Text& text, const Text& value);
  template <typename T>
  void update(T& field, const T& value, std::uint32_t what) {
    if (field == value) return;
    field = value;
    changed(what);
  }

 private:
  friend class Window;
  Kind kind_;
  std::string name_;
  Window* window_;
  Control* parent_;
  std::vector<Control*> children_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  bool visible_ = true, enabled_ = true, checked_ = false;
  std::string caption_;
  Text captionText_;
  double fontSize_ = 8.25;
  bool bold_ = false, italic_ = false, condensed_ = false;
  std::optional<Rgb> back_, fore_;
  std::string tooltip_, picture_;
  Text tooltipText_;
  int maxLength_ = 0;
  bool readOnly_ = false, multiline_ = false, border_ = false;
  Align align_ = Align::Left;
  int interval_ = 0;
  bool busy_ = false;
  Control* defaultAction_ = nullptr;
  bool selected_ = false;
  std::string shortcut_;
  Control* cancelAction_ = nullptr;
  std::string accessibleName_;
  Text accessibleText_;
  Control* labelledBy_ = nullptr;
  bool pointerOnly_ = false;
  bool announced_ = false;
};

// A top-level window. It owns its controls and knows each by its name.
class Window : public Control {
 public:
  Window(std::string name, ControlObserver** observer);
  ~Window() override;

  Control& add(Kind kind, const std::string& name, Control* parent = nullptr);
  Control& menu(const std::string& name, const Text& caption, Control* parent = nullptr);
  // A menu (or item) placed before one of its siblings rather than after all.
  Control& menuBefore(const std::string& name, const Text& caption, Control& sibling);
  Control& menu(const std::string& name, const std::string& caption, Control* parent = nullptr) {
    return menu(name, Text::verbatim(caption), parent);
  }
  Control& timer(const std::string& name);

  // Looks a control up; nullptr when there is none.
  Control* find(const std::string& name) const;
  // Resolves a control a part of the game relies on: do it when that part is
  // built, not when a player's event needs it. A name that does not exist is
  // a fault of the program: a debug build stops at once, naming it; a release
  // build reports it, records it (missingNames) and hands back a stand-in
  // control that is never shown, so the game goes on.
  Control& resolve(const std::string& name);
  Control& operator[](const std::string& name) { return resolve(name); }
  const std::vector<std::string>& missingNames() const { return missing_; }

  const std::vector<Control*>& all() const { return order_; }  // in the order they were made
  std::vector<Control*> menuBar() const;  // top-level menu items, in order

  // The stacking table: names of controls, bottom first. Each named control
  // is moved above its unnamed siblings, the named ones in the table's order,
  // whatever order they were built in. Names of controls not built (yet) are
  // passed over. Apply it once everything is built; it may be set again.
  void setStacking(std::vector<std::string> bottomToTop);
  const std::vector<std::string>& stacking() const { return stacking_; }

  Handler onCloseBox;  // the window's close box
  Control* focus() const { return focus_; }  // the control last given the focus
  // Lets go of the keyboard focus (the mark goes too).
  void clearFocus();

  // The menus the keyboard has dropped down, outermost first, and the item
  // highlighted in the innermost one (platform/keyboard.h). A backend with
  // menus of its own (Qt) leaves these to its toolkit.
  std::vector<Control*> openMenus;
  Control* menuHighlight = nullptr;

  void notify(Control& c, std::uint32_t what);

 private:
  friend class Control;
  ControlObserver** observer_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::map<std::string, Control*> byName_;
  std::vector<std::string> stacking_;
  std::vector<std::string> missing_;
  std::vector<std::unique_ptr<Control>> standIns_;
  Control* focus_ = nullptr;
};

}  // namespace fumac
