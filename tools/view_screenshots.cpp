// Pictures of the result views for the README: the program as a user starts
// it, both "Oblicz" commands run, each view of the "Widok" menu opened and
// photographed from the screen (run on an X server: tools/screenshot.sh
// views). The schedule compares the weakest record with the optimum. Given
// an instance file, the program opens it first (as "Plik › Otwórz…" does).
//   view_screenshots OUTPUT_FOLDER [INSTANCE_FILE]

#include "app/shown_result_list.h"
#include "ui/program.h"
#include "ui/tform1.h"
#include "ui/views/schedule_view.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QString outputFolder;
QString instanceFile;

// Takes events for `ms` milliseconds.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool Photograph(QWidget* window, const QString& name) {
  window->show();
  window->raise();
  window->activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window->windowHandle()->isExposed()) {
    if (waited.elapsed() > 5000) return false;
    Wait(20);
  }
  Wait(500);
  const QPixmap picture = window->screen()->grabWindow(window->winId());
  const QString path = QDir(outputFolder).filePath(name);
  std::printf("%s %s\n", picture.save(path) ? "saved" : "could not save", qPrintable(path));
  window->hide();
  return true;
}

void TakePictures() {
  using namespace sched;
  if (!instanceFile.isEmpty()) Form1->OpenInstanceFile(instanceFile);
  Form1->Button1->click();
  Form1->Button2->click();
  struct Picture {
    ViewKind kind;
    const char* file;
    QSize size;
  };
  const Picture pictures[] = {
      {ViewKind::convergence, "zbieznosc.png", {820, 560}},
      {ViewKind::schedule, "harmonogram.png", {980, 460}},
      {ViewKind::instance, "instancja.png", {820, 420}},
      {ViewKind::comparison, "porownanie.png", {1040, 330}},
  };
  for (const Picture& picture : pictures) {
    ResultView* view = Form1->views->Open(picture.kind);
    view->resize(picture.size);
    view->move(10, 10);
    if (auto* schedule = qobject_cast<ScheduleView*>(view)) {
      schedule->harmonogramWynik1->setCurrentIndex(
          schedule->harmonogramWynik1->findData(static_cast<int>(ShownMethod::gaLast)));
      schedule->harmonogramWynik2->setCurrentIndex(
          schedule->harmonogramWynik2->findData(static_cast<int>(ShownMethod::optimum)));
    }
    if (!Photograph(view, QString::fromLatin1(picture.file))) std::printf("not shown: %s\n", picture.file);
  }
  QApplication::quit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: view_screenshots OUTPUT_FOLDER [INSTANCE_FILE]\n");
    return 2;
  }
  outputFolder = QString::fromLocal8Bit(argv[1]);
  if (argc > 2) instanceFile = QString::fromLocal8Bit(argv[2]);
  int qtArgc = 1;
  return sched::RunProgram(qtArgc, argv, [] { QTimer::singleShot(500, TakePictures); });
}
