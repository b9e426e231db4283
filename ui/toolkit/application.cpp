#include "ui/toolkit/application.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/handler.h"

#include <QStyleFactory>

namespace sched {

namespace {

bool IsPress(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Also where QSettings keeps what the windows remember (~/.config/shortsched/).
  setOrganizationName(QStringLiteral("shortsched"));
  setApplicationName(QStringLiteral("shortsched"));
  // Sees every press after the focus has moved and before the widget gets it.
  installEventFilter(this);
}

QString Application::Title() { return tr("Problem szeregowania zadań na 1 procesorze"); }

void Application::Initialize(Language language) {
  // The windows are Polish, whatever the desktop's language, unless English
  // is asked for; Qt's own dialogs and buttons speak the same language.
  InstallLanguage(language);
  LoadWindowFonts();
  // The classic look of the desktop the window was designed on: raised
  // buttons, sunken fields, etched group frames.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) setStyle(style);
  setFont(DesignFont(kDefaultCharHeight));
}

void Application::CancelCurrentPress() { cancelledPress_ = currentPress_; }

bool Application::notify(QObject* receiver, QEvent* event) {
  QEvent* const outerPress = currentPress_;
  const bool press = IsPress(event);
  if (press) currentPress_ = event;
  bool result = false;
  try {
    result = QApplication::notify(receiver, event);
  } catch (...) {
    ReportHandlerError(std::current_exception(), focusWidget());
  }
  if (press) {
    if (cancelledPress_ == event) cancelledPress_ = nullptr;
    currentPress_ = outerPress;
  }
  return result;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (event == cancelledPress_ && IsPress(event)) return true;
  return QApplication::eventFilter(watched, event);
}

Application* App() { return qobject_cast<Application*>(QCoreApplication::instance()); }

}  // namespace sched
