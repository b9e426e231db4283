#include "ui/program.h"

#include "app/conversions.h"
#include "app/result_text.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"

#include <QIcon>
#include <QLocale>

#include <utility>

namespace sched {

int RunProgram(int& argc, char** argv) { return RunProgram(argc, argv, {}); }

int RunProgram(int& argc, char** argv, const std::function<void()>& started) {
  Application application(argc, argv);
  try {
    application.Initialize();
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/shortsched.png")));
    // Reals are read and written with the decimal symbol of the user's
    // locale settings, so that a text the program writes reads back.
    SetDecimalSeparator(DecimalSeparatorFromSymbol(QLocale::system().decimalPoint().toStdString()));
    application.CreateForm(Form1);
    Form1->show();
    if (started) started();
    application.exec();
  } catch (...) {
    ShowError(std::current_exception());
  }
  delete std::exchange(Form1, nullptr);
  return 0;
}

}  // namespace sched
