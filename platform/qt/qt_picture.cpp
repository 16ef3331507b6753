#include "platform/qt/qt_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtMath>

namespace fumac::qt {

namespace {

const QColor kMissingPlate(0x2b, 0x2b, 0x33);
const QColor kMissingText(0xc8, 0xc8, 0xc8);

// Pictures up to this many pixels keep their drawn pixels between repaints.
constexpr qint64 kMostCachedPixels = 256 * 256;

// The largest window icon, in pixels at a device pixel ratio of 1.
constexpr int kLargestWindowIcon = 64;

}  // namespace

std::shared_ptr<QSvgRenderer> svgRenderer(const QString& file) {
  // A drawing is shared by every box showing it, and let go of when the last
  // of them goes (with a window that is let go of, say); it is read again if
  // it comes back. A file that cannot be read is remembered as such.
  static QHash<QString, std::weak_ptr<QSvgRenderer>> shared;
  static QSet<QString> unreadable;
  if (file.isEmpty() || unreadable.contains(file)) return nullptr;
  if (auto it = shared.find(file); it != shared.end())
    if (auto r = it->lock()) return r;
  std::shared_ptr<QSvgRenderer> r;
  if (QFileInfo(file).isFile()) r = std::make_shared<QSvgRenderer>(file);
  if (!r || !r->isValid()) {
    unreadable.insert(file);
    shared.remove(file);
    return nullptr;
  }
  shared.insert(file, r);
  return r;
}

QPixmap svgPixmap(const QString& file, QSize size) {
  const auto r = svgRenderer(file);
  if (!r) return {};
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return pm;
}

QIcon pictureIcon(const QString& picture, const QString& svgFile) {
  QIcon icon;
  if (!picture.isEmpty()) {
    // Only the sizes a window's title bar, task bar and window switcher show:
    // the large ones are for the desktop's menus, which read them from the
    // installed theme. Each size the window holds is sent to the window
    // manager whole, so a 256-pixel one would cost a quarter of a megabyte
    // twice over for nothing.
    const int largest = kLargestWindowIcon * qCeil(qGuiApp->devicePixelRatio());
    // Matched by hand: a name filter would compile a pattern, and with it
    // half a megabyte of pattern engine, for a handful of names.
    const QString prefix = picture + QLatin1Char('-');
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files); it.hasNext();) {
      const QString file = it.next();
      const QString name = it.fileName();
      if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".png"))) continue;
      bool number = false;
      const int size = QStringView(name).sliced(prefix.size(), name.size() - prefix.size() - 4).toInt(&number);
      if (number && size <= largest) icon.addFile(file, QSize(size, size));
    }
  }
  if (icon.isNull()) {
    const QPixmap pm = svgPixmap(svgFile, QSize(kLargestWindowIcon, kLargestWindowIcon));
    if (!pm.isNull()) icon.addPixmap(pm);
  }
  return icon;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(const QString& file, const QString& label) {
  if (file == file_ && label == label_) return;
  file_ = file;
  label_ = label;
  renderer_.reset();  // looked up when first painted: hidden pictures cost nothing
  resolved_ = false;
  cache_ = QPixmap();
  update();
}

void PictureWidget::setBackground(std::optional<QColor> c) {
  if (c == back_) return;
  back_ = c;
  update();
}

void PictureWidget::setClickable(bool on) {
  clickable_ = on;
  if (on) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
  update();
}

void PictureWidget::enterEvent(QEnterEvent* e) {
  hovered_ = true;
  if (clickable_) update();
  QWidget::enterEvent(e);
}

void PictureWidget::leaveEvent(QEvent* e) {
  hovered_ = pressed_ = false;
  if (clickable_) update();
  QWidget::leaveEvent(e);
}

void PictureWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  if (clickable_) update();
  QWidget::mousePressEvent(e);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = false;
  if (clickable_) update();
  QWidget::mouseReleaseEvent(e);
}

void PictureWidget::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(e);
}

void PictureWidget::resizeEvent(QResizeEvent* e) {
  cache_ = QPixmap();
  QWidget::resizeEvent(e);
}

void PictureWidget::hideEvent(QHideEvent* e) {
  cache_ = QPixmap();  // drawn again when it shows
  QWidget::hideEvent(e);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (back_) p.fillRect(rect(), *back_);
  if (file_.isEmpty()) return;
  if (!resolved_) {
    renderer_ = svgRenderer(file_);
    resolved_ = true;
  }
  if (!renderer_) {
    p.fillRect(rect(), kMissingPlate);
    p.setPen(kMissingText);
    p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, label_);
    return;
  }
  const qreal dpr = devicePixelRatioF();
  const QSize want = (QSizeF(size()) * dpr).toSize();
  if (static_cast<qint64>(want.width()) * want.height() > kMostCachedPixels) {
    // A scene as large as the window is drawn straight from its drawing,
    // only where it needs repainting: keeping its pixels would cost a
    // megabyte for the rare moments something over it changes.
    renderer_->render(&p, QRectF(rect()));
  } else {
    if (cache_.size() != want) {
      // A small picture is drawn once per size and reused whenever
      // something above it repaints (a caret blinking over it, a hover).
      QPixmap drawn(want);
      drawn.fill(Qt::transparent);
      QPainter cp(&drawn);
      renderer_->render(&cp, QRectF(QPointF(0, 0), QSizeF(want)));
      cp.end();
      // Only the pixels are kept: the pixmap drawn on holds on to its paint
      // engine, and with it the curves it flattened, several times the
      // picture's own size.
      cache_ = drawn.copy();
      cache_.setDevicePixelRatio(dpr);
    }
    p.drawPixmap(0, 0, cache_);
  }
  if (clickable_ && isEnabled() && hovered_) {
    // Under the mouse the picture lights up; pressed, it sinks a little.
    p.fillRect(rect(), pressed_ ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 38));
    p.setPen(pressed_ ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 110));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace fumac::qt
