#include "ui/toolkit/error_display.h"

#include "model/errors.h"
#include "ui/toolkit/application.h"

#include <QMessageBox>

#include <utility>

namespace sched {

namespace {

void ShowMessageBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.exec();
}

ErrorDisplay& CurrentDisplay() {
  static ErrorDisplay display = ShowMessageBox;
  return display;
}

}  // namespace

void ShowErrorText(const QString& caption, const QString& text) { CurrentDisplay()(caption, text); }

ErrorDisplay SetErrorDisplay(ErrorDisplay display) {
  if (!display) display = ShowMessageBox;
  return std::exchange(CurrentDisplay(), std::move(display));
}

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
  return message;
}

std::optional<QString> ErrorMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const RunCancelled&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QString();
  }
}

void ShowError(std::exception_ptr error) {
  if (const std::optional<QString> message = ErrorMessage(error)) {
    ShowErrorText(Application::Title(), ErrorBoxText(*message));
  }
}

}  // namespace sched
