#pragma once
// The windows' wording of a file that cannot be used, in their language
// (tr(), the Polish texts the source; the command line keeps the English
// messages of the errors): the failure comes as data from the file layer
// (app/file_problem.h) and is worded here.

#include "app/file_problem.h"

#include <QString>

#include <exception>
#include <optional>

namespace sched {

// "Nie można otworzyć pliku „dane.json”: nie ma takiego pliku ani folderu.",
// "Plik „dane.json”, wiersz 3: <what the file layer says is wrong>." and so on.
QString FileProblemText(const FileProblem& problem);

// The system's reason for an error number in the window's language ("brak uprawnień"); the
// system's own words for a number without a Polish wording here.
QString SystemErrorText(int error);

// The window's text of a caught file error or study error that carries its
// failure or its refused value as data; nothing for any other error.
std::optional<QString> FileProblemTextOf(const std::exception& error);

// The text a window shows for a caught error: the window's text of a file
// failure, otherwise the error's own message.
QString ErrorTextOf(const std::exception& error);

}  // namespace sched
