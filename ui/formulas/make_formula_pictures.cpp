// Makes the three formula pictures of the main window, which read left to
// right as the problem in three-field notation, 1 | p_i(S_i) = a_i − b_i S_i, | ΣC_i.
//   image2.jpg  33 × 29:  "1" and a vertical bar
//   image1.jpg 138 × 28:  p_i(S_i) = a_i − b_i S_i followed by a comma
//   image3.jpg  65 × 29:  a vertical bar, the sum sign and C_i followed by a full stop
// Black on white, typeset in Liberation Serif (italic variables and indices,
// upright digits, brackets and operators), antialiased, written as baseline
// greyscale JPEGs with libjpeg at a fixed quality, so the same fonts give the
// same bytes. The pictures are committed; run tools/make-formula-pictures.sh
// after changing this file.
//
// Usage: make_formula_pictures OUTPUT_DIRECTORY

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Main-size upright and italic, a smaller italic for subscripts, and upright five pixels over main
// size for the sum sign.
enum class Style { Upright, Italic, SubscriptItalic, Large };

// One run of text in one style; spaceBefore moves the pen before drawing, so pieces sit edge to
// edge unless a gap is given.
struct Piece {
  QString text;
  Style style;
  double spaceBefore = 0;  // pixels
};

// Every piece shares a baseline 19 pixels from the top; subscripts go 4 pixels lower, at 23, in
// 12-pixel type beside 17-pixel main type.
constexpr int kBaseline = 19;
constexpr int kMainPixels = 17;
constexpr int kSubscriptPixels = 12;
constexpr int kSubscriptDrop = 4;

QFont FontFor(Style style) {
  QFont font(QStringLiteral("Liberation Serif"));
  // Without hinting, outlines are not fitted to the pixel grid, so the fractional advances and
  // gaps Typeset uses are kept as measured.
  font.setHintingPreference(QFont::PreferNoHinting);
  switch (style) {
    case Style::Upright:
      font.setPixelSize(kMainPixels);
      break;
    case Style::Italic:
      font.setPixelSize(kMainPixels);
      font.setItalic(true);
      break;
    case Style::SubscriptItalic:
      font.setPixelSize(kSubscriptPixels);
      font.setItalic(true);
      break;
    case Style::Large:
      // 17 + 5 = 22 pixels, so the sum sign stands taller than the symbols around it.
      font.setPixelSize(kMainPixels + 5);
      break;
  }
  return font;
}

// Draws the pieces left to right on a white greyscale canvas from x = left; the pen moves by each
// gap and then by the piece's width in its own font, so a subscript starts where the letter before
// it ends.
QImage Typeset(int width, int height, double left, const std::vector<Piece>& pieces) {
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  double x = left;
  for (const Piece& piece : pieces) {
    const QFont font = FontFor(piece.style);
    painter.setFont(font);
    x += piece.spaceBefore;
    const double y = piece.style == Style::SubscriptItalic ? kBaseline + kSubscriptDrop : kBaseline;
    // The large sum sign is dropped 2 more pixels, to 21, so it sits centred against the smaller
    // symbols.
    painter.drawText(QPointF(x, piece.style == Style::Large ? y + 2 : y), piece.text);
    // With image2: "1" starts at x 9, and the bar at 9 plus the advance of "1" plus the 7-pixel
    // gap.
    x += QFontMetricsF(font).horizontalAdvance(piece.text);
  }
  return image;
}

// Writes the 8-bit image as a one-component JPEG, one scanline at a time; it returns false only
// when the file cannot be opened or closed, compression errors being left to libjpeg's standard
// error manager.
bool WriteJpeg(const QImage& image, const QString& path) {
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  // Quality 95; TRUE keeps the quantisation tables within the baseline range.
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Grayscale8 rows hold one byte per pixel, matching input_components 1; the cast only
    // satisfies libjpeg's non-const row type.
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // A failing fclose can mean buffered bytes never reached the file, so it counts as a failed
  // write.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the QGuiApplication is made; the offscreen platform lets fonts be rendered
  // with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_formula_pictures OUTPUT_DIRECTORY\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString i = QStringLiteral("i");
  // The true minus and summation characters, not an ASCII hyphen or a Greek letter.
  const QString minus = QString(QChar(0x2212));
  const QString sum = QString(QChar(0x2211));

  // Fixed canvas sizes and left margins give the sizes listed at the top; text running past the
  // right edge is clipped, not widened.
  const QImage image2 = Typeset(33, 29, 9,
                                {{QStringLiteral("1"), Style::Upright},
                                 {QStringLiteral("|"), Style::Upright, 7}});
  const QImage image1 = Typeset(138, 28, 6,
                                {{QStringLiteral("p"), Style::Italic},
                                 {i, Style::SubscriptItalic},
                                 {QStringLiteral("("), Style::Upright, 0.5},
                                 {QStringLiteral("S"), Style::Italic},
                                 {i, Style::SubscriptItalic},
                                 {QStringLiteral(")"), Style::Upright, 0.5},
                                 {QStringLiteral("="), Style::Upright, 4},
                                 {QStringLiteral("a"), Style::Italic, 4},
                                 {i, Style::SubscriptItalic},
                                 {minus, Style::Upright, 3.5},
                                 {QStringLiteral("b"), Style::Italic, 3.5},
                                 {i, Style::SubscriptItalic},
                                 {QStringLiteral("S"), Style::Italic, 1.5},
                                 {i, Style::SubscriptItalic},
                                 {QStringLiteral(","), Style::Upright, 1}});
  const QImage image3 = Typeset(65, 29, 3,
                                {{QStringLiteral("|"), Style::Upright},
                                 {sum, Style::Large, 6},
                                 {QStringLiteral("C"), Style::Italic, 2},
                                 {i, Style::SubscriptItalic},
                                 {QStringLiteral("."), Style::Upright, 0.5}});

  // && stops at the first failure, leaving later pictures unwritten, and the exit status is then
  // 1.
  const bool written = WriteJpeg(image1, out.filePath(QStringLiteral("image1.jpg"))) &&
                       WriteJpeg(image2, out.filePath(QStringLiteral("image2.jpg"))) &&
                       WriteJpeg(image3, out.filePath(QStringLiteral("image3.jpg")));
  if (!written) {
    std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
