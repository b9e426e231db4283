// "Opcje" › "Język / Language": the language of the windows, Polish or
// English. The choice is remembered (QSettings) and takes effect at the next
// start, when every window is made in it; the items carry the same captions
// in both languages, so that a user finds them whatever the window speaks.

#include "ui/tform1.h"
#include "ui/toolkit/language.h"

#include <QActionGroup>

namespace sched {

namespace {

void Choose(TForm1& form, Language language) {
  RememberLanguage(language);
  form.polski1->setChecked(language == Language::polish);
  form.english1->setChecked(language == Language::english);
}

}  // namespace

void TForm1::CreateLanguageMenu() {
  Jezyk1 = Opcje1->addMenu(QString::fromUtf8("Język / Language"));
  Jezyk1->setObjectName(QStringLiteral("Jezyk1"));
  Jezyk1->menuAction()->setObjectName(QStringLiteral("Jezyk1"));
  auto* group = new QActionGroup(Jezyk1);
  const auto item = [this, group](const char* name, const QString& caption) {
    QAction* action = Jezyk1->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    group->addAction(action);
    return action;
  };
  polski1 = item("polski1", QStringLiteral("Polski"));
  english1 = item("english1", QStringLiteral("English"));
  Jezyk1->addSeparator();
  QAction* note = Jezyk1->addAction(QString::fromUtf8("od następnego uruchomienia / from the next start"));
  note->setObjectName(QStringLiteral("jezykUwaga1"));
  note->setEnabled(false);
  // The window speaks the language installed at its start.
  (InstalledLanguage() == Language::english ? english1 : polski1)->setChecked(true);
  OnClick(polski1, [this](QObject* s) { polski1Click(s); });
  OnClick(english1, [this](QObject* s) { english1Click(s); });
}

void TForm1::polski1Click(QObject*) { Choose(*this, Language::polish); }

void TForm1::english1Click(QObject*) { Choose(*this, Language::english); }

}  // namespace sched
