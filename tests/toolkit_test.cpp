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

#include <memory>
#include <optional>
#include <stdexcept>

namespace sched {

namespace {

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
    shortcutLabel = new QLabel(QStringLiteral("&Druga"), &window);
    shortcutLabel->setBuddy(second);
    shortcutLabel->move(150, 10);
    plainLabel = MakeLabel(&window, "plain", QStringLiteral("etykieta"), {150, 50});
  }
};

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SmallWindow> w_;

  // The first field has the focus in an active window.
  void Open() {
    w_ = std::make_unique<SmallWindow>();
    QVERIFY(ShowActive(w_->window));
    w_->first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w_->first);
  }

 private slots:
  void cleanup() { w_.reset(); }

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

  void errorMessageByKindOfError() {
    QCOMPARE(ErrorMessage(std::make_exception_ptr(FloatZeroDivideError())),
             std::optional<QString>(QStringLiteral("Floating point division by zero")));
    QCOMPARE(ErrorMessage(std::make_exception_ptr(EConvertError("''"))), std::optional<QString>(QStringLiteral("''")));
    QCOMPARE(ErrorMessage(std::make_exception_ptr(std::runtime_error("not ours"))), std::optional<QString>(QString()));
    QCOMPARE(ErrorMessage(std::make_exception_ptr(42)), std::optional<QString>(QString()));
    QCOMPARE(ErrorMessage(std::make_exception_ptr(RunCancelled())), std::nullopt);
  }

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
    std::optional<ErrorRecorder> recorder;
    if (!realBox) recorder.emplace();
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown << box->text();
        Click(box->button(QMessageBox::Ok));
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
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!w_->button->isDown());
    QTRY_COMPARE(QApplication::focusWidget(), w_->first);
    QVERIFY(w_->window.isActiveWindow());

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
      if (runs == 1) throw FloatOverflowError();
      throw std::runtime_error("foreign");
    });
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QTest::mouseClick(w_->button, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QCOMPARE(errors.Texts(), (QStringList{"Floating point overflow.", ""}));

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
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      modal = box->isModal();
      Click(box->button(QMessageBox::Ok));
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
    QFile file(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    if (!file.open(QIODevice::ReadOnly)) QSKIP("fonts-wine is not installed");
    const QByteArray font = file.readAll();
    for (int strike = 0; strike < 3; ++strike) {
      const QByteArray single = SingleStrikeFont(font, strike);
      QCOMPARE(single.size(), font.size());
      QVERIFY(single != font);
    }
    QVERIFY(SingleStrikeFont(font, 3).isEmpty());
    QVERIFY(SingleStrikeFont(font.left(200), 0).isEmpty());
    QVERIFY(SingleStrikeFont(QByteArray(), 0).isEmpty());
    QVERIFY(SingleStrikeFont(QByteArray("not a font, just some text"), 0).isEmpty());
    for (int height : {11, 13, 16}) {
      QCOMPARE(QFontMetrics(DesignFont(height)).ascent(), height);
    }
  }

  void jpegDecoding() {
    const QByteArray picture = ResourceBytes(QStringLiteral(":/formulas/image1.jpg"));
    QVERIFY(!picture.isEmpty());
    const QImage decoded = DecodeJpeg(picture);
    QCOMPARE(decoded.size(), QSize(138, 28));
    QCOMPARE(decoded.pixelColor(0, 0).lightness() > 240, true);  // white paper, black ink
    int darkest = 255;
    for (int y = 0; y < decoded.height(); ++y) {
      for (int x = 0; x < decoded.width(); ++x) darkest = std::min(darkest, decoded.pixelColor(x, y).lightness());
    }
    QVERIFY(darkest < 40);

    QVERIFY(DecodeJpeg(QByteArray()).isNull());
    QVERIFY(DecodeJpeg(QByteArray("not a picture at all")).isNull());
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
    image->LoadJpeg(QStringLiteral(":/formulas/no-such-picture.jpg"));
    QVERIFY(image->Picture().isNull());
    const QImage empty = parent.grab().toImage();
    QCOMPARE(empty.pixelColor(10, 10), parent.palette().color(QPalette::Window));

    image->LoadJpeg(QStringLiteral(":/formulas/image2.jpg"));
    QCOMPARE(image->Picture().size(), QSize(33, 29));
    const QImage drawn = parent.grab().toImage();
    QCOMPARE(drawn.pixelColor(1, 1).lightness() > 240, true);
    QCOMPARE(drawn.pixelColor(40, 10), parent.palette().color(QPalette::Window));  // natural size, unstretched
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::ToolkitTest)
#include "toolkit_test.moc"
