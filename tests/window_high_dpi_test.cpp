// The main window on a 1280 x 1024 screen, run twice: at device pixel ratio
// 1, where it is exactly as designed, and at ratio 2 (QT_SCALE_FACTOR=2),
// where the window's text is drawn in a scalable face and the window, too
// large for the screen, scrolls inside it: a person reaches every control
// with the scroll bars, clicks and keys sent to the window.

#include "ui/tform1.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/label.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <memory>

namespace sched {

class WindowHighDpiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;

  QWindow* Window() const { return form_->windowHandle(); }
  bool HighDensity() const { return form_->devicePixelRatio() != 1.0; }

  static QPoint CentreInWindow(const QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
  }

  // Whether the whole control shows in the window.
  bool Shows(const QWidget* control) const {
    const QScrollArea* scroller = form_->Scroller();
    if (scroller == nullptr) return true;
    const QRect place(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    return scroller->viewport()->rect().contains(place);
  }

  // Clicks the scroll bar's track beyond its slider, a page at a time, until
  // the control shows; false when it never does.
  bool ScrollTo(const QWidget* control) {
    QScrollArea* scroller = form_->Scroller();
    for (int page = 0; page < 20 && !Shows(control); ++page) {
      const QRect place(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
      const QRect view = scroller->viewport()->rect();
      QScrollBar* bar = place.right() > view.right() || place.left() < view.left() ? scroller->horizontalScrollBar()
                                                                                    : scroller->verticalScrollBar();
      const bool forward = bar == scroller->horizontalScrollBar() ? place.right() > view.right()
                                                                   : place.bottom() > view.bottom();
      // Just inside the track's far end (past the arrow button) or its near end.
      const int arrow = bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
      const QPoint inBar = bar->orientation() == Qt::Horizontal
                               ? QPoint(forward ? bar->width() - arrow - 3 : arrow + 3, bar->height() / 2)
                               : QPoint(bar->width() / 2, forward ? bar->height() - arrow - 3 : arrow + 3);
      QTest::mouseClick(Window(), Qt::LeftButton, {}, bar->mapTo(form_.get(), inBar));
    }
    return Shows(control);
  }

  void ClickInto(QWidget* control) {
    QVERIFY2(ScrollTo(control), qPrintable(control->objectName()));
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreInWindow(control));
    QTRY_COMPARE(QApplication::focusWidget(), control);
  }

  void TypeAndLeave(Field* field, const QString& text) {
    ClickInto(field);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) QTest::keyClick(Window(), c.toLatin1());
    QTest::keyClick(Window(), Qt::Key_Tab);
  }

 private slots:
  void init() {
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() { form_.reset(); }

  void theScreenIsTheOneConfigured() {
    const QScreen* screen = form_->screen();
    QCOMPARE(screen->geometry().size() * screen->devicePixelRatio(), QSize(1280, 1024));
    qInfo("device pixel ratio %g", screen->devicePixelRatio());
  }

  // The bitmap face where it is drawn pixel for pixel; elsewhere a scalable
  // one, whose bold is a real bold ("n=" used to read "m=").
  void fontsSuitThePixelRatio() {
    const auto* bold = qobject_cast<const Label*>(form_->Label12);
    QVERIFY(bold != nullptr);
    const QFontInfo regular(form_->Label8->font());
    const QFontInfo boldInfo(bold->font());
    if (HighDensity()) {
      QVERIFY(ScalableWindowFonts());
      QVERIFY2(QFontDatabase::isSmoothlyScalable(regular.family()), qPrintable(regular.family()));
      QVERIFY(QFontDatabase::isSmoothlyScalable(boldInfo.family()));
      QVERIFY(boldInfo.bold());
      QVERIFY(!bold->Overstruck());
      QCOMPARE(regular.pixelSize(), kDefaultCharHeight);
    } else {
      QVERIFY(!ScalableWindowFonts());
      if (regular.family() != QStringLiteral("MS Sans Serif")) QSKIP("the bitmap MS Sans Serif is not installed");
      QVERIFY(!QFontDatabase::isSmoothlyScalable(regular.family()));
      QVERIFY(bold->Overstruck());
    }
  }

  void theWindowStaysOnTheScreen() {
    const QRect free = form_->screen()->availableGeometry();
    QCOMPARE(form_->Client()->size(), QSize(676, 535));
    if (HighDensity()) {
      QVERIFY(form_->Scroller() != nullptr);
      QVERIFY2(free.contains(form_->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                    .arg(form_->frameGeometry().x())
                                                                    .arg(form_->frameGeometry().y())
                                                                    .arg(form_->frameGeometry().width())
                                                                    .arg(form_->frameGeometry().height())));
      QVERIFY(!Shows(form_->b20));
    } else {
      // As designed: no scroll bars, the design position, the client in full.
      QVERIFY(form_->Scroller() == nullptr);
      QCOMPARE(form_->pos(), QPoint(290, 267));
      QCOMPARE(form_->centralWidget(), form_->Client());
      QVERIFY(free.contains(form_->frameGeometry()));
    }
  }

  // The window opens with the focus in "los", and Tab walks the design's
  // order, scrolled or not.
  void focusAndTabOrderAsDesigned() {
    QCOMPARE(QApplication::focusWidget(), form_->los);
    const QStringList expected = {"Button1", "lpokolen", "pmx2", "prodzicielska", "pmx1", "pmutacji", "Button2", "a1"};
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
      QTest::keyClick(Window(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
  }

  // The far corners of the window: the last job fields, the last population
  // row and the first caption, reached with the scroll bars and used.
  void everyControlCanBeReached() {
    ErrorRecorder errors;
    TypeAndLeave(form_->MaskEdit1, "20");
    QVERIFY(form_->b20->isEnabled());
    ClickInto(form_->losuj);  // every job field gets a text
    TypeAndLeave(form_->b20, "7");
    QCOMPARE(form_->b20->text(), QStringLiteral("7"));
    TypeAndLeave(form_->a20, "350");
    QCOMPARE(form_->a20->text(), QStringLiteral("350"));
    QCOMPARE(QApplication::focusWidget(), form_->b1);
    QVERIFY(ScrollTo(form_->G4Cmax));
    QVERIFY(ScrollTo(form_->wynik4));
    QVERIFY(ScrollTo(form_->Label13));
    ClickInto(form_->los);
    QVERIFY(errors.Texts().isEmpty());
  }

  // Scrolling leaves a field's unaccepted text alone: no exit, no error, the
  // focus stays.
  void scrollingIsNoExit() {
    ErrorRecorder errors;
    ClickInto(form_->lpokolen);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window(), 'x');
    QVERIFY(ScrollTo(form_->G4Cmax));
    QVERIFY(ScrollTo(form_->b20));
    QVERIFY(ScrollTo(form_->lpokolen));
    QCOMPARE(QApplication::focusWidget(), form_->lpokolen);
    QVERIFY(errors.Texts().isEmpty());
    QTest::keyClick(Window(), Qt::Key_Tab);
    QCOMPARE(errors.Texts(), QStringList{"'x' is not a valid integer value."});
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowHighDpiTest)
#include "window_high_dpi_test.moc"
