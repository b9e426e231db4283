/*
 * Turns the views' fixed Polish words into the window's language. Three constexpr tables hold the
 * source texts, marked with QT_TRANSLATE_NOOP so Qt's translation tools collect them under one
 * context. Each public function indexes its table by the enum's value and translates at call time.
 * WindowTableWording wraps the three lookups as UTF-8 string functions for the app layer.
 */
#include "ui/views/view_words.h"

#include <QCoreApplication>

#include <array>

namespace sched {

namespace {

// Must equal the context named in every QT_TRANSLATE_NOOP below, or translate() finds no entry and
// returns the Polish source text.
constexpr const char* kContext = "sched::ViewWords";

// In the order of ShownMethod.
constexpr std::array kMethodCaptions{
    QT_TRANSLATE_NOOP("sched::ViewWords", "Heurystyka"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "AG: najlepszy osobnik"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "AG: kolejny osobnik (nr. 2)"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "AG: pula"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "AG: najsłabszy osobnik"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Hybryda genetyczno-zstępująca"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Optimum (przegląd zupełny)"),
};
// Keeps one caption per shown method, so indexing by a ShownMethod value stays in range.
static_assert(kMethodCaptions.size() == kShownMethods.size());

// In the order of TableWord.
constexpr std::array kTableWords{
    QT_TRANSLATE_NOOP("sched::ViewWords", "Metoda"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Instancja"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Luka [%]"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Odniesienie"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Kolejność"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Czas [s]"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Najlepszy"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "(bieżąca)"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "(inna)"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "optimum"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "najlepszy znany"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Rodzaj instancji"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Zadanie"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Nr w kolejnościach"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Pola"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "b w setnych"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "Miejsce w kolejności heurystyki"),
};
// Ties the table's length to the value of heuristicPlace, so each TableWord up to it indexes a
// real entry.
static_assert(kTableWords.size() == static_cast<std::size_t>(TableWord::heuristicPlace) + 1);

// In the order of InstanceKind.
constexpr std::array kKindCaptions{
    QT_TRANSLATE_NOOP("sched::ViewWords", "podstawowy"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "terminy dostępności"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "ograniczone skracanie"),
    QT_TRANSLATE_NOOP("sched::ViewWords", "terminy dostępności + ograniczone skracanie"),
};
// Ties the table's length to the value of releaseAndBounded, the last kind it covers.
static_assert(kKindCaptions.size() == static_cast<std::size_t>(InstanceKind::releaseAndBounded) + 1);

// The wording's lambdas hand text to the app layer as std::string, so each QString is encoded as
// UTF-8 here.
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QString MethodCaption(ShownMethod method) {
  // Translates on every call rather than caching, so a caption follows the language loaded at the
  // time it is asked for.
  return QCoreApplication::translate(kContext, kMethodCaptions[static_cast<std::size_t>(method)]);
}

QString KindCaption(InstanceKind kind) {
  return QCoreApplication::translate(kContext, kKindCaptions[static_cast<std::size_t>(kind)]);
}

QString TableWordText(TableWord word) {
  return QCoreApplication::translate(kContext, kTableWords[static_cast<std::size_t>(word)]);
}

// The lambdas capture nothing, so the returned wording stays usable after this returns and
// translates afresh on each use.
TableWording WindowTableWording() {
  return {[](TableWord word) { return Utf8(TableWordText(word)); },
          [](ShownMethod method) { return Utf8(MethodCaption(method)); },
          [](InstanceKind kind) { return Utf8(KindCaption(kind)); }};
}

}  // namespace sched
