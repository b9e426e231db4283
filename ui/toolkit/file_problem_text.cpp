#include "ui/toolkit/file_problem_text.h"

#include "app/study/study_error.h"
#include "app/text_file.h"

#include <cerrno>
#include <system_error>

namespace sched {

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("nie ma takiego pliku ani folderu");
    case EACCES:
    case EPERM:
      return QStringLiteral("brak uprawnień");
    case ENOSPC:
      return QStringLiteral("brak miejsca na dysku");
    case EDQUOT:
      return QStringLiteral("przekroczono przydział miejsca na dysku");
    case EROFS:
      return QStringLiteral("system plików jest tylko do odczytu");
    case EISDIR:
      return QStringLiteral("to jest folder");
    case ENOTDIR:
      return QStringLiteral("część ścieżki nie jest folderem");
    case ENAMETOOLONG:
      return QStringLiteral("nazwa jest za długa");
    case ELOOP:
      return QStringLiteral("za dużo poziomów dowiązań symbolicznych");
    case EIO:
      return QStringLiteral("błąd wejścia/wyjścia");
    case EFBIG:
      return QStringLiteral("plik jest za duży");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("za dużo otwartych plików");
    case EBUSY:
      return QStringLiteral("zasób jest zajęty");
    case EWOULDBLOCK:
      return QStringLiteral("plik jest zablokowany przez inny program");
    default:
      return Utf8(std::generic_category().message(error));
  }
}

QString FileProblemText(const FileProblem& problem) {
  using Kind = FileProblem::Kind;
  const QString file = Utf8(problem.file);
  switch (problem.kind) {
    case Kind::cannotOpen:
      return QStringLiteral("Nie można otworzyć pliku „%1”: %2.").arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotRead:
      return QStringLiteral("Nie można odczytać pliku „%1”: %2.").arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotWrite:
      return QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(file, SystemErrorText(problem.systemError));
    case Kind::cannotLock:
      if (problem.systemError == EWOULDBLOCK) {
        return QStringLiteral("Do pliku „%1” zapisuje teraz inne badanie; zaczekaj, aż się skończy.").arg(file);
      }
      return QStringLiteral("Nie można zablokować pliku „%1”: %2.").arg(file, SystemErrorText(problem.systemError));
    case Kind::isFolder:
      return QStringLiteral("„%1” jest folderem, nie plikiem.").arg(file);
    case Kind::notRegularFile:
      return QStringLiteral("„%1” nie jest zwykłym plikiem (to urządzenie, gniazdo lub potok).").arg(file);
    case Kind::brokenLink:
      return QStringLiteral("„%1” jest dowiązaniem do pliku, którego nie ma.").arg(file);
    case Kind::tooBig:
      return QStringLiteral("Plik „%1” jest za duży: może mieć najwyżej %2 bajtów.")
          .arg(file)
          .arg(static_cast<qulonglong>(problem.limit));
    case Kind::noName:
      return QStringLiteral("Nie podano nazwy pliku.");
    case Kind::content:
      break;
  }
  // What the file holds is refused: in Polish when the reader gave it as
  // data, otherwise in the reader's own words.
  const QString detail = problem.refusal ? Utf8(PolishText(*problem.refusal)) : Utf8(problem.detail);
  if (problem.line > 0) {
    return QStringLiteral("Nie można użyć pliku „%1” (wiersz %2): %3").arg(file).arg(problem.line).arg(detail);
  }
  return QStringLiteral("Nie można użyć pliku „%1”: %2").arg(file, detail);
}

std::optional<QString> FileProblemTextOf(const std::exception& error) {
  const FileProblem* problem = nullptr;
  if (const auto* file = dynamic_cast<const FileError*>(&error)) problem = file->Problem();
  if (const auto* study = dynamic_cast<const StudyError*>(&error)) problem = study->Problem();
  if (problem != nullptr) return FileProblemText(*problem);
  if (const auto* text = dynamic_cast<const StudyTextError*>(&error); text != nullptr && text->BareRefusal()) {
    return QStringLiteral("wiersz %1: %2").arg(text->Line()).arg(Utf8(PolishText(*text->BareRefusal())));
  }
  if (const auto* study = dynamic_cast<const StudyError*>(&error); study != nullptr && study->Refusal() != nullptr) {
    return Utf8(PolishText(*study->Refusal()));
  }
  return std::nullopt;
}

QString ErrorTextOf(const std::exception& error) {
  if (std::optional<QString> text = FileProblemTextOf(error)) return *text;
  if (const auto* exception = dynamic_cast<const Exception*>(&error)) return Utf8(exception->Message());
  return QString::fromUtf8(error.what());
}

}  // namespace sched
