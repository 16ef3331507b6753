// One of the game's windows on screen: a fixed-size top-level window with its
// menu bar and a client area holding the controls where the model puts them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/control.h"

class QAction;
class QMenuBar;

namespace fumac {
class QtPlatform;
}

namespace fumac::qt {

// The top-level widget; its close box asks the game instead of closing.
class TopLevelWidget : public QWidget {
 public:
  TopLevelWidget(QtPlatform& pf, Window& w);

 protected:
  void closeEvent(QCloseEvent* e) override;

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

 private:
  void buildControls(Control& parent, QWidget* into);
  void buildMenuBar();
  void addMenuItem(Control& item, QWidget* container);
  void applyWindow(std::uint32_t what);
  void restack(const Control& parent);
  void applyAction(Control& c, QAction* a, std::uint32_t what);

  QtPlatform& pf_;
  Window& model_;
  TopLevelWidget* top_;  // owned: deleted with this
  QMenuBar* bar_ = nullptr;
  QWidget* client_ = nullptr;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<const Control*, QAction*> actions_;
};

}  // namespace fumac::qt
