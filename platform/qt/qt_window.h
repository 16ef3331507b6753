// One of the game's windows on screen: a fixed-size top-level window with its
// menu bar and a client area holding the controls where the model puts them.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/control.h"

class QAction;
class QMenuBar;

namespace fumac {
class QtPlatform;
}

namespace fumac::qt {

// The top-level widget; its close box asks the game instead of closing, and
// the keys no control took (Tab, Enter, Space, Escape, the arrows, the menu
// items' own keys) go to the game's keyboard rules.
class TopLevelWidget : public QWidget {
 public:
  TopLevelWidget(QtPlatform& pf, Window& w);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QtPlatform& pf_;
  Window& w_;
};

class QtWindow {
 public:
  QtWindow(QtPlatform& pf, Window& w);
  ~QtWindow();
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  // A property of the window itself or of one of its controls has changed.
  void apply(Control& c, std::uint32_t what);
  void hide();
  QWidget* top() const { return top_; }

  // The zoom of the scene: 1 at the window's own size; the player resizes
  // the window and everything in it grows, keeping its proportions.
  double scale() const { return scale_; }
  // Lays the scene out for the space the window now has (from the stage).
  void fitScene();

 private:
  friend class Stage;
  QSize baseSize() const;
  // Where the window goes so that all of it, frame included, lies on the
  // screen's available area, as near `at` as may be.
  QPoint onScreen(QPoint at) const;
  void rescale(double scale);
  void relabel(const Control* parent);
  // Makes the widgets of the shown children of `parent` that have none yet.
  void buildControls(Control& parent, QWidget* into, std::vector<const Control*>* made = nullptr);
  // A control shown for the first time: its widget and those of its shown
  // children, in their place among their siblings.
  void buildShown(Control& c);
  void buildMenuBar();
  void addMenuItem(Control& item, QWidget* container);
  void applyWindow(std::uint32_t what);
  void restack(const Control& parent);
  void applyAction(Control& c, QAction* a, std::uint32_t what);
  // The keyboard focus the model holds: a text field gets the toolkit's
  // focus, any other control the mark; soon after any change, so the mark
  // follows the control and leaves it when it is covered.
  void applyFocus();
  void scheduleMark();
  void placeMark();
  // The focused control's tip, shown as the pointer shows it: after the
  // toolkit's tooltip delay, below the control, while it keeps the focus.
  void scheduleFocusTip();
  void showFocusTip();

  // A label whose text wraps onto more lines than its height holds grows
  // down to show all of it; what lies below it in the same container moves
  // down by as much, and the container grows with its contents. The model's
  // geometry stays as the game set it; only the widgets move.
  void refit(const Control& c);  // after c's text, font, size or visibility changed
  void refitAll();
  int measure(const Control& label);  // how much taller the label must be
  void flow(const Control& parent);   // places the children, sets the parent's growth
  int growthOf(const Control* c) const;
  const Control* containerOf(const Control& c) const;

  QtPlatform& pf_;
  Window& model_;
  TopLevelWidget* top_;  // owned: deleted with this
  QMenuBar* bar_ = nullptr;
  QWidget* stage_ = nullptr;   // the room below the menu bar
  QWidget* client_ = nullptr;  // the scene, centred on the stage
  QWidget* mark_ = nullptr;    // the focus mark, over the scene
  bool markPending_ = false;
  QTimer* focusTip_ = nullptr;                 // owned by top_
  const Control* focusTipShownFor_ = nullptr;  // whose tip the focus brought up
  double scale_ = 1.0;
  double openScale_ = 1.0;  // the zoom it had when the player last closed it
  bool shrunkToFit_ = false;  // opened smaller than that, to fit the screen
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<const Control*, QAction*> actions_;
  std::unordered_map<const Control*, int> growth_;  // pixels a widget is taller than its control
  std::unordered_set<const Control*> moved_;        // containers whose children do not lie as modelled
};

}  // namespace fumac::qt
