// The desktop in Polish as a person meets it, every key and click sent to the
// windows the way the window system delivers them: Qt's own dialogs and
// buttons, file errors in the main window and the study window under the
// program's title, the menus' Alt letters and the views' keys, a name typed
// without an extension saved with the chosen filter's, and every file
// dialog starting in the folder used last.

#include "app/program_state.h"
#include "app/shown_results.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "ui/toolkit/file_chooser.h"
#include "file_answers.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace sched {

namespace {

const QString kProgramTitle = QString::fromUtf8("Problem szeregowania zadań na 1 procesorze");

bool Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

void TypeKeys(QWindow* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

QPoint CentreIn(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

// Clicks a control through the platform window of the window it lies in.
void ClickIn(const QWidget* control) {
  QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, CentreIn(control));
}

// The modal window `T` on top, shown, exposed and holding the focus: what
// a person would type into.
template <typename T>
T* ShownModal() {
  auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
  if (modal == nullptr || modal->windowHandle() == nullptr || !modal->windowHandle()->isExposed() ||
      QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != modal) {
    return nullptr;
  }
  return modal;
}

// Calls `act` with the modal window `T` once it shows (the command that
// opens it waits inside its own event loop), as often as `times`.
template <typename T>
QTimer* WhenShown(QObject* owner, std::function<void(T*)> act, int times = 1) {
  auto* poll = new QTimer(owner);
  QObject::connect(poll, &QTimer::timeout, [poll, act, times]() mutable {
    T* modal = ShownModal<T>();
    if (modal == nullptr || modal->property("answered").toBool()) return;
    modal->setProperty("answered", true);
    if (--times == 0) {
      poll->stop();
      poll->deleteLater();
    }
    act(modal);
  });
  poll->start(20);
  return poll;
}

// The dialog's button captions without their mnemonic marks.
QStringList ButtonTexts(const QWidget* dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
    texts << QString(button->text()).remove(u'&');
  }
  texts.sort();
  return texts;
}

}  // namespace

class WindowPolishTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  QTemporaryDir folder_;

  QWindow* Window() const { return form_->windowHandle(); }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // Opens a menu of the menu bar with the mouse and clicks its item.
  void ChooseMenuItem(QMenu* menu, QAction* item) {
    QMenuBar* bar = form_->MainMenu1;
    QTest::mouseClick(Window(), Qt::LeftButton, {}, bar->mapTo(form_.get(), bar->actionGeometry(menu->menuAction()).center()));
    QTRY_VERIFY(menu->isVisible() && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }

  // Badania › Badanie parametrów… with the keys: Alt+B, then Return on the
  // only item.
  StudyWindow* OpenStudyWindowWithKeys() {
    QTest::keyClick(Window(), Qt::Key_B, Qt::AltModifier);
    if (!QTest::qWaitFor([this] { return form_->Badania1->isVisible() && form_->Badania1->windowHandle()->isExposed(); })) {
      return nullptr;
    }
    QTest::keyClick(form_->Badania1->windowHandle(), Qt::Key_Return);
    if (!QTest::qWaitFor([this] { return form_->studyWindow != nullptr && form_->studyWindow->isVisible(); })) {
      return nullptr;
    }
    return form_->studyWindow;
  }

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    QSettings().remove(QStringLiteral("files/lastFolder"));
    ResetDecimalSeparator();
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
  }
  void cleanup() { form_.reset(); }

  // The file dialogs and Qt's standard buttons speak Polish, whatever the
  // process locale (the window is Polish by design).
  void qtDialogsAndButtonsArePolish() {
    QString lookIn;
    QStringList openButtons, saveButtons;
    WhenShown<QFileDialog>(form_.get(), [&](QFileDialog* dialog) {
      lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
      openButtons = ButtonTexts(dialog);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(Window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(lookIn, QStringLiteral("Szukaj w:"));
    QCOMPARE(openButtons, (QStringList{"Anuluj", QString::fromUtf8("Otwórz")}));

    QVERIFY(ShowActive(*form_));
    WhenShown<QFileDialog>(form_.get(), [&](QFileDialog* dialog) {
      saveButtons = ButtonTexts(dialog);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saveButtons, (QStringList{"Anuluj", "Zapisz"}));
    QVERIFY(!QFile::exists(PathOf("instancja.json")));

    QMessageBox box(QMessageBox::Question, kProgramTitle, QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Tak"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nie"));
  }

  // A file that cannot be opened or written is told in Polish, in a box
  // titled as the program is; the command line keeps its English message.
  void refusedFileIsToldInPolishUnderTheProgramsTitle_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");  // %1: the file's path
    QTest::newRow("open: no such file") << false << "brak.json"
                                        << "Nie można otworzyć pliku „%1”: nie ma takiego pliku ani folderu.";
    QTest::newRow("open: a folder") << false << "folder.json" << "„%1” jest folderem, nie plikiem.";
    QTest::newRow("open: too big") << false << "duzy.json"
                                   << "Plik „%1” jest za duży: może mieć najwyżej 1048576 bajtów.";
    QTest::newRow("save: no such folder") << true << "brak/x.json"
                                          << "Nie można zapisać pliku „%1”: nie ma takiego pliku ani folderu.";
    QTest::newRow("save: over a read-only file") << true << "tylko-do-odczytu.json"
                                                 << "Nie można zapisać pliku „%1”: brak uprawnień.";
    QTest::newRow("save: over a folder") << true << "folder.json" << "„%1” jest folderem, nie plikiem.";
    // What a file holds, refused, is told in Polish too.
    QTest::newRow("open: a rate that is no number")
        << false << "zle.txt" << "Nie można użyć pliku „%1” (wiersz 2): współczynnik b „abc” nie jest liczbą.";
    QTest::newRow("open: 25 jobs, more than the window takes")
        << false << "n25.json"
        << "Nie można użyć pliku „%1”: okno przyjmuje od 6 do 20 zadań, a ta instancja ma 25 zadań; przyjmie ją "
           "shortsched-cli.";
  }
  void refusedFileIsToldInPolishUnderTheProgramsTitle() {
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("folder.json")));
    QVERIFY(Write(PathOf("duzy.json"), QByteArray((1 << 20) + 1, ' ')));
    QVERIFY(Write(PathOf("tylko-do-odczytu.json"), "{}"));
    QVERIFY(Write(PathOf("zle.txt"), "380 0.06\n320 abc\n"));
    std::string jobs;
    for (int i = 0; i < 25; ++i) jobs += std::string(i == 0 ? "" : ", ") + "{\"a\": 1, \"b\": 0.1}";
    QVERIFY(Write(PathOf("n25.json"), QByteArray::fromStdString("{\n  \"jobCount\": 25,\n  \"jobs\": [" + jobs + "]\n}\n")));
    QVERIFY(QFile::setPermissions(PathOf("tylko-do-odczytu.json"), QFile::ReadOwner | QFile::ReadGroup));
    const QString path = PathOf(name);

    FileAnswers chooser;
    ErrorRecorder errors;
    chooser.Answer(path);
    QTest::keyClick(Window(), save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(errors.Boxes().size(), std::size_t{1});
    QCOMPARE(errors.Boxes().front().text, shown.arg(path));
    QCOMPARE(errors.Boxes().front().caption, kProgramTitle);
    QCOMPARE(form_->windowTitle(), kProgramTitle);  // the window's caption as it was
  }

  void commandLineKeepsItsEnglishMessages() {
    QProcess cli;
    cli.start(QStringLiteral(SCHED_CLI_PROGRAM), {"solve", PathOf("brak.json")});
    QVERIFY(cli.waitForFinished(60000));
    const QString error = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(error.contains(PathOf("brak.json") + ": cannot be opened: No such file or directory"), qPrintable(error));
  }

  // The study window tells a study file it cannot load in Polish.
  void studyWindowTellsFileErrorsInPolish_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // empty: no such file
    QTest::addColumn<QString>("shown");       // %1: the file's path
    QTest::newRow("no such file") << "brak.json" << QByteArray()
                                  << "Nie można otworzyć pliku „%1”: nie ma takiego pliku ani folderu.";
    QTest::newRow("empty") << "pusty.json" << QByteArray("\n") << "Nie można użyć pliku „%1”: plik jest pusty";
    QTest::newRow("31 random jobs")
        << "n31.json" << QByteArray("{\n  \"instances\": [{\"random\": {\"jobCounts\": [8, 31]}}]\n}\n")
        << "Nie można użyć pliku „%1” (wiersz 2): instances[0].random.jobCounts: liczba zadań 31 poza zakresem 6–30";
    QTest::newRow("a bad seed") << "ziarno.json"
                                << QByteArray("{\n  \"instances\": [{\"random\": {\"jobCounts\": 8}}],\n"
                                              "  \"seed\": -1\n}\n")
                                << "Nie można użyć pliku „%1” (wiersz 3): seed: ziarno -1 nie jest liczbą całkowitą "
                                   "od 0 do 2^64 − 1";
  }
  void studyWindowTellsFileErrorsInPolish() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    const QString path = PathOf(name);
    if (!content.isEmpty()) QVERIFY(Write(path, content));
    StudyWindow* window = OpenStudyWindowWithKeys();
    QVERIFY(window != nullptr);
    QVERIFY(ShowActive(*window));
    FileAnswers chooser;
    chooser.Answer(path);
    ClickIn(window->loadStudy);
    QCOMPARE(window->studyStatus->text(), shown.arg(path));
  }

  // Alt with a menu's letter opens it; "Opcje" and "Info" keep their
  // captions as the window was designed, without one.
  void altWithAMenusLetterOpensIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+P: Plik") << int(Qt::Key_P) << "N1";
    QTest::newRow("Alt+W: Widok") << int(Qt::Key_W) << "Widok1";
    QTest::newRow("Alt+B: Badania") << int(Qt::Key_B) << "Badania1";
  }
  void altWithAMenusLetterOpensIt() {
    QFETCH(int, key);
    QFETCH(QString, menu);
    auto* opened = form_->findChild<QMenu*>(menu);
    QVERIFY(opened != nullptr);
    QTest::keyClick(Window(), Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible() && opened->windowHandle() != nullptr && opened->windowHandle()->isExposed());
    QCOMPARE(QApplication::activePopupWidget(), opened);
    QTest::keyClick(opened->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
    QCOMPARE(form_->Opcje1->title(), QStringLiteral("Opcje"));
    QCOMPARE(form_->info1->text(), QStringLiteral("Info"));
  }

  // A view closes with Ctrl+W and with Escape, and Ctrl+S saves what it
  // shows through its own save button.
  void viewKeysSaveAndClose() {
    Click(form_->Button1);  // results to show and save
    ChooseMenuItem(form_->Widok1, form_->porownanie1);
    QWidget* view = form_->findChild<QWidget*>(QStringLiteral("Porownanie"));
    QVERIFY(view != nullptr);
    QTRY_VERIFY(view->isVisible());
    QVERIFY(ShowActive(*view));
    FileAnswers chooser;
    chooser.Answer(PathOf("porownanie.csv"));
    QTest::keyClick(view->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chooser.Requests().size(), std::size_t{1});
    QTRY_VERIFY(QFile::exists(PathOf("porownanie.csv")));
    QTest::keyClick(view->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!view->isVisible());

    ChooseMenuItem(form_->Widok1, form_->porownanie1);
    QTRY_VERIFY(view->isVisible());
    QVERIFY(ShowActive(*view));
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
  }

  // "Zapisz wyniki…" with the JSON filter chosen in the dialog and a name
  // typed without an extension: the file gets ".json", and the question
  // before replacing names that final name.
  void aNameWithoutExtensionTakesTheChosenFiltersSuffix() {
    Click(form_->Button1);
    QVERIFY(Write(PathOf("wyniki.json"), "old"));
    QStringList questions;
    WhenShown<QMessageBox>(form_.get(), [&](QMessageBox* box) {
      questions << box->text();
      auto* yes = box->findChild<QPushButton*>(QStringLiteral("replaceYes"));
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, yes->mapTo(box, yes->rect().center()));
    });
    QString chosenFilter;
    WhenShown<QFileDialog>(form_.get(), [&](QFileDialog* dialog) {
      // The filter: its list opened with the mouse, the second entry
      // taken with the keys.
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ClickIn(types);
      if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return dialog->reject();
      QWindow* list = QApplication::activePopupWidget()->windowHandle();
      QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
      chosenFilter = dialog->selectedNameFilter();
      ClickIn(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
      QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
      TypeKeys(dialog->windowHandle(), PathOf("wyniki"));
      for (int press = 0; press < 3 && dialog->isVisible(); ++press) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);  // the completer may take one
      }
      if (dialog->isVisible()) dialog->reject();  // not taken: the test fails instead of waiting
    });
    ChooseMenuItem(form_->N1, form_->zapiszWyniki1);
    QTRY_VERIFY(!form_->N1->isVisible());
    QCOMPARE(chosenFilter, QStringLiteral("JSON (*.json)"));
    QCOMPARE(questions, QStringList{QString::fromUtf8("Plik „wyniki.json” już istnieje.\nCzy zastąpić go?")});
    QVERIFY(ReadAll(PathOf("wyniki.json")).startsWith("{"));
    QVERIFY(!QFile::exists(PathOf("wyniki")));
  }

  // Each file dialog starts in the folder of the last file chosen, in this
  // program and the next: the open dialog after a save, the study window's
  // dialog after the main window's.
  void everyDialogStartsInTheLastFolderUsed() {
    const QString used = PathOf("ostatni");
    QVERIFY(QDir().mkpath(used));
    WhenShown<QFileDialog>(form_.get(), [&](QFileDialog* dialog) {
      QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
      TypeKeys(dialog->windowHandle(), used + QStringLiteral("/instancja"));
      for (int press = 0; press < 3 && dialog->isVisible(); ++press) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      }
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(used + QStringLiteral("/instancja.json")));
    QCOMPARE(QSettings().value(QStringLiteral("files/lastFolder")).toString(), used);

    // A fresh window, as in the next run of the program.
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*form_));
    QString openStart, saveStart, studyStart;
    const auto startOf = [](QString& start) {
      return [&start](QFileDialog* dialog) {
        start = dialog->directory().absolutePath();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
      };
    };
    WhenShown<QFileDialog>(form_.get(), startOf(openStart));
    QTest::keyClick(Window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(openStart, used);
    QVERIFY(ShowActive(*form_));
    WhenShown<QFileDialog>(form_.get(), startOf(saveStart));
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saveStart, used);

    QVERIFY(ShowActive(*form_));
    StudyWindow* window = OpenStudyWindowWithKeys();
    QVERIFY(window != nullptr);
    QVERIFY(ShowActive(*window));
    WhenShown<QFileDialog>(form_.get(), startOf(studyStart));
    ClickIn(window->loadStudy);
    QCOMPARE(studyStart, used);
  }
};

}  // namespace sched

SCHED_WINDOW_TEST_MAIN(sched::WindowPolishTest)
#include "window_polish_test.moc"
