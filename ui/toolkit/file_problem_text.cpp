/*
 * Turns file and study failures that carry their cause as data into Polish box texts.
 * SystemErrorText words an errno value, and FileProblemText builds one sentence per FileProblem
 * kind from the file name and that value. FileProblemTextOf digs a FileProblem or a refusal out of
 * a caught exception. ErrorTextOf falls back to the exception's own message when it carries no
 * such data. Every fixed wording goes through one translation context, so a catalogue can replace
 * it.
 */
#include "ui/toolkit/file_problem_text.h"

#include "app/study/study_error.h"
#include "app/text_file.h"
#include "ui/toolkit/refusal_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>

namespace sched {

namespace {

// The explicit length keeps a NUL, and anything after it, inside the text.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The context matches the one that each QT_TRANSLATE_NOOP here marks, so the marked source text is
// looked up at run time.
QString Tr(const char* text) { return QCoreApplication::translate("sched::FileProblemText", text); }

}  // namespace

// Known errno values get a Polish phrase, with several values sharing one. Any other value falls
// back to the standard library's generic message for that code.
QString SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "nie ma takiego pliku ani folderu"));
    case EACCES:
    case EPERM:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "brak uprawnień"));
    case ENOSPC:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "brak miejsca na dysku"));
    case EDQUOT:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "przekroczono przydział miejsca na dysku"));
    case EROFS:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "system plików jest tylko do odczytu"));
    case EISDIR:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "to jest folder"));
    case ENOTDIR:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "część ścieżki nie jest folderem"));
    case ENAMETOOLONG:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "nazwa jest za długa"));
    case ELOOP:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "za dużo poziomów dowiązań symbolicznych"));
    case EIO:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "błąd wejścia/wyjścia"));
    case EFBIG:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "plik jest za duży"));
    case EMFILE:
    case ENFILE:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "za dużo otwartych plików"));
    case EBUSY:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "zasób jest zajęty"));
    case EWOULDBLOCK:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "plik jest zablokowany przez inny program"));
    default:
      return Utf8(std::generic_category().message(error));
  }
}

QString FileProblemText(const FileProblem& problem) {
  using Kind = FileProblem::Kind;
  const QString file = Utf8(problem.file);
  switch (problem.kind) {
    case Kind::cannotOpen:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można otworzyć pliku „%1”: %2.")).arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotRead:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można odczytać pliku „%1”: %2.")).arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotWrite:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można zapisać pliku „%1”: %2.")).arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotLock:
      // A lock refused with EWOULDBLOCK means another study is writing the file, so the user is
      // told to wait instead of being shown the system phrase.
      if (problem.systemError == EWOULDBLOCK) {
        return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Do pliku „%1” zapisuje teraz inne badanie; zaczekaj, aż się skończy.")).arg(file);
      }
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można zablokować pliku „%1”: %2.")).arg(file, SystemErrorText(problem.systemError));
    case Kind::isFolder:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "„%1” jest folderem, nie plikiem.")).arg(file);
    case Kind::notRegularFile:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "„%1” nie jest zwykłym plikiem (to urządzenie, gniazdo lub potok).")).arg(file);
    case Kind::brokenLink:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "„%1” jest dowiązaniem do pliku, którego nie ma.")).arg(file);
    case Kind::tooBig:
      // The limit is passed as an unsigned 64-bit number, so a large byte count prints in full.
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Plik „%1” jest za duży: może mieć najwyżej %2 bajtów."))
          .arg(file)
          .arg(static_cast<qulonglong>(problem.limit));
    case Kind::noName:
      return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie podano nazwy pliku."));
    case Kind::content:
      // Content refusals leave the switch and take the shared wording below.
      break;
  }
  // What the file holds is refused: in Polish when the reader gave it as
  // data, otherwise in the reader's own words.
  const QString detail = problem.refusal ? RefusalText(*problem.refusal) : Utf8(problem.detail);
  if (problem.line > 0) {
    return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można użyć pliku „%1” (wiersz %2): %3")).arg(file).arg(problem.line).arg(detail);
  }
  return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "Nie można użyć pliku „%1”: %2")).arg(file, detail);
}

std::optional<QString> FileProblemTextOf(const std::exception& error) {
  const FileProblem* problem = nullptr;
  // FileError is checked first and StudyError after it, so for an object of both types the
  // StudyError's Problem() result replaces the FileError's.
  if (const auto* file = dynamic_cast<const FileError*>(&error)) problem = file->Problem();
  if (const auto* study = dynamic_cast<const StudyError*>(&error)) problem = study->Problem();
  if (problem != nullptr) return FileProblemText(*problem);
  // Without a FileProblem, a study text error with a bare refusal is worded with its line. Failing
  // that, a study error's own refusal is used alone, and anything else yields nothing.
  if (const auto* text = dynamic_cast<const StudyTextError*>(&error); text != nullptr && text->BareRefusal()) {
    return Tr(QT_TRANSLATE_NOOP("sched::FileProblemText", "wiersz %1: %2")).arg(text->Line()).arg(RefusalText(*text->BareRefusal()));
  }
  if (const auto* study = dynamic_cast<const StudyError*>(&error); study != nullptr && study->Refusal() != nullptr) {
    return RefusalText(*study->Refusal());
  }
  return std::nullopt;
}

// Tried in order: the Polish file or study wording, then an Exception's UTF-8 message, then what()
// for any other exception.
QString ErrorTextOf(const std::exception& error) {
  if (std::optional<QString> text = FileProblemTextOf(error)) return *text;
  if (const auto* exception = dynamic_cast<const Exception*>(&error)) return Utf8(exception->Message());
  return QString::fromUtf8(error.what());
}

}  // namespace sched
