// The rules of the job data fields, the random instance and the presets.

#include "ui/tform1.h"

namespace sched {

void TForm1::MaskEdit1Exit(QObject*) {
  // Job-count rule: wired in separately.
}

void TForm1::a1Exit(QObject*) {
  // Base-time rule of job 0: wired in separately.
}

void TForm1::a2Exit(QObject*) {
  // Base-time rule of job 1: wired in separately.
}

void TForm1::a3Exit(QObject*) {
  // Base-time rule of job 2: wired in separately.
}

void TForm1::a4Exit(QObject*) {
  // Base-time rule of job 3: wired in separately.
}

void TForm1::a5Exit(QObject*) {
  // Base-time rule of job 4: wired in separately.
}

void TForm1::a6Exit(QObject*) {
  // Base-time rule of job 5: wired in separately.
}

void TForm1::a7Exit(QObject*) {
  // Base-time rule of job 6: wired in separately.
}

void TForm1::a8Exit(QObject*) {
  // Base-time rule of job 7: wired in separately.
}

void TForm1::a9Exit(QObject*) {
  // Base-time rule of job 8: wired in separately.
}

void TForm1::a10Exit(QObject*) {
  // Base-time rule of job 9: wired in separately.
}

void TForm1::a11Exit(QObject*) {
  // Base-time rule of job 10: wired in separately.
}

void TForm1::a12Exit(QObject*) {
  // Base-time rule of job 11: wired in separately.
}

void TForm1::a13Exit(QObject*) {
  // Base-time rule of job 12: wired in separately.
}

void TForm1::a14Exit(QObject*) {
  // Base-time rule of job 13: wired in separately.
}

void TForm1::a15Exit(QObject*) {
  // Base-time rule of job 14: wired in separately.
}

void TForm1::a16Exit(QObject*) {
  // Base-time rule of job 15: wired in separately.
}

void TForm1::a17Exit(QObject*) {
  // Base-time rule of job 16: wired in separately.
}

void TForm1::a18Exit(QObject*) {
  // Base-time rule of job 17: wired in separately.
}

void TForm1::a19Exit(QObject*) {
  // Base-time rule of job 18: wired in separately.
}

void TForm1::a20Exit(QObject*) {
  // Base-time rule of job 19: wired in separately.
}

void TForm1::b1Exit(QObject*) {
  // Rate rule of job 0: wired in separately.
}

void TForm1::b2Exit(QObject*) {
  // Rate rule of job 1: wired in separately.
}

void TForm1::b3Exit(QObject*) {
  // Rate rule of job 2: wired in separately.
}

void TForm1::b4Exit(QObject*) {
  // Rate rule of job 3: wired in separately.
}

void TForm1::b5Exit(QObject*) {
  // Rate rule of job 4: wired in separately.
}

void TForm1::b6Exit(QObject*) {
  // Rate rule of job 5: wired in separately.
}

void TForm1::b7Exit(QObject*) {
  // Rate rule of job 6: wired in separately.
}

void TForm1::b8Exit(QObject*) {
  // Rate rule of job 7: wired in separately.
}

void TForm1::b9Exit(QObject*) {
  // Rate rule of job 8: wired in separately.
}

void TForm1::b10Exit(QObject*) {
  // Rate rule of job 9: wired in separately.
}

void TForm1::b11Exit(QObject*) {
  // Rate rule of job 10: wired in separately.
}

void TForm1::b12Exit(QObject*) {
  // Rate rule of job 11: wired in separately.
}

void TForm1::b13Exit(QObject*) {
  // Rate rule of job 12: wired in separately.
}

void TForm1::b14Exit(QObject*) {
  // Rate rule of job 13: wired in separately.
}

void TForm1::b15Exit(QObject*) {
  // Rate rule of job 14: wired in separately.
}

void TForm1::b16Exit(QObject*) {
  // Rate rule of job 15: wired in separately.
}

void TForm1::b17Exit(QObject*) {
  // Rate rule of job 16: wired in separately.
}

void TForm1::b18Exit(QObject*) {
  // Rate rule of job 17: wired in separately.
}

void TForm1::b19Exit(QObject*) {
  // Rate rule of job 18: wired in separately.
}

void TForm1::b20Exit(QObject*) {
  // Rate rule of job 19: wired in separately.
}

void TForm1::losujClick(QObject*) {
  // Random instance: wired in separately.
}

void TForm1::par1Click(QObject*) {
  // Preset a(0,500), b(0,0.1): wired in separately.
}

void TForm1::par2Click(QObject*) {
  // Preset a(0,500), b(0,0.05): wired in separately.
}

void TForm1::par3Click(QObject*) {
  // Preset a(0,100), b(0,0.01): wired in separately.
}

void TForm1::par4Click(QObject*) {
  // Preset a(0,10), b(0,0.1): wired in separately.
}

}  // namespace sched
