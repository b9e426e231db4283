// The windows' language as a person changes it: Opcje › "Język / Language"
// › English with the mouse, through the window system; the choice is
// remembered, and the next start makes the window, its menus, its error
// boxes' caption and Qt's own buttons English. Polski brings the Polish texts
// back exactly. The English catalogue is complete: nothing the windows ask
// for is missing or unfinished.

#include "app/content_refusal.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "ui/toolkit/language.h"
#include "ui/toolkit/refusal_text.h"
#include "ui/views/comparison_view.h"
#include "ui/views/instance_view.h"
#include "window_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QXmlStreamReader>

#include <memory>

namespace sched {

namespace {

// A click at the middle of `item` in `menu`, delivered at the menu's own
// platform window (a popup is a window of its own).
template <typename Menu>
void ClickItem(Menu* menu, QAction* item) {
  QWidget* window = menu->window();
  const QPoint at = menu->mapTo(window, menu->actionGeometry(item).center());
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// Opcje › Język / Language › `choice`, with the mouse.
void ChooseLanguage(TForm1& form, QAction* choice) {
  ClickItem(form.MainMenu1, form.Opcje1->menuAction());
  QTRY_VERIFY(form.Opcje1->isVisible() && form.Opcje1->windowHandle() != nullptr);
  ClickItem(form.Opcje1, form.Jezyk1->menuAction());
  QTRY_VERIFY(form.Jezyk1->isVisible() && form.Jezyk1->windowHandle() != nullptr);
  ClickItem(form.Jezyk1, choice);
  QTRY_VERIFY(!form.Opcje1->isVisible());
}

// Widok › `item` with the mouse; the view window it opens.
template <typename View>
View* OpenView(TForm1& form, QAction* item, const char* name) {
  ClickItem(form.MainMenu1, form.Widok1->menuAction());
  if (!QTest::qWaitFor([&] { return form.Widok1->isVisible() && form.Widok1->windowHandle() != nullptr; })) {
    return nullptr;
  }
  ClickItem(form.Widok1, item);
  View* view = form.findChild<View*>(name);
  if (view == nullptr || !QTest::qWaitForWindowExposed(view)) return nullptr;
  return view;
}

// A table's column captions.
QStringList Header(const QTableWidget* table) {
  QStringList header;
  for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
  return header;
}

// What the program does at a start: the remembered language installed,
// then the window made.
std::unique_ptr<TForm1> Start() {
  InstallLanguage(RememberedLanguage());
  auto form = std::make_unique<TForm1>();
  return form;
}

// One text of every kind the window shows: the title, a group, a static
// text, a button, a menu, a menu item, the error boxes' caption.
QStringList Texts(const TForm1& form) {
  return {form.windowTitle(),       form.GroupBox1->title(),     form.StaticText2->text(),
          form.Button1->text(),     form.N1->title(),            form.koniec1->text(),
          form.Widok1->title(),     form.zbieznosc1->text(),     Application::Title()};
}

const QStringList kPolish = {
    QString::fromUtf8("Problem szeregowania zadań na 1 procesorze"),
    QStringLiteral("Parametry ewolucji"),
    QString::fromUtf8("liczba pokoleń :"),
    QStringLiteral("Oblicz"),
    QStringLiteral("&Plik"),
    QStringLiteral("koniec"),
    QStringLiteral("&Widok"),
    QString::fromUtf8("Zbieżność"),
    QString::fromUtf8("Problem szeregowania zadań na 1 procesorze"),
};
const QStringList kEnglish = {
    QStringLiteral("Job scheduling problem on 1 processor"),
    QStringLiteral("Evolution parameters"),
    QStringLiteral("generations :"),
    QStringLiteral("Compute"),
    QStringLiteral("&File"),
    QStringLiteral("exit"),
    QStringLiteral("&View"),
    QStringLiteral("Convergence"),
    QStringLiteral("Job scheduling problem on 1 processor"),
};

// Qt's own text of a standard button, as its dialogs show it.
QString QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// The placeholders (%1, %2, ...) and accelerator marks of a text.
QStringList Marks(const QString& text) {
  QStringList marks;
  static const QRegularExpression mark(QStringLiteral("%\\d|&[^&\\s]"));
  for (auto match = mark.globalMatch(text); match.hasNext();) {
    const QString found = match.next().captured();
    marks << (found.startsWith(u'&') ? QStringLiteral("&") : found);
  }
  marks.sort();
  return marks;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ResetDecimalSeparator();
    QSettings().remove(QStringLiteral("language"));
    InstallLanguage(Language::polish);
  }

  void cleanup() { InstallLanguage(Language::polish); }

  // Without a choice the window is Polish, whatever the desktop's language.
  void polishIsTheDefault() {
    qputenv("LANGUAGE", "en_GB");
    const std::unique_ptr<TForm1> form = Start();
    qunsetenv("LANGUAGE");
    QCOMPARE(Texts(*form), kPolish);
    QVERIFY(form->polski1->isChecked());
    QVERIFY(!form->english1->isChecked());
    QCOMPARE(QtCancel(), QStringLiteral("Anuluj"));
  }

  // English through the menu is remembered and speaks from the next start;
  // Polski through the English window brings the Polish texts back.
  void englishThroughTheMenuThenBack() {
    std::unique_ptr<TForm1> form = Start();
    QVERIFY(ShowActive(*form));
    // The item reads the same in both languages.
    QCOMPARE(form->Jezyk1->title(), QString::fromUtf8("Język / Language"));
    ChooseLanguage(*form, form->english1);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QVERIFY(form->english1->isChecked());
    QVERIFY(!form->polski1->isChecked());
    QCOMPARE(Texts(*form), kPolish);  // the running window keeps its language

    form = Start();
    QVERIFY(ShowActive(*form));
    QCOMPARE(Texts(*form), kEnglish);
    QVERIFY(form->english1->isChecked());
    QCOMPARE(QtCancel(), QStringLiteral("Cancel"));
    // Numbers keep the window's own texts: the fields and design captions.
    QCOMPARE(form->los->text(), QStringLiteral("5000"));
    QCOMPARE(form->TimeClock->text(), QStringLiteral("TimeClock"));
    // The study window opened from the English menu is English too.
    ClickItem(form->MainMenu1, form->Badania1->menuAction());
    QTRY_VERIFY(form->Badania1->isVisible() && form->Badania1->windowHandle() != nullptr);
    ClickItem(form->Badania1, form->badanie1);
    QTRY_VERIFY(form->studyWindow != nullptr && form->studyWindow->isVisible());
    QCOMPARE(form->studyWindow->windowTitle(), QStringLiteral("Parameter study"));
    form->studyWindow->close();

    ChooseLanguage(*form, form->polski1);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("pl"));
    form = Start();
    QCOMPARE(Texts(*form), kPolish);
    QCOMPARE(QtCancel(), QStringLiteral("Anuluj"));
  }

  // The views' tables, whose words come from the app layer as data, are
  // English too: the comparison's captions and method names after "Compute",
  // the instance table's captions.
  void viewsSpeakEnglish() {
    InstallLanguage(Language::english);
    TForm1 form;
    QVERIFY(ShowActive(form));
    Click(form.Button1);
    QCoreApplication::processEvents();
    auto* comparison = OpenView<ComparisonView>(form, form.porownanie1, "Porownanie");
    QVERIFY(comparison != nullptr);
    QCOMPARE(comparison->windowTitle(), QStringLiteral("Method comparison"));
    const QTableWidget* table = comparison->porownanieTabela;
    QCOMPARE(Header(table), (QStringList{"Method", "Cmax", "Gap [%]", "Reference", "Order", "Time [s]", "Best"}));
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Heuristic"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("GA: best individual"));
    QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Genetic-descent hybrid"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("best known"));
    comparison->close();

    auto* instance = OpenView<InstanceView>(form, form.instancja1, "Instancja");
    QVERIFY(instance != nullptr);
    QCOMPARE(Header(instance->instancjaTabela),
             (QStringList{"Job", "Number in the orders", "Fields", "a", "b", "b in hundredths", "b/a",
                          "Place in the heuristic's order"}));
    instance->close();
  }

  // A refused file's content in the window's language: English as the
  // command line words it, Polish as before.
  void refusalsFollowTheLanguage() {
    const ContentRefusal refusals[] = {
        {.kind = ContentRefusal::Kind::notAFloat, .subject = JobSubject(2, 'b'), .value = "1e99"},
        {.kind = ContentRefusal::Kind::tableTooFewJobs, .value = "5", .low = 6, .high = 20},
        {.kind = ContentRefusal::Kind::unknownKey, .at = "the study", .value = "colour"},
    };
    const QStringList polish = {QString::fromUtf8("zadanie 2: współczynnik b 1e99 nie jest liczbą"),
                                QString::fromUtf8("tabela ma 5 zadań; instancja ma od 6 do 20 zadań"),
                                QString::fromUtf8("badanie: nieznany klucz „colour”")};
    for (int i = 0; i < 3; ++i) QCOMPARE(RefusalText(refusals[i]), polish[i]);
    InstallLanguage(Language::english);
    for (const ContentRefusal& refusal : refusals) {
      QCOMPARE(RefusalText(refusal), QString::fromStdString(EnglishText(refusal)));
    }
    QCOMPARE(RefusalText(refusals[1]), QStringLiteral("the table lists 5 jobs; an instance has 6 to 20"));
  }

  // With SCHED_ENGLISH_SCREENSHOTS set to a folder: the main window, the
  // method comparison and the study window in English, as window-en.png,
  // views-en.png and study-window-en.png.
  void screenshots() {
    const QString folder = qEnvironmentVariable("SCHED_ENGLISH_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("no folder for the screenshots");
    InstallLanguage(Language::english);
    TForm1 form;
    QVERIFY(ShowActive(form));
    Click(form.Button1);
    QCoreApplication::processEvents();
    QVERIFY(form.grab().save(QDir(folder).filePath(QStringLiteral("window-en.png"))));
    auto* comparison = OpenView<ComparisonView>(form, form.porownanie1, "Porownanie");
    QVERIFY(comparison != nullptr);
    QTest::qWait(200);
    QVERIFY(comparison->grab().save(QDir(folder).filePath(QStringLiteral("views-en.png"))));
    comparison->close();
    form.badanie1->trigger();
    QTRY_VERIFY(form.studyWindow != nullptr && form.studyWindow->isVisible());
    QTest::qWait(500);
    QVERIFY(form.studyWindow->grab().save(QDir(folder).filePath(QStringLiteral("study-window-en.png"))));
    form.studyWindow->close();
  }

  // A stored code the program does not know is Polish.
  void unknownStoredLanguageIsPolish() {
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
    QCOMPARE(RememberedLanguage(), Language::polish);
  }

  // lupdate run over the sources into a copy of the catalogue finds nothing
  // new and nothing gone; every entry is finished, not empty, and keeps its
  // source's placeholders and accelerator.
  void englishCatalogueIsComplete() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("shortsched_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(SCHED_SOURCE_DIR "/translations/shortsched_en.ts"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SCHED_SOURCE_DIR));
    lupdate.start(QStringLiteral(SCHED_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("pl_PL"), QStringLiteral("-target-language"),
                   QStringLiteral("en_GB"), QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("ui"),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        ++messages;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString translation = xml.readElementText();
        const QString where = context + QStringLiteral(": ") + source;
        if (!type.isEmpty()) faults << type + QStringLiteral(" — ") + where;
        if (translation.isEmpty()) faults << QStringLiteral("empty — ") + where;
        else if (Marks(translation) != Marks(source)) faults << QStringLiteral("marks differ — ") + where;
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowLanguageTest)
#include "window_language_test.moc"
