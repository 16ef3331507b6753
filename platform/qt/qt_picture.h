// A picture box: paints an SVG picture stretched over its whole area. A
// picture that cannot be found shows as a dark plate with the box's name, so
// a missing file is easy to spot and never stops the game.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>

class QSvgRenderer;

namespace fumac::qt {

// The renderer for an SVG file, shared by every box showing it; null when the
// file is missing or not a valid picture.
std::shared_ptr<QSvgRenderer> svgRenderer(const QString& file);

// The picture drawn at the given size.
QPixmap svgPixmap(const QString& file, QSize size);

// A window's icon: the sizes the build drew of the picture (resources
// :/icons/PICTURE-SIZE.png) up to 64 pixels (times the screen's pixel ratio),
// else the SVG file drawn at 64 pixels; null when there is neither.
QIcon pictureIcon(const QString& picture, const QString& svgFile);

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent);

  // file: the SVG to show, empty for none; label: shown when the file is missing.
  void setPicture(const QString& file, const QString& label);
  void setBackground(std::optional<QColor> c);
  // A picture that acts as a button: a pointing hand, lighter under the
  // mouse, darker while pressed.
  void setClickable(bool on);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QString file_, label_;
  std::shared_ptr<QSvgRenderer> renderer_;
  bool resolved_ = false;
  bool clickable_ = false, hovered_ = false, pressed_ = false;
  std::optional<QColor> back_;
  QPixmap cache_;  // a small picture at its current size
};

}  // namespace fumac::qt
