// The main window's keys and error boxes as a person meets them, every key
// and click sent to the window the way the window system delivers it: Return
// and Enter press the focused button, Alt with a letter types nothing, and a
// field's text that holds unseen or right-to-left characters comes back
// readable in the error box.

#include "ui/tform1.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMenu>
#include <QWindow>

#include <memory>

namespace sched {

class WindowDesktopTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<ErrorRecorder> errors_;  // no test leaves a box open

  QWindow* Window() const { return form_->windowHandle(); }

  // Where a control's centre lies in its window.
  static QPoint CentreInWindow(const QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
  }

  void ClickInto(QWidget* control) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreInWindow(control));
    QTRY_COMPARE(QApplication::focusWidget(), control);
  }

  // Clicks into the field and replaces its text with `text`, typed key by key.
  void TypeInto(Field* field, const QString& text) {
    ClickInto(field);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(field->text(), text);
  }

 private slots:
  void init() {
    ResetDecimalSeparator();
    errors_ = std::make_unique<ErrorRecorder>();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() {
    form_.reset();
    errors_.reset();
  }

  void returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space, as before") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }
  void returnAndEnterPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ClickInto(form_->MaskEdit1);
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->losuj);
    QVERIFY(form_->a1->text().isEmpty());
    QTest::keyClick(Window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // "losuj" has drawn an instance into the job fields.
    QVERIFY(!form_->a1->text().isEmpty());
    QVERIFY(!form_->b10->text().isEmpty());
    QVERIFY(form_->a11->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), form_->losuj);
    QVERIFY(errors_->Texts().isEmpty());
  }

  // Return with Ctrl or Alt, and Return in a field, press nothing: the
  // window has no default button.
  void otherReturnsPressNothing() {
    ClickInto(form_->MaskEdit1);
    QTest::keyClick(Window(), Qt::Key_Return);
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->losuj);
    QTest::keyClick(Window(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(form_->a1->text().isEmpty());
    QVERIFY(errors_->Texts().isEmpty());
  }

  void altWithALetterTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Alt+X, no shortcut") << int(Qt::Key_X) << "x";
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "q";
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "5";
    QTest::newRow("Alt+comma") << int(Qt::Key_Comma) << ",";
    QTest::newRow("Alt+a Polish letter") << int(Qt::Key_unknown) << QString::fromUtf8("ą");
  }
  void altWithALetterTypesNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    ClickInto(form_->lpokolen);
    QTest::keyClick(Window(), Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key(key), text, Qt::AltModifier);
    QCOMPARE(form_->lpokolen->text(), QStringLiteral("20"));
    QCOMPARE(QApplication::focusWidget(), form_->lpokolen);
    // Without Alt the same key types.
    QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(form_->lpokolen->text(), "20" + text);
  }

  // Ctrl+Alt is how some keyboards send AltGr: it still types.
  void altGrStillTypes() {
    ClickInto(form_->lpokolen);
    QTest::keyClick(Window(), Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_A, QString::fromUtf8("ą"),
                        Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(form_->lpokolen->text(), QString::fromUtf8("20ą"));
  }

  // A mnemonic of the menu still opens it, and types nothing either.
  void altWithTheMenusLetterOpensTheMenu() {
    ClickInto(form_->lpokolen);
    QTest::keyClick(Window(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(form_->N1->isVisible());
    QTest::keyClick(form_->N1->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!form_->N1->isVisible());
    QCOMPARE(form_->lpokolen->text(), QStringLiteral("20"));
  }

  // Texts a person can type or paste that the box used to show wrongly: the
  // box names them readably, and the field keeps them for correction.
  void errorBoxShowsUnusualTextsReadably_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ordinary") << "5x" << "'5x' is not a valid integer value.";
    QTest::newRow("zero-width space") << QString::fromUtf16(u"5\u200B")
                                      << "'5<U+200B>' is not a valid integer value.";
    QTest::newRow("byte order mark") << QChar(0xFEFF) + QStringLiteral("5")
                                     << "'<U+FEFF>5' is not a valid integer value.";
    QTest::newRow("right-to-left override")
        << QString::fromUtf16(u"\u202E" u"12x")
        << QString::fromUtf16(u"'\u2068<U+202E>12x\u2069' is not a valid integer value.");
    QTest::newRow("Hebrew") << QString::fromUtf16(u"\u05D0\u05D1 12")
                            << QString::fromUtf16(u"'\u2068\u05D0\u05D1 12\u2069' is not a valid integer value.");
    const QString digits = QString("1234567890").repeated(30);
    QTest::newRow("300 digits") << digits
                                << "'" + digits.left(kLongQuote / 2) + QChar(0x2026) + digits.right(kLongQuote / 2) +
                                       "' is not a valid integer value.";
  }
  void errorBoxShowsUnusualTextsReadably() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TypeInto(form_->lpokolen, typed);
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(errors_->Texts(), QStringList{shown});
    QCOMPARE(form_->lpokolen->text(), typed);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowDesktopTest)
#include "window_desktop_test.moc"
