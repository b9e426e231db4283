// The rules of the genetic algorithm's parameter fields.

#include "ui/tform1.h"

namespace sched {

void TForm1::losChange(QObject*) {
  // Population size stored on every change: wired in separately.
}

void TForm1::losExit(QObject*) {
  // Population size rule: wired in separately.
}

void TForm1::lpokolenExit(QObject*) {
  // Generation count rule: wired in separately.
}

void TForm1::prodzicielskaExit(QObject*) {
  // Parent pool rule: wired in separately.
}

void TForm1::pmx1Exit(QObject*) {
  // First crossover point rule: wired in separately.
}

void TForm1::pmx2Exit(QObject*) {
  // Second crossover point rule: wired in separately.
}

void TForm1::pmutacjiExit(QObject*) {
  // Mutation chance: wired in separately.
}

}  // namespace sched
