#include "ui/program.h"

#include "app/conversions.h"
#include "app/result_text.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/error_display.h"
#include "ui/toolkit/language.h"
#include "ui/toolkit/toolkit_options.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace sched {

namespace {

constexpr int kUsageStatus = 2;

const char* const kHelp =
    "Usage: shortsched [OPTIONS] [FILE]\n"
    "Scheduling jobs whose processing times shrink with their start time, on one\n"
    "processor: the window. FILE is an instance file (JSON, or a table of \"a b\"\n"
    "lines) to open in the window; shortsched-cli(1) solves the same files without it.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help\n"
    "  --help-all     Show this help with the window toolkit's own options\n"
    "                 (-platform, -style, ...)\n"
    "  -v, --version  Show the version\n"
    "  --language LANG  The windows' language: pl (Polish) or en (English); the\n"
    "                 default is the one chosen last in \"Opcje\" > \"Język / Language\",\n"
    "                 else Polish\n";

// --help and --version are answered before the window toolkit starts, so
// that they work where no display is.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strcmp(argument, "--") == 0) break;
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-v") == 0) {
      std::puts("shortsched " SHORTSCHED_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

// What the command line asks for: the window, with a file to open or not,
// or an exit status after the help, the version or a usage message.
struct CommandLine {
  std::optional<int> exitStatus;
  std::optional<QString> instanceFile;
  std::optional<Language> language;
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// Reads the program's own arguments (the toolkit's options taken out). With
// the application object, --help-all is answered too (it lists the
// toolkit's options and ends the process with status 0); without it, the
// mistakes are told before the toolkit starts.
CommandLine ReadCommandLine(const QStringList& arguments, Application* application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Scheduling jobs whose processing times shrink with their start time, on one processor: the window.\n"
      "FILE is an instance file (JSON, or a table of \"a b\" lines) to open in the window."));
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Instance file to open"),
                               QStringLiteral("[FILE]"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption languageOption(
      QStringLiteral("language"), QStringLiteral("The windows' language: pl (Polish) or en (English)."),
      QStringLiteral("LANG"));
  parser.addOption(languageOption);

  const auto usage = [](const QString& problem) {
    Print(stderr, QStringLiteral("shortsched: %1\nUsage: shortsched [OPTIONS] [FILE]\n"
                                 "Try 'shortsched --help' for more information.\n")
                      .arg(problem));
    return CommandLine{kUsageStatus, std::nullopt, std::nullopt};
  };
  if (!parser.parse(arguments)) return usage(parser.errorText());
  if (application != nullptr) parser.process(*application);
  CommandLine commandLine;
  if (parser.isSet(languageOption)) {
    const QString code = parser.value(languageOption);
    commandLine.language = LanguageFromCode(code);
    if (!commandLine.language) return usage(QStringLiteral("unknown language '%1' (pl or en)").arg(code));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usage(QStringLiteral("one instance file at most, not %1").arg(files.size()));
  if (files.size() == 1) commandLine.instanceFile = files.constFirst();
  return commandLine;
}

}  // namespace

int RunProgram(int& argc, char** argv) { return RunProgram(argc, argv, {}); }

int RunProgram(int& argc, char** argv, const std::function<void()>& started) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
  // The program's name and its own arguments, as the toolkit will leave them.
  const QStringList early =
      QStringList{QString::fromLocal8Bit(argc > 0 ? argv[0] : "")} + WithoutToolkitOptions(argc, argv);
  if (const CommandLine mistake = ReadCommandLine(early, nullptr); mistake.exitStatus) return *mistake.exitStatus;
  Application application(argc, argv);
  application.setApplicationVersion(QStringLiteral(SHORTSCHED_VERSION));
  const CommandLine commandLine = ReadCommandLine(application.arguments(), &application);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  try {
    application.Initialize(commandLine.language.value_or(RememberedLanguage()));
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/shortsched.png")));
    // Reals are read and written with the decimal symbol of the user's
    // locale settings, so that a text the program writes reads back.
    SetDecimalSeparator(DecimalSeparatorFromSymbol(QLocale::system().decimalPoint().toStdString()));
    application.CreateForm(Form1);
    Form1->show();
    if (const std::optional<QString>& file = commandLine.instanceFile) {
      // Like a menu command: a file that cannot be read is shown in the
      // error box, over the window, and changes nothing.
      RunHandler([&file](QObject*) { Form1->OpenInstanceFile(*file); }, Form1);
    }
    if (started) started();
    application.exec();
  } catch (...) {
    ShowError(std::current_exception());
  }
  delete std::exchange(Form1, nullptr);
  return 0;
}

}  // namespace sched
