#pragma once
// The main window Form1 of class TForm1: its controls, laid out in pixels as
// designed, and its event handlers. The window owns the program's state
// (app/program_state.h) and the results it shows, and lends both to its
// views and the study window; the handlers read and write them and the
// controls' texts, check marks and enabled states.

#include "app/compute_commands.h"
#include "app/field_id.h"
#include "app/field_rules.h"
#include "app/program_state.h"
#include "app/shown_results.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/progress_runner.h"
#include "ui/toolkit/status_bar.h"
#include "ui/views/result_views.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace sched {

class StudyWindow;

class TForm1 : public Form {
  Q_OBJECT

 public:
  TForm1();

  // The program's state, from start to exit, and what the result labels
  // show now (the views and "Zapisz wyniki…" read it).
  ProgramState state;
  ShownResults shownResults;

  // Controls placed on the window, in creation order.
  Image* Image1;
  Image* Image2;
  Image* Image3;
  Bevel* Bevel16;
  StatusBar* StatusBar1;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  QGroupBox* GroupBox4;
  QGroupBox* GroupBox5;
  QGroupBox* GroupBox6;

  // "Parametry problemu": job count, job fields, random instance.
  Bevel* Bevel2;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  LabeledEdit* a1;
  LabeledEdit* a2;
  LabeledEdit* a3;
  LabeledEdit* a4;
  LabeledEdit* a5;
  LabeledEdit* a6;
  LabeledEdit* a7;
  LabeledEdit* a8;
  LabeledEdit* a9;
  LabeledEdit* a10;
  LabeledEdit* a11;
  LabeledEdit* a12;
  LabeledEdit* a13;
  LabeledEdit* a14;
  LabeledEdit* a15;
  LabeledEdit* a16;
  LabeledEdit* a17;
  LabeledEdit* a18;
  LabeledEdit* a19;
  LabeledEdit* a20;
  LabeledEdit* b1;
  LabeledEdit* b2;
  LabeledEdit* b3;
  LabeledEdit* b4;
  LabeledEdit* b5;
  LabeledEdit* b6;
  LabeledEdit* b7;
  LabeledEdit* b8;
  LabeledEdit* b9;
  LabeledEdit* b10;
  LabeledEdit* b11;
  LabeledEdit* b12;
  LabeledEdit* b13;
  LabeledEdit* b14;
  LabeledEdit* b15;
  LabeledEdit* b16;
  LabeledEdit* b17;
  LabeledEdit* b18;
  LabeledEdit* b19;
  LabeledEdit* b20;
  Field* MaskEdit1;
  QPushButton* losuj;

  // "Przegląd zupelny": exhaustive search.
  QLabel* PZCmax;
  Bevel* Bevel10;
  Bevel* Bevel11;
  QLabel* Label1;
  Bevel* Bevel1;
  QLabel* wynikpz;
  Bevel* Bevel15;
  QLabel* Label7;
  QLabel* TimeClockPZ;
  QPushButton* Button2;
  QLabel* StaticText7;
  QLabel* StaticText8;
  QLabel* StaticText9;

  // "Parametry ewolucji": genetic algorithm settings and its compute command.
  QLabel* Label6;
  Bevel* Bevel8;
  QLabel* czasg;
  QLabel* TimeClock;
  Bevel* Bevel9;
  QLabel* Label10;
  QLabel* wynikAG;
  QLabel* StaticText1;
  Field* los;
  QPushButton* Button1;
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLabel* StaticText6;
  Field* lpokolen;
  Field* pmx2;
  Field* prodzicielska;
  Field* pmx1;
  Field* pmutacji;

  // "Heurystyka".
  QLabel* HCmax;
  QLabel* wynikh;
  Bevel* Bevel12;
  Bevel* Bevel13;

  // "Hybryda genetyczno-zstępujący".
  QLabel* SGCmax;
  QLabel* wynikhg;
  Bevel* Bevel7;
  Bevel* Bevel14;

  // "Przegląd populacji": four records of the final population.
  QLabel* GCmax;
  QLabel* G2Cmax;
  QLabel* G3Cmax;
  QLabel* G4Cmax;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* wynik1;
  QLabel* wynik2;
  QLabel* wynik3;
  QLabel* wynik4;
  QLabel* Label15;
  Bevel* Bevel3;
  Bevel* Bevel4;
  Bevel* Bevel5;
  Bevel* Bevel6;

  // Main menu.
  QMenuBar* MainMenu1;
  QMenu* N1;
  QAction* otworz1;        // "Otwórz…"
  QAction* zapisz1;        // "Zapisz…"
  QAction* zapiszWyniki1;  // "Zapisz wyniki…"
  QAction* N2;             // separator above "koniec"
  QAction* koniec1;
  QMenu* Opcje1;
  QMenu* Parametry1;
  QAction* par1;
  QAction* par2;
  QAction* par3;
  QAction* par4;
  QMenu* Jezyk1;     // "Język / Language"
  QAction* polski1;  // "Polski"
  QAction* english1; // "English"
  QAction* operatory1;  // "Operatory genetyczne…"
  QMenu* Widok1;
  QAction* zbieznosc1;
  QAction* harmonogram1;
  QAction* instancja1;
  QAction* porownanie1;

  // The windows of the "Widok" menu.
  ResultViews* views;
  QMenu* Badania1;
  QAction* badanie1;
  QAction* info1;

  // "Badanie parametrów", made when first opened.
  StudyWindow* studyWindow = nullptr;

  // Event handlers.
  void FormShow(QObject* sender);
  void losChange(QObject* sender);
  void losExit(QObject* sender);
  void lpokolenExit(QObject* sender);
  void prodzicielskaExit(QObject* sender);
  void pmx1Exit(QObject* sender);
  void pmx2Exit(QObject* sender);
  void pmutacjiExit(QObject* sender);
  void MaskEdit1Exit(QObject* sender);
  void a1Exit(QObject* sender);
  void a2Exit(QObject* sender);
  void a3Exit(QObject* sender);
  void a4Exit(QObject* sender);
  void a5Exit(QObject* sender);
  void a6Exit(QObject* sender);
  void a7Exit(QObject* sender);
  void a8Exit(QObject* sender);
  void a9Exit(QObject* sender);
  void a10Exit(QObject* sender);
  void a11Exit(QObject* sender);
  void a12Exit(QObject* sender);
  void a13Exit(QObject* sender);
  void a14Exit(QObject* sender);
  void a15Exit(QObject* sender);
  void a16Exit(QObject* sender);
  void a17Exit(QObject* sender);
  void a18Exit(QObject* sender);
  void a19Exit(QObject* sender);
  void a20Exit(QObject* sender);
  void b1Exit(QObject* sender);
  void b2Exit(QObject* sender);
  void b3Exit(QObject* sender);
  void b4Exit(QObject* sender);
  void b5Exit(QObject* sender);
  void b6Exit(QObject* sender);
  void b7Exit(QObject* sender);
  void b8Exit(QObject* sender);
  void b9Exit(QObject* sender);
  void b10Exit(QObject* sender);
  void b11Exit(QObject* sender);
  void b12Exit(QObject* sender);
  void b13Exit(QObject* sender);
  void b14Exit(QObject* sender);
  void b15Exit(QObject* sender);
  void b16Exit(QObject* sender);
  void b17Exit(QObject* sender);
  void b18Exit(QObject* sender);
  void b19Exit(QObject* sender);
  void b20Exit(QObject* sender);
  void losujClick(QObject* sender);
  void par1Click(QObject* sender);
  void par2Click(QObject* sender);
  void par3Click(QObject* sender);
  void par4Click(QObject* sender);
  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);
  void koniec1Click(QObject* sender);
  void N1Click(QObject* sender);  // "&Plik" opens
  void otworz1Click(QObject* sender);
  void zapisz1Click(QObject* sender);
  void zapiszWyniki1Click(QObject* sender);

  // The window's caption; the title adds the name of the instance file in
  // use and, for an instance of a variant kind, the kind's name (ShowTitle).
  static QString Caption();

  // Takes an instance file into the fields and the program's state as the
  // field rules would: the jobs' fields get their texts the way "losuj"
  // writes them, each write raising the field's change event, and the job
  // count goes through its rule, completed as when its field is left. A file
  // that cannot be read raises its FileError and changes nothing.
  void OpenInstanceFile(const QString& path);

  // Writes the program's instance, settings and ranges as an instance file.
  // Raises FileError when the file cannot be written.
  void SaveInstanceFile(const QString& path);

  // Writes every result the window shows, as CSV or JSON.
  enum class ResultsFormat { csv, json };
  void SaveResultsFile(const QString& path, ResultsFormat format);

  void zbieznosc1Click(QObject* sender);
  void harmonogram1Click(QObject* sender);
  void instancja1Click(QObject* sender);
  void porownanie1Click(QObject* sender);
  void badanie1Click(QObject* sender);

  // The display steps of the two compute commands: write the result labels
  // for what the computation produced; labels of results it did not reach
  // keep their texts.
  void ShowMainRun(const MainRunResult& result);
  void ShowSearchRun(const SearchRunResult& result);

  // When the progress window of a long command appears (tests shorten it).
  ProgressRunnerTiming progressTiming;

  // The input field with this id.
  Field* Control(FieldId id) const { return fields_[static_cast<std::size_t>(id)]; }

  // The job field of jobFieldTable entry 0..39.
  LabeledEdit* JobField(int entry) const { return static_cast<LabeledEdit*>(Control(state.jobFieldTable[entry])); }

 signals:
  // A command's display steps are done: the labels and shownResults hold
  // what it produced.
  void resultsShown();

  // A field rule has run: the settings or the instance may have changed.
  void valuesChanged();

 private:
  // Applies the job field enabling rule (JobFieldEnabling) for
  // jobInstance.jobCount to the fields of jobFieldTable.
  void EnableJobFields();

  // The base-time and rate rules of the job fields ak and bk (k = 1..20).
  void BaseTimeExit(int k);
  void RateExit(int k);

  // Writes the texts a field rule returns into the named fields, in order;
  // each write raises the field's change event.
  void WriteFields(const FieldWrites& writes);

  // Sets the check marks of the named menu items.
  void CheckMenuItems(const std::vector<MenuCheck>& checks);

  // Computes on the worker with the progress window, then shows what the
  // computation produced and raises its error; shows nothing when cancelled.
  template <typename Result>
  void RunCommand(const QString& what, const std::function<Result(RunControl*)>& compute,
                  void (TForm1::*show)(const Result&));

  void CreateControls();
  void CreateJobFields();
  void FillJobFieldTable();
  void CreateMenu();
  // "Opcje" › "Język / Language" (tform1_language.cpp).
  void CreateLanguageMenu();
  void polski1Click(QObject* sender);
  void english1Click(QObject* sender);
  // "Opcje" › "Operatory genetyczne…" (tform1_operators.cpp).
  void CreateOperatorsMenu();
  void operatory1Click(QObject* sender);
  // The "Widok" menu and its views (tform1_views.cpp).
  void CreateViewMenu();
  void CreateViews();
  void SetTabOrder();
  void BindEvents();

  // The input fields by id, filled when they are created from the window's
  // tables (tform1.cpp).
  std::array<Field*, kFieldCount> fields_{};

  // The instance file in use, the name it gives the instance, and the
  // instance as it was when the file was opened or saved.
  void TakeInstanceFile(const QString& path, std::string name);
  // Sets the title: Caption(), then " — " and the instance file's name when
  // one is in use, then " — " and the kind's name ("terminy dostępności")
  // when the program's instance is not of the base kind.
  void ShowTitle();
  QString instanceFilePath_;
  std::string instanceName_;
  std::optional<JobInstance> fileInstance_;
};

// The program's one window, set when it is created.
extern TForm1* Form1;

}  // namespace sched
