// The toolkit layer on its own, on a small window of two fields, a button
// and two labels: the exit and change events of fields, errors at the event
// loop and in the error box, and the JPEG pictures.

#include "model/errors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/field.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/image.h"
#include "ui/toolkit/jpeg_decoder.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace sched {

namespace {

// The window owns every control through its parent pointers. The raw pointers stay valid as long
// as the SmallWindow lives.
struct SmallWindow {
  QWidget window;
  Field* first;
  Field* second;
  QPushButton* button;
  QLabel* shortcutLabel;  // "&Druga", buddy of the second field
  QLabel* plainLabel;

  SmallWindow() {
    window.resize(300, 120);
    first = MakeField(&window, "first", QStringLiteral("1"), {10, 10, 60, 21});
    second = MakeField(&window, "second", QStringLiteral("2"), {80, 10, 60, 21});
    button = MakeButton(&window, "button", QStringLiteral("Oblicz"), {10, 50, 80, 25});
    // A plain QLabel whose "&" marks Alt+D. With the second field as its buddy, the shortcut moves
    // the focus there; the "shortcut" row of the exit test depends on this.
    shortcutLabel = new QLabel(QStringLiteral("&Druga"), &window);
    shortcutLabel->setBuddy(second);
    shortcutLabel->move(150, 10);
    plainLabel = MakeLabel(&window, "plain", QStringLiteral("etykieta"), {150, 50});
  }
};

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  // A resource that cannot be opened gives an empty array, which the tests check for before
  // decoding.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each private slot is a QtTest function. Open builds a fresh window in w_, and cleanup destroys
// it after every test function, so no test sees another's focus or handlers.
class ToolkitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SmallWindow> w_;

  // The first field has the focus in an active window.
  void Open() {
    w_ = std::make_unique<SmallWindow>();
    // QVERIFY in a void function returns early on failure, so the focus is set only on a shown,
    // active window.
    QVERIFY(ShowActive(w_->window));
    w_->first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w_->first);
  }

 private slots:
  void cleanup() { w_.reset(); }

  // A full stop is added to a message that ends in a digit, a letter (Polish ones too) or "/". It
  // is not added after an existing ".", "-", ")", a blank, or to an empty message. The slash and
  // hyphen rows probe both neighbours of "." in ASCII.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion error") << QString("'x' is not a valid integer value")
                                      << QString("'x' is not a valid integer value.");
    QTest::newRow("ends with a full stop") << QString("Koniec.") << QString("Koniec.");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("slash, just above '.'") << QString("a/") << QString("a/.");
    QTest::newRow("hyphen, just below '.'") << QString("a-") << QString("a-");
    QTest::newRow("closing bracket") << QString("(3 · 2000 ≥ 5000)") << QString("(3 · 2000 ≥ 5000)");
    QTest::newRow("blank") << QString("a ") << QString("a ");
    QTest::newRow("digit") << QString("nr 9") << QString("nr 9.");
    QTest::newRow("Polish letter") << QString::fromUtf8("zadań") << QString::fromUtf8("zadań.");
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
  }

  void errorBoxTextByKindOfError() {
    // Known error types give their message under the same stop rule: "''" ends in a quote and gets
    // none. Foreign standard exceptions and non-exception values give an empty text. RunCancelled
    // gives nullopt, meaning no box at all.
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(FloatZeroDivideError())),
             std::optional<QString>(QStringLiteral("Floating point division by zero.")));
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(EConvertError("''"))), std::optional<QString>(QStringLiteral("''")));
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(std::runtime_error("not ours"))), std::optional<QString>(QString()));
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(42)), std::optional<QString>(QString()));
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(RunCancelled())), std::nullopt);
  }

  // Texts typed into a field, as the box shows the conversion error naming
  // them. Ordinary texts keep every character; the others become readable.
  void errorBoxTextOfUnusualFieldTexts_data() {
    QTest::addColumn<QByteArray>("typed");  // UTF-8
    QTest::addColumn<QString>("shown");     // the quoted part of the box text
    // (QString::fromUtf16 would drop a byte order mark at the start.)
    const auto utf8 = [](const char16_t* text) { return QStringView(text).toUtf8(); };
    // First strong isolate and pop directional isolate. They wrap a shown text holding
    // right-to-left characters, so it cannot reorder the sentence around it.
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    QTest::newRow("ordinary") << QByteArray("abc") << QString("abc");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("Polish letters, blanks, quotes") << utf8(u"zażółć 'x' 5") << QString::fromUtf16(u"zażółć 'x' 5");
    // The literal is split after "\0" so that "2" is not read as part of an octal escape. The size
    // 3 keeps the NUL inside the array.
    QTest::newRow("NUL inside") << QByteArray("1\0" "2", 3) << QString("1<U+0000>2");
    QTest::newRow("NUL at the end") << QByteArray("12\0", 3) << QString("12<U+0000>");
    QTest::newRow("tab and line feed") << QByteArray("\t5\n") << QString("<U+0009>5<U+000A>");
    QTest::newRow("zero-width space") << utf8(u"5\u200B") << QString("5<U+200B>");
    QTest::newRow("byte order mark") << utf8(u"\uFEFF5") << QString("<U+FEFF>5");
    QTest::newRow("zero-width joiner, non-joiner, word joiner, soft hyphen")
        << utf8(u"1\u200D2\u200C3\u20604\u00AD") << QString("1<U+200D>2<U+200C>3<U+2060>4<U+00AD>");
    QTest::newRow("line separator") << utf8(u"1\u20282") << QString("1<U+2028>2");
    QTest::newRow("tag character beyond the basic plane") << utf8(u"7\U000E0041") << QString("7<U+E0041>");
    // The override can neither act nor hide; the text is isolated besides.
    QTest::newRow("right-to-left override") << utf8(u"\u202E12") << fsi + "<U+202E>12" + pdi;
    QTest::newRow("right-to-left mark") << utf8(u"\u200F12") << fsi + "<U+200F>12" + pdi;
    QTest::newRow("Hebrew") << utf8(u"\u05E9\u05DC\u05D5\u05DD 5") << fsi + QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD 5") + pdi;
    QTest::newRow("Arabic-Indic digits") << utf8(u"\u0661\u0662") << fsi + QString::fromUtf16(u"\u0661\u0662") + pdi;
    QTest::newRow("fullwidth digits stay") << utf8(u"\uFF11\uFF12") << QString::fromUtf16(u"\uFF11\uFF12");
    QTest::newRow("combining accent stays") << utf8(u"5\u0301") << QString::fromUtf16(u"5\u0301");
    // A text of exactly kLongQuote characters is shown whole. One more keeps kLongQuote/2
    // characters at the start, an ellipsis, and kLongQuote/2 at the end, here kLongQuote/2 − 2
    // sevens followed by "89".
    QTest::newRow("exactly the allowance") << QByteArray(kLongQuote, '7') << QString(kLongQuote, u'7');
    QTest::newRow("one beyond") << QByteArray(kLongQuote - 1, '7') + "89"
                                << QString(kLongQuote / 2, u'7') + QChar(0x2026) + QString(kLongQuote / 2 - 2, u'7') + "89";
    QByteArray digits;
    // The digits 0 to 9 repeated to 10 000 characters. Only the first and last kLongQuote/2
    // survive around the ellipsis.
    for (int k = 0; k < 10000; ++k) digits += static_cast<char>('0' + k % 10);
    QTest::newRow("10 000 digits") << digits
                                   << QString::fromLatin1(digits.left(kLongQuote / 2)) + QChar(0x2026) +
                                          QString::fromLatin1(digits.right(kLongQuote / 2));
    // Characters of two UTF-16 units and a cluster of three are never cut.
    QByteArray faces;
    // Each face is two UTF-16 units, so kLongQuote/4 faces fill kLongQuote/2 units on each side,
    // and the cut never falls inside a surrogate pair.
    for (int k = 0; k < 60; ++k) faces += utf8(u"\U0001F600");
    QString face = QString::fromUtf16(u"\U0001F600");
    QTest::newRow("60 faces") << faces << face.repeated(kLongQuote / 4) + QChar(0x2026) + face.repeated(kLongQuote / 4);
    // The "e" with two combining accents is one cluster of three units, and it straddles the
    // half-way point. It is dropped whole into the ellipsis, leaving kLongQuote/2 − 1 x's in front
    // and kLongQuote/2 y's behind.
    QByteArray accents = QByteArray("x").repeated(kLongQuote / 2 - 1) + utf8(u"e\u0301\u0301") +
                         QByteArray("y").repeated(kLongQuote);
    QTest::newRow("accents at the cut") << accents
                                        << QString(kLongQuote / 2 - 1, u'x') + QChar(0x2026) + QString(kLongQuote / 2, u'y');
    // The zero-width space is shown as its eight-character "<U+200B>" form, which would straddle
    // the cut. It is dropped whole, so the head keeps only the ones.
    QByteArray joiners = QByteArray("1").repeated(kLongQuote / 2 - 3) + utf8(u"\u200B") +
                         QByteArray("2").repeated(kLongQuote);
    QTest::newRow("a shown character at the cut") << joiners
                                                  << QString(kLongQuote / 2 - 3, u'1') + QChar(0x2026) +
                                                         QString(kLongQuote / 2, u'2');
  }
  void errorBoxTextOfUnusualFieldTexts() {
    QFETCH(QByteArray, typed);
    QFETCH(QString, shown);
    const std::string text(typed.constData(), static_cast<std::size_t>(typed.size()));
    for (const char* rest : {" is not a valid integer value", " is not a valid floating point value"}) {
      const EConvertError error(text, rest);
      // The raw message holds the typed bytes unchanged, plus two quotes and the rest. Only the
      // box text makes them readable and adds the stop.
      QCOMPARE(error.Message().size(), text.size() + 2 + std::strlen(rest));
      QCOMPARE(ErrorBoxText(std::make_exception_ptr(error)),
               std::optional<QString>("'" + shown + "'" + QString::fromLatin1(rest) + "."));
    }
  }

  // Outside a quoted text only the unseen characters change, and the full
  // stop follows the message as it is.
  void errorBoxTextOfOtherMessages() {
    // For a plain message the stop rule looks at the real last character. A trailing NUL is shown
    // as "<U+0000>" and gets no stop, while a NUL in the middle does not stop the final period.
    QCOMPARE(ErrorBoxText(std::string_view("Out of memory")), QString("Out of memory."));
    QCOMPARE(ErrorBoxText(std::string_view("a\0b", 3)), QString("a<U+0000>b."));
    QCOMPARE(ErrorBoxText(std::string_view("ab\0", 3)), QString("ab<U+0000>"));
    QCOMPARE(ErrorBoxText(std::make_exception_ptr(Exception(std::string("x\0y", 3)))),
             std::optional<QString>("x<U+0000>y."));
  }

  // Shift+Tab from the first field wraps to the button, because labels take no focus. Alt+D
  // reaches the second field through the label's buddy.
  void exitFiresWhenTheFocusMovesToAnotherControl_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("Tab") << "tab" << "second";
    QTest::newRow("Shift+Tab") << "backtab" << "button";
    QTest::newRow("click into another field") << "click field" << "second";
    QTest::newRow("press on a button") << "click button" << "button";
    QTest::newRow("a label's shortcut") << "shortcut" << "second";
  }
  void exitFiresWhenTheFocusMovesToAnotherControl() {
    QFETCH(QString, how);
    QFETCH(QString, focusAfter);
    Open();
    QStringList log;
    // The log fixes the order: the exited signal, then the OnExit handler with the field as
    // sender, and only then the button's click. The field's exit finishes before the control it
    // left acts.
    connect(w_->first, &Field::exited, [&] { log << "exit"; });
    w_->first->OnExit([&](QObject* sender) { log << "handler:" + sender->objectName(); });
    connect(w_->button, &QPushButton::clicked, [&] { log << "click"; });

    if (how == "tab") QTest::keyClick(w_->first, Qt::Key_Tab);
    if (how == "backtab") QTest::keyClick(w_->first, Qt::Key_Backtab, Qt::ShiftModifier);
    if (how == "click field") QTest::mouseClick(w_->second, Qt::LeftButton);
    if (how == "click button") QTest::mouseClick(w_->button, Qt::LeftButton);
    if (how == "shortcut") QTest::keyClick(w_->first, Qt::Key_D, Qt::AltModifier);

    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QStringList expected = {"exit", "handler:first"};
    if (how == "click button") expected << "click";
    QCOMPARE(log, expected);
  }

  void noExitWithoutLeavingTheFieldForAnotherControl_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("focus set by the program") << "setFocus";
    QTest::newRow("field disabled") << "disable";
    QTest::newRow("field hidden") << "hide";
    QTest::newRow("popup menu opened and closed") << "popup";
    QTest::newRow("another window activated") << "other window";
    QTest::newRow("click on a label") << "click label";
    QTest::newRow("typing and Return") << "return";
  }
  void noExitWithoutLeavingTheFieldForAnotherControl() {
    QFETCH(QString, how);
    Open();
    int exits = 0;
    connect(w_->first, &Field::exited, [&] { ++exits; });
    // The other window and the menu are declared ahead of the branches so they outlive the step
    // that uses them.
    QWidget other;
    QMenu menu(&w_->window);
    menu.addAction(QStringLiteral("pozycja"));

    if (how == "setFocus") w_->second->setFocus(Qt::OtherFocusReason);
    if (how == "disable") w_->first->setEnabled(false);
    if (how == "hide") w_->first->hide();
    if (how == "popup") {
      menu.popup(w_->window.mapToGlobal(QPoint(20, 40)));
      QTRY_VERIFY(menu.isVisible());
      menu.close();
    }
    if (how == "other window") {
      other.resize(100, 50);
      QVERIFY(ShowActive(other));
      QVERIFY(ShowActive(w_->window));
    }
    if (how == "click label") QTest::mouseClick(w_->plainLabel, Qt::LeftButton);
    if (how == "return") {
      QTest::keyClicks(w_->first, "12");
      QTest::keyClick(w_->first, Qt::Key_Return);
    }
    // Focus changes can arrive as posted events, so the loop is run once before exits are counted.
    QCoreApplication::processEvents();
    QCOMPARE(exits, 0);
  }

  // A field whose exit fails while a click moves the focus away: the click is
  // cancelled and the focus goes back to the field, so the user can correct
  // it. After a good exit the button works again. With the real box, which
  // is opened inside the focus change, as well as with a recorder.
  void failedExitCancelsTheClickAndKeepsTheFocus_data() {
    QTest::addColumn<bool>("realBox");
    QTest::newRow("recorded") << false;
    QTest::newRow("message box") << true;
  }
  void failedExitCancelsTheClickAndKeepsTheFocus() {
    QFETCH(bool, realBox);
    Open();
    QStringList shown;
    // When a recorder is present it captures the box. Without one, the real modal box opens inside
    // mouseClick and blocks it, so the timer polls every 10 ms, reads the text and presses OK.
    std::optional<ErrorRecorder> recorder;
    if (!realBox) recorder.emplace();
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    if (realBox) closer.start(10);

    bool reject = true;
    w_->first->OnExit([&](QObject*) {
      if (reject) throw EConvertError("'x' is not a valid integer value");
    });
    QSignalSpy pressed(w_->button, &QAbstractButton::pressed);
    QSignalSpy clicked(w_->button, &QAbstractButton::clicked);

    QTest::mouseClick(w_->button, Qt::LeftButton);
    if (recorder) {
      shown = recorder->Texts();
      QCOMPARE(recorder->Boxes().front().caption, Application::Title());
    }
    QCOMPARE(shown, QStringList{"'x' is not a valid integer value."});
    // The failed exit cancels the press itself: the button never saw pressed or clicked and is not
    // left held down.
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!w_->button->isDown());
    QTRY_COMPARE(QApplication::focusWidget(), w_->first);
    QVERIFY(w_->window.isActiveWindow());

    // Once the handler accepts, the same click reaches the button, and no second box appears.
    reject = false;
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(shown.size(), 1);
  }

  void failedExitByTabKeepsTheFocus() {
    Open();
    ErrorRecorder errors;
    int secondExits = 0;
    connect(w_->second, &Field::exited, [&] { ++secondExits; });
    w_->first->OnExit([](QObject*) { throw EConvertError("'' is not a valid floating point value"); });
    QTest::keyClick(w_->first, Qt::Key_Tab);
    QCOMPARE(errors.Texts(), QStringList{"'' is not a valid floating point value."});
    QTRY_COMPARE(QApplication::focusWidget(), w_->first);
    QCOMPARE(secondExits, 0);  // giving the focus back is no exit of the field it passed through
  }

  void changeRunsOnEveryChangeOfTheText() {
    Open();
    QStringList texts;
    // The handler receives the field as sender. Its entries come from typing "2" and "3" after the
    // "1", one SetText to "9" (the repeated one adds nothing), and the Backspace that empties it.
    w_->first->OnChange([&](QObject* sender) { texts << static_cast<QLineEdit*>(sender)->text(); });
    QTest::keyClick(w_->first, Qt::Key_End);
    QTest::keyClicks(w_->first, "23");
    SetText(*w_->first, "9");
    SetText(*w_->first, "9");  // unchanged: no change event
    QCOMPARE(w_->first->cursorPosition(), 0);  // a written text shows from its start
    QTest::keyClick(w_->first, Qt::Key_End);
    QTest::keyClick(w_->first, Qt::Key_Backspace);
    QCOMPARE(texts, (QStringList{"12", "123", "9", ""}));
  }

  // A change handler that fails while another handler writes the field ends
  // the writing handler, as if the write itself had failed.
  void changeErrorDuringAWriteEndsTheWritingHandler() {
    Open();
    ErrorRecorder errors;
    // The exception leaves the change handler through SetText and ends the click handler there.
    // The text is already set, but wroteOn never becomes true.
    w_->second->OnChange([](QObject*) { throw EConvertError("'abc' is not a valid integer value"); });
    bool wroteOn = false;
    OnClick(w_->button, [&](QObject*) {
      SetText(*w_->second, "abc");
      wroteOn = true;
    });
    w_->button->click();
    QVERIFY(!wroteOn);
    QCOMPARE(w_->second->text(), QStringLiteral("abc"));
    QCOMPARE(errors.Texts(), QStringList{"'abc' is not a valid integer value."});
  }

  // Errors leaving a click handler or an event filter are shown and the
  // program goes on taking events; foreign errors show an empty box.
  void errorsAtTheEventLoopAreShownAndTheLoopGoesOn() {
    Open();
    ErrorRecorder errors;
    int runs = 0;
    OnClick(w_->button, [&](QObject*) {
      ++runs;
      // The first run shows the known overflow message. The second throws a foreign error, whose
      // box text is empty.
      if (runs == 1) throw FloatOverflowError();
      throw std::runtime_error("foreign");
    });
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QCOMPARE(errors.Texts(), (QStringList{"Floating point overflow.", ""}));

    // sendEvent delivers synchronously, so the filter throws inside this call. The error is then
    // shown with a stop, and the later click proves the loop still runs.
    struct ThrowingFilter : QObject {
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::User) throw Exception("Filtr");
        return false;
      }
    } filter;
    w_->plainLabel->installEventFilter(&filter);
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(w_->plainLabel, &user);
    QCOMPARE(errors.Texts().last(), QStringLiteral("Filtr."));
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QCOMPARE(runs, 3);
  }

  // The real display: a modal box with the stop icon, one OK button and the
  // application's title.
  void errorBoxIsAModalStopBoxWithOneButton() {
    Open();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    // With a delay of 0, this runs inside the modal box's own event loop, which click() enters.
    // Pressing OK lets click() return so the captured values can be compared.
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      modal = box->isModal();
      box->button(QMessageBox::Ok)->click();
    });
    OnClick(w_->button, [](QObject*) { throw FloatZeroDivideError(); });
    w_->button->click();
    QCOMPARE(caption, Application::Title());
    QCOMPARE(text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(modal);
  }

  // Qt registers only the first strike of a bitmap font file; the window's
  // font loader registers one copy per strike.
  void singleStrikeCopiesOfABitmapFont() {
    // The test is skipped where the font file is not installed.
    QFile file(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    if (!file.open(QIODevice::ReadOnly)) QSKIP("fonts-wine is not installed");
    const QByteArray font = file.readAll();
    for (int strike = 0; strike < 3; ++strike) {
      // Each strike 0 to 2 yields a copy of the same size whose bytes differ. Strike 3 of this
      // file, a truncated file, an empty array and plain text all give an empty result.
      const QByteArray single = SingleStrikeFont(font, strike);
      QCOMPARE(single.size(), font.size());
      QVERIFY(single != font);
    }
    QVERIFY(SingleStrikeFont(font, 3).isEmpty());
    QVERIFY(SingleStrikeFont(font.left(200), 0).isEmpty());
    QVERIFY(SingleStrikeFont(QByteArray(), 0).isEmpty());
    QVERIFY(SingleStrikeFont(QByteArray("not a font, just some text"), 0).isEmpty());
    for (int height : {11, 13, 16}) {
      // DesignFont(height) must give a font whose ascent equals the height asked for.
      QCOMPARE(QFontMetrics(DesignFont(height)).ascent(), height);
    }
  }

  void jpegDecoding() {
    const QByteArray picture = ResourceBytes(QStringLiteral(":/formulas/image1.jpg"));
    QVERIFY(!picture.isEmpty());
    const QImage decoded = DecodeJpeg(picture);
    // The formula picture is a 138 × 28 image: a light corner with dark ink somewhere in it.
    QCOMPARE(decoded.size(), QSize(138, 28));
    QCOMPARE(decoded.pixelColor(0, 0).lightness() > 240, true);  // white paper, black ink
    int darkest = 255;
    for (int y = 0; y < decoded.height(); ++y) {
      for (int x = 0; x < decoded.width(); ++x) darkest = std::min(darkest, decoded.pixelColor(x, y).lightness());
    }
    QVERIFY(darkest < 40);

    QVERIFY(DecodeJpeg(QByteArray()).isNull());
    QVERIFY(DecodeJpeg(QByteArray("not a picture at all")).isNull());
    // Half a file, and a file with 40 bytes zeroed a third of the way in, must both decode to a
    // null image, just like empty or non-JPEG input.
    QVERIFY(DecodeJpeg(picture.left(picture.size() / 2)).isNull());
    QByteArray damaged = picture;
    for (qsizetype i = damaged.size() / 3; i < damaged.size() / 3 + 40; ++i) damaged[i] = 0;
    QVERIFY(DecodeJpeg(damaged).isNull());
  }

  void imageWithoutAPictureDrawsNothing() {
    QWidget parent;
    parent.resize(60, 40);
    parent.setAutoFillBackground(true);
    Image* image = MakeImage(&parent, "picture", {0, 0, 50, 30});
    // A missing resource leaves the picture null, and the parent's window colour shows through.
    image->LoadJpeg(QStringLiteral(":/formulas/no-such-picture.jpg"));
    QVERIFY(image->Picture().isNull());
    const QImage empty = parent.grab().toImage();
    QCOMPARE(empty.pixelColor(10, 10), parent.palette().color(QPalette::Window));

    image->LoadJpeg(QStringLiteral(":/formulas/image2.jpg"));
    QCOMPARE(image->Picture().size(), QSize(33, 29));
    const QImage drawn = parent.grab().toImage();
    QCOMPARE(drawn.pixelColor(1, 1).lightness() > 240, true);
    // The 33 × 29 picture is drawn at its natural size inside the 50 × 30 image, so (40, 10) lies
    // outside it and still shows the window colour.
    QCOMPARE(drawn.pixelColor(40, 10), parent.palette().color(QPalette::Window));  // natural size, unstretched
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::ToolkitTest)
#include "toolkit_test.moc"
