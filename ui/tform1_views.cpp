// The "Widok" menu: four windows that show the results of the compute
// commands as pictures and tables. They read what the window shows and
// change nothing.

#include "ui/tform1.h"
#include "ui/views/view_keys.h"

#include <QMenuBar>

#include <array>

namespace sched {

namespace {

// The menu items in menu order, with their views and click handlers.
struct ViewControl {
  QAction* TForm1::*item;
  const char* name;
  const char* caption;
  void (TForm1::*click)(QObject*);
};
const std::array<ViewControl, 4> kViewControls{{
    {&TForm1::zbieznosc1, "zbieznosc1", QT_TRANSLATE_NOOP("sched::TForm1", "Zbieżność"), &TForm1::zbieznosc1Click},
    {&TForm1::harmonogram1, "harmonogram1", QT_TRANSLATE_NOOP("sched::TForm1", "Harmonogram"), &TForm1::harmonogram1Click},
    {&TForm1::instancja1, "instancja1", QT_TRANSLATE_NOOP("sched::TForm1", "Instancja"), &TForm1::instancja1Click},
    {&TForm1::porownanie1, "porownanie1", QT_TRANSLATE_NOOP("sched::TForm1", "Porównanie metod"), &TForm1::porownanie1Click},
}};

}  // namespace

void TForm1::CreateViewMenu() {
  Widok1 = MainMenu1->addMenu(tr("&Widok"));
  Widok1->setObjectName(QStringLiteral("Widok1"));
  Widok1->menuAction()->setObjectName(QStringLiteral("Widok1"));
  for (const ViewControl& control : kViewControls) {
    QAction* item = Widok1->addAction(tr(control.caption));
    item->setObjectName(QString::fromLatin1(control.name));
    this->*control.item = item;
  }
}

void TForm1::CreateViews() {
  views = new ResultViews(this, state, shownResults);
  for (const ViewControl& control : kViewControls) {
    OnClick(this->*control.item, [this, click = control.click](QObject* s) { (this->*click)(s); });
  }
  connect(this, &TForm1::resultsShown, views, &ResultViews::ResultsShown);
  // The instance changes when a job field or the job count is left and when
  // "losuj" draws; the instance view looks again once the handler is done.
  const auto instanceMayHaveChanged = [this] { views->InstanceMayHaveChanged(); };
  for (int entry = 0; entry < kJobFieldCount; ++entry) {
    connect(JobField(entry), &Field::exited, views, instanceMayHaveChanged, Qt::QueuedConnection);
  }
  connect(MaskEdit1, &Field::exited, views, instanceMayHaveChanged, Qt::QueuedConnection);
  connect(losuj, &QPushButton::clicked, views, instanceMayHaveChanged, Qt::QueuedConnection);
}

void TForm1::zbieznosc1Click(QObject*) { AddViewKeys(views->Open(ViewKind::convergence)); }

void TForm1::harmonogram1Click(QObject*) { AddViewKeys(views->Open(ViewKind::schedule)); }

void TForm1::instancja1Click(QObject*) { AddViewKeys(views->Open(ViewKind::instance)); }

void TForm1::porownanie1Click(QObject*) { AddViewKeys(views->Open(ViewKind::comparison)); }

}  // namespace sched
