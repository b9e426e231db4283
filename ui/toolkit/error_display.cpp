#include "ui/toolkit/error_display.h"

#include "ui/toolkit/application.h"
#include "ui/toolkit/file_problem_text.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <utility>

namespace sched {

namespace {

void ShowMessageBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.exec();
}

ErrorDisplay& CurrentDisplay() {
  static ErrorDisplay display = ShowMessageBox;
  return display;
}

// UTF-8 to text, keeping a byte order mark at the start (QString::fromUtf8
// drops it).
QString FromUtf8(std::string_view text) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Characters that show nothing, or change the text around them unseen.
bool ActsUnseen(char32_t code) {
  switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

// Characters that can reorder the sentence around them: right-to-left ones
// and the explicit direction controls.
bool CanReorder(char32_t code) {
  switch (QChar::direction(code)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
      return true;
    default:
      return false;
  }
}

// Calls `visit` with each code point of the text (a lone surrogate as itself).
template <typename Visit>
void ForEachCodePoint(QStringView text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    visit(code);
  }
}

// The text with every character that acts unseen written as <U+XXXX>.
QString Visible(QStringView text) {
  bool plain = true;
  ForEachCodePoint(text, [&](char32_t code) { plain = plain && !ActsUnseen(code); });
  if (plain) return text.toString();
  QString shown;
  ForEachCodePoint(text, [&](char32_t code) {
    if (ActsUnseen(code)) {
      shown += QStringLiteral("<U+%1>").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
    } else {
      shown += QString::fromUcs4(&code, 1);
    }
  });
  return shown;
}

// A text the user entered, as the box shows it.
QString ShownQuote(const QString& text) {
  // Whole characters (grapheme clusters), each as shown.
  QStringList pieces;
  qsizetype length = 0;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = boundaries.toNextBoundary();
    if (end <= start) end = text.size();
    pieces << Visible(QStringView(text).mid(start, end - start));
    length += pieces.back().size();
    start = end;
  }
  QString shown;
  if (length <= kLongQuote) {
    shown = pieces.join(QString());
  } else {
    // The first and the last characters up to half the allowance each.
    const qsizetype half = kLongQuote / 2;
    QString head, tail;
    for (qsizetype k = 0; k < pieces.size() && head.size() + pieces[k].size() <= half; ++k) head += pieces[k];
    for (qsizetype k = pieces.size() - 1; k >= 0 && tail.size() + pieces[k].size() <= half; --k) {
      tail.prepend(pieces[k]);
    }
    shown = head + QChar(0x2026) + tail;
  }
  bool reorders = false;
  ForEachCodePoint(text, [&](char32_t code) { reorders = reorders || CanReorder(code); });
  if (reorders) shown = QChar(0x2068) + shown + QChar(0x2069);
  return shown;
}

}  // namespace

void ShowErrorText(const QString& caption, const QString& text) { CurrentDisplay()(caption, text); }

ErrorDisplay SetErrorDisplay(ErrorDisplay display) {
  if (!display) display = ShowMessageBox;
  return std::exchange(CurrentDisplay(), std::move(display));
}

QString ErrorBoxText(std::string_view message, std::optional<QuotedRange> quoted) {
  const QString whole = FromUtf8(message);
  const bool fullStop = !whole.isEmpty() && whole.back() > QChar(u'.');
  QString shown;
  if (quoted && quoted->offset <= message.size() && quoted->length <= message.size() - quoted->offset) {
    shown = Visible(FromUtf8(message.substr(0, quoted->offset))) +
            ShownQuote(FromUtf8(message.substr(quoted->offset, quoted->length))) +
            Visible(FromUtf8(message.substr(quoted->offset + quoted->length)));
  } else {
    shown = Visible(whole);
  }
  if (fullStop) shown += u'.';
  return shown;
}

QString ErrorBoxText(const QString& message) {
  const QByteArray utf8 = message.toUtf8();
  return ErrorBoxText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::optional<QString> ErrorBoxText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const RunCancelled&) {
    return std::nullopt;
  } catch (const Exception& e) {
    // A file that cannot be used is worded in Polish from its failure's data.
    if (const std::optional<QString> text = FileProblemTextOf(e)) return ErrorBoxText(*text);
    return ErrorBoxText(e.Message(), e.Quoted());
  } catch (...) {
    return QString();
  }
}

void ShowError(std::exception_ptr error) {
  if (const std::optional<QString> text = ErrorBoxText(error)) ShowErrorText(Application::Title(), *text);
}

}  // namespace sched
