// "Opcje" › "Operatory genetyczne…" with the mouse and the keyboard, as a
// user works it: the dialog shows the program's own operators, OX chosen
// there changes what "Oblicz" finds, and the window's GA with OX is the GA
// of `shortsched-cli solve --crossover ox` with the window's seed.

#include "app/ga_settings_table.h"
#include "app/program_state.h"
#include "app/shown_results.h"
#include "ui/operators_dialog.h"
#include "ui/tform1.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

#include <memory>
#include <utility>

namespace sched {

namespace {

// The dialog on the screen, or null.
OperatorsDialog* ShownDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<OperatorsDialog*>(window); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Opcje › Operatory genetyczne… with the mouse.
OperatorsDialog* OpenDialog(TForm1& form) {
  const auto click = [](QWidget* menu, QRect item) { QTest::mouseClick(menu, Qt::LeftButton, {}, item.center()); };
  click(form.MainMenu1, form.MainMenu1->actionGeometry(form.Opcje1->menuAction()));
  if (!QTest::qWaitFor([&form] { return form.Opcje1->isVisible(); })) return nullptr;
  click(form.Opcje1, form.Opcje1->actionGeometry(form.operatory1));
  QTest::qWaitFor([] { return ShownDialog() != nullptr; });
  OperatorsDialog* dialog = ShownDialog();
  // The window manager would make it the active window; the test platform has none.
  if (dialog != nullptr && !ShowActive(*dialog)) return nullptr;
  return dialog;
}

// The texts of the labels that show the GA's results.
QStringList GaTexts(const TForm1& form) {
  QStringList texts;
  for (const QLabel* label : {form.wynikAG, form.GCmax, form.G2Cmax, form.G3Cmax, form.G4Cmax, form.wynik1,
                              form.wynik2, form.wynik3, form.wynik4, form.SGCmax, form.wynikhg}) {
    texts << label->text();
  }
  return texts;
}

}  // namespace

class WindowOperatorsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetDecimalSeparator(); }

  // Every control of the dialog carries its name; it opens on the
  // program's own operators, k waiting for the tournament.
  void dialogShowsTheDefaultsAndNamesItsControls() {
    TForm1 form;
    QVERIFY(ShowActive(form));
    OperatorsDialog* dialog = OpenDialog(form);
    QVERIFY(dialog != nullptr);
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
      if (control->parent() == dialog) QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
    }
    QCOMPARE(dialog->crossover->currentData().toString(), QStringLiteral("pmx"));
    QCOMPARE(dialog->mutationOperator->currentData().toString(), QStringLiteral("pair-swap"));
    QCOMPARE(dialog->selection->currentData().toString(), QStringLiteral("ranked-pairs"));
    QCOMPARE(dialog->tournamentSize->value(), 2);
    QVERIFY(!dialog->tournamentSize->isEnabled());
    QCOMPARE(dialog->crossover->count(), static_cast<int>(CrossoverChoices().size()));

    // The tournament, chosen with the keyboard, takes k; cancelling keeps
    // the settings as they were.
    QTRY_COMPARE(dialog->focusWidget(), dialog->crossover);  // the first in the tab order
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), dialog->selection);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
    QCOMPARE(dialog->selection->currentData().toString(), QStringLiteral("tournament"));
    QVERIFY(dialog->tournamentSize->isEnabled());
    Click(dialog->buttons->button(QDialogButtonBox::Cancel));
    QTRY_VERIFY(ShownDialog() == nullptr);
    QCOMPARE(form.state.gaSettings, GaSettings{});
  }

  // OX chosen in the dialog: the window's GA finds other results than with
  // PMX, and the same as the command line with --crossover ox.
  void oxChangesTheRunAndMatchesTheCommandLine() {
    TForm1 plain;
    QVERIFY(ShowActive(plain));
    Click(plain.Button1);
    const QStringList plainTexts = GaTexts(plain);
    plain.hide();

    TForm1 form;
    QVERIFY(ShowActive(form));
    OperatorsDialog* dialog = OpenDialog(form);
    QVERIFY(dialog != nullptr);
    QTRY_COMPARE(dialog->focusWidget(), dialog->crossover);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
    QCOMPARE(dialog->crossover->currentData().toString(), QStringLiteral("ox"));
    Click(dialog->buttons->button(QDialogButtonBox::Ok));
    QTRY_VERIFY(ShownDialog() == nullptr);
    GaSettings expected;
    expected.operators.crossover = *ChoiceOfKey(*GaSettingRowOf("crossover"), "ox");
    QCOMPARE(form.state.gaSettings, expected);
    QVERIFY(ShowActive(form));
    Click(form.Button1);
    const QStringList oxTexts = GaTexts(form);
    QVERIFY2(oxTexts != plainTexts, qPrintable(oxTexts.join(" | ")));
    QCOMPARE(form.StaticText1->text(), plain.StaticText1->text());

    // The dialog opens again on what was chosen.
    dialog = OpenDialog(form);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->crossover->currentData().toString(), QStringLiteral("ox"));
    Click(dialog->defaults);
    QCOMPARE(dialog->crossover->currentData().toString(), QStringLiteral("pmx"));
    Click(dialog->buttons->button(QDialogButtonBox::Cancel));
    QTRY_VERIFY(ShownDialog() == nullptr);

    QProcess cli;
    cli.start(QStringLiteral(SCHED_CLI_PROGRAM), {"solve", "--methods", "ga,hybrid", "--crossover", "ox",
                                                  "--seed", "1", "--format", "json"});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject results = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(results["ga"].toObject()["crossover"].toString(), QStringLiteral("ox"));
    // The four records the window shows, as the command line reports them.
    const GaSummary& shown = *form.shownResults.geneticAlgorithm;
    const std::pair<const char*, const ReportedIndividual*> records[] = {
        {"ga-best", &shown.best}, {"ga-second", &shown.second}, {"ga-pool", &shown.pool}, {"ga-last", &shown.last}};
    int found = 0;
    for (const QJsonValue& row : results["results"].toArray()) {
      for (const auto& [method, record] : records) {
        if (row["method"].toString() != QLatin1String(method)) continue;
        ++found;
        QCOMPARE(row["cmax"].toDouble(), static_cast<double>(record->cmax));
        const QJsonArray order = row["order"].toArray();
        QCOMPARE(order.size(), form.state.jobInstance.jobCount);
        for (int i = 0; i < order.size(); ++i) QCOMPARE(order[i].toInt(), static_cast<int>(record->genes[i]));
      }
    }
    QCOMPARE(found, 4);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowOperatorsTest)
#include "window_operators_test.moc"
