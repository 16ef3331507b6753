// Build step: draws the game's icon from its SVG into the PNG sizes a desktop
// looks for, one file a size:  render-icons SVG OUT_DIR NAME SIZE...
// writes OUT_DIR/NAME-SIZE.png for each size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: render-icons SVG OUT_DIR NAME SIZE...\n");
    return 2;
  }
  // No window is opened: the drawing needs the toolkit's fonts and images only.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render-icons: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "render-icons: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, size, size));
    p.end();
    const QString file = QStringLiteral("%1/%2-%3.png").arg(out, name).arg(size);
    // Quality 0 is the PNG writer's strongest compression. No time stamp goes
    // into the file: the same SVG makes the same bytes.
    if (!image.save(file, "PNG", 0)) {
      std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
