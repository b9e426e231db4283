#include "ui/program.h"

#include "ui/tform1.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"

#include <utility>

namespace sched {

int RunProgram(int& argc, char** argv) { return RunProgram(argc, argv, {}); }

int RunProgram(int& argc, char** argv, const std::function<void()>& started) {
  Application application(argc, argv);
  try {
    application.Initialize();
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
