#include "platform/qt/qt_widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_tooltip.h"

namespace fumac::qt {

namespace {

// Where a read-only line field shows its text from, in letters (see scrollText).
constexpr const char* kShownFrom = "fumacShownFrom";

// Carries the toolkit's mouse and key events of one widget to its control,
// through the game's shared input rules. Clicks on anything but a button
// count when the button is let go over the control it was pressed on (as the
// hit test sees it); the release that ends a double click is no click.
class ControlEvents : public QObject {
 public:
  ControlEvents(QtPlatform& pf, Control& c, QObject* parent) : QObject(parent), pf_(pf), c_(c) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* widget = static_cast<QWidget*>(watched);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) pressed_ = underPointer(widget, e);
        if (swallowMouse()) {
          // A read-only field shows its text and nothing else: no cursor, no selection.
          return true;
        }
        break;
      case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        const bool click = pressed_ && !afterDouble_ && c_.kind() != Kind::Button && underPointer(widget, e);
        pressed_ = afterDouble_ = false;
        if (click) pf_.dispatch([this] { input::click(c_); });
        return swallowMouse();
      }
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        pressed_ = afterDouble_ = true;
        pf_.dispatch([this] { input::doubleClick(c_); });
        return swallowMouse();
      case QEvent::MouseMove:
        if (c_.onMouseMove) pf_.dispatch([this] { input::hover(c_); });
        return swallowMouse();
      case QEvent::ToolTip:
        // The game's tip, shown whole.
        if (c_.tooltip().empty()) break;
        showTip(static_cast<QHelpEvent*>(e)->globalPos(), qs(c_.shownTooltip()), widget);
        return true;
      case QEvent::Wheel:
        if (auto* line = qobject_cast<QLineEdit*>(widget); line && c_.readOnly()) {
          scrollText(*line, static_cast<QWheelEvent*>(e)->angleDelta());
          return true;
        }
        break;
      case QEvent::KeyPress:
        if (c_.kind() == Kind::TextField && !c_.readOnly()) return keyPress(widget, *static_cast<QKeyEvent*>(e));
        break;
      case QEvent::FocusIn:
        // A click into a field gives it the focus in the game too.
        if (c_.kind() == Kind::TextField && !c_.focused() &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
          pf_.dispatch([this] { c_.takeFocus(false); });
        break;
      default: break;
    }
    return false;
  }

 private:
  // Whether the control takes the pointer where the event happened, as the
  // game's hit test sees it. The toolkit brought the event to this widget:
  // the point is found in proportion to the widget, whatever the window's
  // zoom, and kept inside the control so that rounding at its edge changes
  // nothing.
  bool underPointer(QWidget* widget, QEvent* e) const {
    const QPointF at = static_cast<QMouseEvent*>(e)->position();
    if (!widget->rect().contains(at.toPoint()) || widget->width() <= 0 || widget->height() <= 0) return false;
    const Rect r = visibleRect(c_);
    if (r.empty()) return false;
    const Point o = originOf(c_);
    const auto along = [](double pos, int pixels, int twips) {
      return static_cast<int>(std::lround(pos * twips / pixels));
    };
    const Point p{std::clamp(o.x + along(at.x(), widget->width(), c_.width()), r.x, r.x + r.w - 1),
                  std::clamp(o.y + along(at.y(), widget->height(), c_.height()), r.y, r.y + r.h - 1)};
    return hitTest(c_.window(), p) == &c_;
  }

  // Characters and Backspace are typed by the game's rules at the caret, and
  // Enter in a single-line field presses its default action; other keys
  // (arrows, Delete, Ctrl+C) are the toolkit's, once the key filter has let
  // their character through. What the toolkit changes comes back through
  // input::replaceText.
  bool keyPress(QWidget* widget, const QKeyEvent& e) {
    const char32_t ch = typedChar(e);
    if (ch == 0) return false;
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (line && ch == U'\r') {
      pf_.dispatch([this] { input::typeChar(c_, U'\r'); });
      return true;
    }
    if (!line || (ch < 0x20 && ch != U'\b')) {
      bool allowed = false;
      pf_.dispatch([&] { allowed = input::keyAllowed(c_, ch); });
      return !allowed;
    }
    auto chars = [&](int utf16) { return QStringView(line->text()).left(utf16).toUcs4().size(); };
    input::Caret caret;
    if (line->hasSelectedText()) {
      caret.start = static_cast<std::size_t>(chars(line->selectionStart()));
      caret.end = static_cast<std::size_t>(chars(line->selectionEnd()));
    } else {
      caret.start = caret.end = static_cast<std::size_t>(chars(line->cursorPosition()));
    }
    bool typed = false;
    pf_.dispatch([&] { typed = input::typeChar(c_, ch, caret); });
    if (typed && !pf_.ended()) {
      const std::u32string now = line->text().toStdU32String();
      line->setCursorPosition(
          static_cast<int>(QString::fromStdU32String(now.substr(0, std::min(caret.start, now.size()))).size()));
    }
    return true;
  }

  // A read-only field too narrow for its text (a long name in the mirror)
  // scrolls it with the wheel, a few letters a notch. The field scrolls only
  // to keep its (hidden) cursor in sight: forward, the cursor goes to the last
  // letter that fits after the new first one; back, to the new first one.
  static void scrollText(QLineEdit& line, QPoint delta) {
    const int notches = (delta.y() != 0 ? -delta.y() : delta.x()) / 120;
    if (notches == 0) return;
    const QString text = line.text();
    const int length = static_cast<int>(text.size());
    const int was = line.property(kShownFrom).toInt();
    const QFontMetrics fm(line.font());
    // The text's room: the field less its frame and the toolkit's 2 px inner
    // margins, less a pixel the field keeps for its cursor.
    const int frame = line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &line) : 0;
    const int room = line.contentsRect().width() - 2 * frame - 5;
    // The first letter from which the rest fits: no scrolling past it.
    int last = 0;
    while (last < length && fm.horizontalAdvance(text.mid(last)) > room) ++last;
    const int from = std::clamp(was + 3 * notches, 0, last);
    line.setProperty(kShownFrom, from);
    if (from <= was) {
      line.setCursorPosition(from);
      return;
    }
    int to = from;
    while (to < length && fm.horizontalAdvance(text.mid(from, to + 1 - from)) <= room) ++to;
    line.setCursorPosition(to);
  }

  bool swallowMouse() const { return c_.kind() == Kind::TextField && c_.readOnly(); }

  QtPlatform& pf_;
  Control& c_;
  bool pressed_ = false, afterDouble_ = false;
};

QColor qcolor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The model's colour, or the toolkit's usual one for that role. Every role a
// widget paints with is set outright, so nothing is inherited from the
// container (a black frame must not turn its button black).
QColor colorOr(const std::optional<Rgb>& c, QPalette::ColorRole role) {
  return c ? qcolor(*c) : QApplication::palette().color(role);
}

void setRoles(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
  QPalette pal = w->palette();
  for (const auto& [role, color] : roles) pal.setColor(role, color);
  w->setPalette(pal);
}

QFont fontOf(const Control& c, double scale) {
  // The windows were laid out for Arial's metrics; wider faces break the
  // texts out of their boxes. Liberation Sans has those metrics and comes
  // with the game's package (fonts-liberation2), so it is asked for first by
  // name and the windows look the same on every system; its twins stand in
  // where it is missing.
  static const QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                       QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
  // The display face: any narrow family the system has, else a squeezed one.
  static const QStringList condensed = {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans Narrow"),
                                        QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")};
  QFont f = QApplication::font();
  f.setFamilies(c.condensed() ? condensed : families);
  if (c.condensed()) f.setStretch(QFont::Condensed);
  f.setPointSizeF(c.fontSize() * scale);
  f.setBold(c.bold());
  f.setItalic(c.italic());
  return f;
}

Qt::Alignment alignmentOf(Align a, Qt::Alignment vertical) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter | vertical;
    case Align::Right: return Qt::AlignRight | vertical;
    case Align::Left: break;
  }
  return Qt::AlignLeft | vertical;
}

void applyColors(Control& c, QWidget* w) {
  const auto& back = c.backColor();
  const auto& fore = c.foreColor();
  switch (c.kind()) {
    case Kind::Label:
      // Without a background colour the label lets its container show through.
      w->setAutoFillBackground(back.has_value());
      setRoles(w, {{QPalette::Window, colorOr(back, QPalette::Window)},
                   {QPalette::WindowText, colorOr(fore, QPalette::WindowText)}});
      break;
    case Kind::TextField:
      setRoles(w, {{QPalette::Base, colorOr(back, QPalette::Base)},
                   {QPalette::Text, colorOr(fore, QPalette::Text)}});
      break;
    case Kind::Button:
      setRoles(w, {{QPalette::Button, colorOr(back, QPalette::Button)},
                   {QPalette::ButtonText, colorOr(fore, QPalette::ButtonText)}});
      break;
    case Kind::Picture:
      static_cast<PictureWidget*>(w)->setBackground(back ? std::optional<QColor>(qcolor(*back)) : std::nullopt);
      break;
    case Kind::Line:
      w->setAutoFillBackground(true);
      setRoles(w, {{QPalette::Window, back ? qcolor(*back) : QColor(Qt::black)}});
      break;
    case Kind::Panel:
    case Kind::Frame:
      w->setAutoFillBackground(true);
      setRoles(w, {{QPalette::Window, colorOr(back, QPalette::Window)},
                   {QPalette::WindowText, colorOr(fore, QPalette::WindowText)}});
      break;
    default: break;
  }
}

void applyCaption(Control& c, QWidget* w) {
  switch (c.kind()) {
    case Kind::Label: static_cast<QLabel*>(w)->setText(qs(c.shownCaption())); break;
    case Kind::Button: static_cast<QPushButton*>(w)->setText(literalCaption(c.shownCaption())); break;
    case Kind::Frame: static_cast<FrameWidget*>(w)->setTitle(qs(c.shownCaption())); break;
    case Kind::TextField: {
      const QString text = qs(c.shownCaption());
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (line->text() != text) {
          line->setText(text);
          // A field the player cannot edit shows the beginning of a long text.
          if (c.readOnly()) {
            line->setCursorPosition(0);
            line->setProperty(kShownFrom, 0);
          }
        }
      } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        if (box->toPlainText() != text) box->setPlainText(text);
      }
      break;
    }
    default: break;
  }
}

void applyMisc(QtPlatform& pf, Control& c, QWidget* w) {
  w->setToolTip(qt::plainTip(c.shownTooltip()));
  switch (c.kind()) {
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(w);
      label->setAlignment(alignmentOf(c.align(), Qt::AlignTop));
      label->setFrameStyle(c.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      break;
    }
    case Kind::Panel:
      static_cast<QFrame*>(w)->setFrameStyle(c.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      break;
    case Kind::Picture:
      static_cast<PictureWidget*>(w)->setPicture(pf.pictureFile(c.picture()), qs(c.name()));
      break;
    case Kind::TextField:
      nameField(w, c);
      // A read-only field is for looking at: it takes no focus and no text
      // cursor. Tab goes by the game's keyboard rules, a click the toolkit's.
      w->setFocusPolicy(c.readOnly() ? Qt::NoFocus : Qt::ClickFocus);
      if (c.readOnly()) w->setCursor(Qt::ArrowCursor);
      else w->unsetCursor();
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setReadOnly(c.readOnly());
        if (c.readOnly()) {
          line->deselect();
          line->setCursorPosition(0);
          line->setProperty(kShownFrom, 0);
        }
        line->setMaxLength(c.maxLength() > 0 ? c.maxLength() : 32767);
        line->setAlignment(alignmentOf(c.align(), Qt::AlignVCenter));
        line->setFrame(c.border());
      } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        box->setReadOnly(c.readOnly());
        box->setTextInteractionFlags(c.readOnly() ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
        box->viewport()->setCursor(c.readOnly() ? Qt::ArrowCursor : Qt::IBeamCursor);
        box->setFrameStyle(c.border() ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
      }
      break;
    default: break;
  }
}

QWidget* makeTextField(QtPlatform& pf, Control& c, QWidget* parent, ControlEvents* events) {
  if (c.multiline()) {
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->viewport()->installEventFilter(events);
    box->viewport()->setMouseTracking(true);
    box->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [&pf, &c, box] {
      const std::string text = utf8(box->toPlainText());
      if (text == c.shownCaption()) return;
      std::string kept = text;
      pf.dispatch([&] { kept = input::replaceText(c, text); });
      if (kept != text && !pf.ended()) box->setPlainText(qs(kept));
    });
    return box;
  }
  auto* line = new QLineEdit(parent);
  QObject::connect(line, &QLineEdit::textEdited, line, [&pf, &c, line](const QString& text) {
    // However the text came (Ctrl+V, a middle-click paste, Delete, an input
    // method, a drop), the field keeps only what it may hold; the widget then
    // shows exactly that.
    const int cursor = line->cursorPosition();
    QString kept = text;
    pf.dispatch([&] { kept = qs(input::replaceText(c, utf8(text))); });
    if (kept != text && !pf.ended()) {
      if (line->text() != kept) line->setText(kept);
      const int lost = static_cast<int>(text.size() - kept.size());
      line->setCursorPosition(std::clamp(cursor - lost, 0, static_cast<int>(kept.size())));
    }
  });
  return line;
}

}  // namespace

QString breakableText(const QString& text, const QFontMetrics& fm, int width) {
  constexpr QChar kBreak(0x200B);  // a zero-width space
  QString out;
  out.reserve(text.size());
  qsizetype at = 0;
  while (at < text.size()) {
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QString word = text.mid(at, end - at);
    if (fm.horizontalAdvance(word) <= width) {
      out += word;
    } else {
      for (qsizetype i = 0; i < word.size(); ++i) {
        out += word[i];
        const bool last = i + 1 == word.size();
        if (!last && !word[i].isHighSurrogate() && !word[i + 1].isMark()) out += kBreak;
      }
    }
    while (end < text.size() && text[end].isSpace()) out += text[end++];
    at = end;
  }
  return out;
}

QWidget* createWidget(QtPlatform& pf, Control& c, QWidget* parent, double scale) {
  auto* events = new ControlEvents(pf, c, nullptr);
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::Panel:
    case Kind::Line: w = new QFrame(parent); break;
    case Kind::Frame: w = new FrameWidget(parent); break;
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      w = label;
      break;
    }
    case Kind::TextField: w = makeTextField(pf, c, parent, events); break;
    case Kind::Button: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      // The game keeps the keyboard focus: Space presses a button only by its rules.
      button->setFocusPolicy(Qt::NoFocus);
      QObject::connect(button, &QPushButton::clicked, button, [&pf, &c] { pf.dispatch([&c] { input::click(c); }); });
      w = button;
      break;
    }
    case Kind::Picture: {
      auto* picture = new PictureWidget(parent);
      // A picture the player can click looks and feels like a button.
      picture->setClickable(c.onClick || c.onDblClick);
      w = picture;
      break;
    }
    case Kind::Window:
    case Kind::Menu:
    case Kind::Timer: break;
  }
  if (!w) {
    delete events;
    return nullptr;
  }
  events->setParent(w);
  exposeControl(w, c, pf);
  w->installEventFilter(events);
  w->setObjectName(qs(c.name()));
  w->setMouseTracking(true);
  // A control keeps its mouse events: a move over a label is not also a move
  // over the panel beneath it.
  w->setAttribute(Qt::WA_NoMousePropagation);
  applyToWidget(pf, c, w, kAllProperties, scale);
  return w;
}

void applyToWidget(QtPlatform& pf, Control& c, QWidget* w, std::uint32_t what, double scale) {
  if (what & DirtyGeometry) w->setGeometry(scaledRect(c.x(), c.y(), c.width(), c.height(), scale));
  if (what & DirtyFont) w->setFont(fontOf(c, scale));
  if (what & DirtyColors) applyColors(c, w);
  if (what & DirtyMisc) applyMisc(pf, c, w);
  if (what & DirtyCaption) applyCaption(c, w);
  if (what & DirtyEnabled) w->setEnabled(c.enabled());
  if (what & DirtyVisible) w->setVisible(c.visible());
}

}  // namespace fumac::qt
