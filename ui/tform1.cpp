/*
 * Builds the main window: the constructor makes the menu and the controls at their designed pixel
 * positions, chains the tab order, binds each control's events to its handler, then indexes the
 * input fields by FieldId in fields_ and makes the views. The forty job fields and the preset
 * items are driven by tables of member pointers, so creating, ordering and binding all walk one
 * list. CreateMenu and CreateControls must run before SetTabOrder, BindEvents and the fields_
 * fill, because those read the member pointers the first two set.
 */
#include "ui/tform1.h"

#include "ui/formula_pictures.h"
#include "ui/toolkit/fonts.h"

#include <QMenuBar>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

TForm1* Form1 = nullptr;

namespace {

// The forty job fields in job field table order: each one's id, control and
// exit handler. The fields are created, put in the tab order and bound in
// this order, and the window finds them through it.
struct JobFieldControl {
  FieldId id;
  // A pointer to member, used as this->*field, so one static table both assigns this window's edit
  // in CreateJobFields and reads it afterwards.
  LabeledEdit* TForm1::*field;
  // Attached to the field's OnExit in BindEvents.
  void (TForm1::*exit)(QObject*);
};
// a1..a20 come before b1..b20 because CreateJobFields takes the row from entry / kMaxJobs: when
// kMaxJobs is 20, entries 0–19 fill the a row and 20–39 the b row. The same order becomes the tab
// order and, through FillJobFieldTable, state.jobFieldTable.
const std::array<JobFieldControl, kJobFieldCount> kJobFieldControls{{
    {FieldId::a1, &TForm1::a1, &TForm1::a1Exit},    {FieldId::a2, &TForm1::a2, &TForm1::a2Exit},
    {FieldId::a3, &TForm1::a3, &TForm1::a3Exit},    {FieldId::a4, &TForm1::a4, &TForm1::a4Exit},
    {FieldId::a5, &TForm1::a5, &TForm1::a5Exit},    {FieldId::a6, &TForm1::a6, &TForm1::a6Exit},
    {FieldId::a7, &TForm1::a7, &TForm1::a7Exit},    {FieldId::a8, &TForm1::a8, &TForm1::a8Exit},
    {FieldId::a9, &TForm1::a9, &TForm1::a9Exit},    {FieldId::a10, &TForm1::a10, &TForm1::a10Exit},
    {FieldId::a11, &TForm1::a11, &TForm1::a11Exit}, {FieldId::a12, &TForm1::a12, &TForm1::a12Exit},
    {FieldId::a13, &TForm1::a13, &TForm1::a13Exit}, {FieldId::a14, &TForm1::a14, &TForm1::a14Exit},
    {FieldId::a15, &TForm1::a15, &TForm1::a15Exit}, {FieldId::a16, &TForm1::a16, &TForm1::a16Exit},
    {FieldId::a17, &TForm1::a17, &TForm1::a17Exit}, {FieldId::a18, &TForm1::a18, &TForm1::a18Exit},
    {FieldId::a19, &TForm1::a19, &TForm1::a19Exit}, {FieldId::a20, &TForm1::a20, &TForm1::a20Exit},
    {FieldId::b1, &TForm1::b1, &TForm1::b1Exit},    {FieldId::b2, &TForm1::b2, &TForm1::b2Exit},
    {FieldId::b3, &TForm1::b3, &TForm1::b3Exit},    {FieldId::b4, &TForm1::b4, &TForm1::b4Exit},
    {FieldId::b5, &TForm1::b5, &TForm1::b5Exit},    {FieldId::b6, &TForm1::b6, &TForm1::b6Exit},
    {FieldId::b7, &TForm1::b7, &TForm1::b7Exit},    {FieldId::b8, &TForm1::b8, &TForm1::b8Exit},
    {FieldId::b9, &TForm1::b9, &TForm1::b9Exit},    {FieldId::b10, &TForm1::b10, &TForm1::b10Exit},
    {FieldId::b11, &TForm1::b11, &TForm1::b11Exit}, {FieldId::b12, &TForm1::b12, &TForm1::b12Exit},
    {FieldId::b13, &TForm1::b13, &TForm1::b13Exit}, {FieldId::b14, &TForm1::b14, &TForm1::b14Exit},
    {FieldId::b15, &TForm1::b15, &TForm1::b15Exit}, {FieldId::b16, &TForm1::b16, &TForm1::b16Exit},
    {FieldId::b17, &TForm1::b17, &TForm1::b17Exit}, {FieldId::b18, &TForm1::b18, &TForm1::b18Exit},
    {FieldId::b19, &TForm1::b19, &TForm1::b19Exit}, {FieldId::b20, &TForm1::b20, &TForm1::b20Exit},
}};

// The other input fields, in FieldId order.
const std::array<Field* TForm1::*, static_cast<int>(FieldId::a1)> kOtherFieldControls{
    &TForm1::los, &TForm1::lpokolen, &TForm1::prodzicielska, &TForm1::pmx1, &TForm1::pmx2, &TForm1::pmutacji,
    &TForm1::MaskEdit1};

// The preset menu items in PresetId order (the order of kInstancePresets),
// with their click handlers.
struct PresetControl {
  // Assigned in CreateMenu; par1..par4 follow kInstancePresets by index.
  QAction* TForm1::*item;
  void (TForm1::*click)(QObject*);
};
// Indexed by preset position: CreateMenu stores the action of kInstancePresets[k] through entry k,
// and CheckMenuItems turns MenuCheck::item into the same index.
const std::array<PresetControl, kInstancePresets.size()> kPresetControls{{
    {&TForm1::par1, &TForm1::par1Click},
    {&TForm1::par2, &TForm1::par2Click},
    {&TForm1::par3, &TForm1::par3Click},
    {&TForm1::par4, &TForm1::par4Click},
}};

// The placeholder of an order label until a command writes it.
const QString kHyphenRow = QStringLiteral(
    "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");

// Colours of the design: red, dark green, and the desktop colour (the
// system colour of the desktop background), which is fixed here to the
// steel blue (58, 110, 165) so that the window looks the same everywhere.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kDesktop(58, 110, 165);

// For design texts such as the formula fragments, which are shown as written and not passed
// through tr.
QString FromUtf8(const char* utf8) { return QString::fromUtf8(utf8); }


}  // namespace

// The client area is fixed at 676 by 535 pixels; the group boxes and status bar are placed to fill
// it.
TForm1::TForm1() : Form(QSize(676, 535)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  move(290, 267);
  CreateMenu();
  CreateControls();
  SetTabOrder();
  BindEvents();
  // Runs after CreateControls, when the member pointers hold the created controls. The other
  // fields take indices 0 up to FieldId::a1 - 1 in the order kOtherFieldControls lists them; each
  // job field goes to the index of its own FieldId.
  for (std::size_t i = 0; i < kOtherFieldControls.size(); ++i) fields_[i] = this->*kOtherFieldControls[i];
  for (const JobFieldControl& control : kJobFieldControls) {
    fields_[static_cast<std::size_t>(control.id)] = this->*control.field;
  }
  CreateViews();
}

// Static, so no window is needed; tr looks the text up in TForm1's context.
QString TForm1::Caption() { return tr("Problem szeregowania zadań na 1 procesorze"); }

void TForm1::CreateJobFields() {
  // The a row at the top of "Parametry problemu", the b row below it; job i
  // in column i, 24 pixels apart.
  for (int entry = 0; entry < kJobFieldCount; ++entry) {
    const JobFieldControl& control = kJobFieldControls[static_cast<std::size_t>(entry)];
    // The field's name serves as both its object name and its label text.
    const std::string name = FieldName(control.id);
    // E.g. entry 23 with kMaxJobs 20: column 3, row 1, so the edit sits at x = 184 + 72 = 256, y =
    // 24 + 40 = 64, 25 by 21 pixels.
    const int column = entry % kMaxJobs;
    const int row = entry / kMaxJobs;
    this->*control.field = MakeLabeledEdit(GroupBox6, name.c_str(), QString::fromStdString(name),
                                           {184 + 24 * column, 24 + 40 * row, 25, 21});
  }
}

void TForm1::FillJobFieldTable() {
  for (int entry = 0; entry < kJobFieldCount; ++entry) {
    // Copies the ids in table order, so state.jobFieldTable[entry] names the same field as
    // kJobFieldControls[entry] and JobField(entry) reaches it through Control.
    state.jobFieldTable[static_cast<std::size_t>(entry)] = kJobFieldControls[static_cast<std::size_t>(entry)].id;
  }
}

void TForm1::CreateControls() {
  QWidget* client = Client();
  const QFont font13 = DesignFont(13);
  const QFont font13Bold = DesignFont(13, true);
  const QFont bold = DesignFont(kDefaultCharHeight, true);

  Image1 = MakeImage(client, "Image1", {72, 112, 137, 28});
  Image2 = MakeImage(client, "Image2", {40, 112, 33, 28});
  Image3 = MakeImage(client, "Image3", {208, 112, 65, 28});
  LoadFormulaPictures(*Image1, *Image2, *Image3);
  // The bevel starts at Image2's left edge (x 40) and ends at Image3's right edge (208 + 65 =
  // 273), 233 pixels wide, so one frame surrounds all three pictures.
  Bevel16 = MakeBevel(client, "Bevel16", {40, 112, 233, 30});
  Bevel16->raise();  // made after the pictures, it frames them from above
  StatusBar1 = new StatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // 19 pixels high from y 516, it ends at 535, the bottom of the client area, and spans its full
  // width of 676.
  StatusBar1->setGeometry(0, 516, 676, 19);
  // Two panels, 380 and 100 pixels wide; the second starts empty.
  StatusBar1->SetPanels({{380, tr("System symulacji strojenia algorytmów genetycznych - 2006")}, {100, QString()}});
  GroupBox1 = MakeGroupBox(client, "GroupBox1", tr("Parametry ewolucji"), {0, 152, 313, 265});
  GroupBox2 = MakeGroupBox(client, "GroupBox2", tr("Przegląd populacji"), {0, 408, 673, 113});
  GroupBox3 = MakeGroupBox(client, "GroupBox3", tr("Przegląd zupelny"), {320, 104, 353, 153});
  GroupBox4 = MakeGroupBox(client, "GroupBox4", tr("Heurystyka"), {320, 264, 353, 65});
  GroupBox5 = MakeGroupBox(client, "GroupBox5", tr("Hybryda genetyczno-zstępujący"), {320, 336, 353, 65});
  GroupBox6 = MakeGroupBox(client, "GroupBox6", tr("Parametry problemu"), {0, 0, 673, 97});

  // Parametry problemu.
  Bevel2 = MakeBevel(GroupBox6, "Bevel2", {16, 16, 121, 73});
  Label8 = MakeLabel(GroupBox6, "Label8", tr("Liczba zadań [6..20]"), {26, 32});
  Label9 = MakeLabel(GroupBox6, "Label9", FromUtf8("10^-2*"), {144, 67}, {font13});
  Label11 = MakeLabel(GroupBox6, "Label11", FromUtf8("10^0*"), {147, 27}, {font13});
  Label12 = MakeLabel(GroupBox6, "Label12", FromUtf8("n="), {27, 57}, {font13Bold});
  Label13 = MakeLabel(GroupBox6, "Label13", FromUtf8("0 <"), {166, 8});
  Label14 = MakeLabel(GroupBox6, "Label14", FromUtf8("100 >"), {153, 49});
  CreateJobFields();
  // Starts at 10, inside the 6..20 range that Label8 names.
  MaskEdit1 = MakeField(GroupBox6, "MaskEdit1", QStringLiteral("10"), {43, 56, 25, 21});
  losuj = MakeButton(GroupBox6, "losuj", tr("losuj"), {80, 56, 41, 21});

  // Przegląd zupelny.
  PZCmax = MakeLabel(GroupBox3, "PZCmax", QStringLiteral("PZCmax"), {179, 103}, {font13Bold, kDesktop});
  Bevel10 = MakeBevel(GroupBox3, "Bevel10", {8, 96, 161, 22});
  Bevel11 = MakeBevel(GroupBox3, "Bevel11", {16, 187, 297, 30});
  Label1 = MakeLabel(GroupBox3, "Label1", tr("Wynik"), {178, 79}, {font13});
  Bevel1 = MakeBevel(GroupBox3, "Bevel1", {176, 96, 169, 33});
  wynikpz = MakeLabel(GroupBox3, "wynikpz", kHyphenRow, {16, 133});
  Bevel15 = MakeBevel(GroupBox3, "Bevel15", {8, 128, 337, 18});
  Label7 = MakeLabel(GroupBox3, "Label7", tr("Czas obliczeń [ s , ms ]"), {8, 78}, {font13});
  TimeClockPZ = MakeLabel(GroupBox3, "TimeClockPZ", QStringLiteral("TimeClockPZ"), {16, 104});
  Button2 = MakeButton(GroupBox3, "Button2", tr("Oblicz"), {8, 32, 137, 25},
                       {DesignFont(13, false, FontFace::Arial), kRed});
  StaticText7 = MakeStaticText(GroupBox3, "StaticText7", tr("n=11 czas obliczeń od 30 do 60s"), {157, 35});
  StaticText8 = MakeStaticText(GroupBox3, "StaticText8", tr("n=10 czas obliczeń ok 1s"), {157, 17});
  StaticText9 =
      MakeStaticText(GroupBox3, "StaticText9", tr("n=15 czas obliczeń od 4 do 12 dni"), {157, 54}, {{}, kRed});

  // Parametry ewolucji.
  Label6 = MakeLabel(GroupBox1, "Label6", tr("Czas obliczeń [ s , ms ]"), {8, 205}, {font13});
  Bevel8 = MakeBevel(GroupBox1, "Bevel8", {6, 224, 139, 25});
  czasg = MakeLabel(GroupBox1, "czasg", QString(), {40, 264});
  czasg->resize(3, 13);
  TimeClock = MakeLabel(GroupBox1, "TimeClock", QStringLiteral("TimeClock"), {8, 232});
  Bevel9 = MakeBevel(GroupBox1, "Bevel9", {152, 224, 153, 25});
  Label10 = MakeLabel(GroupBox1, "Label10", tr("Wynik"), {154, 205}, {font13});
  wynikAG = MakeLabel(GroupBox1, "wynikAG", QStringLiteral("wynikAG"), {156, 232}, {font13Bold, kDesktop});
  StaticText1 = MakeStaticText(GroupBox1, "StaticText1", tr("Początkowa liczba osobników :"), {4, 32});
  // Defaults of the genetic settings: los 5000, lpokolen 20, prodzicielska 1000, pmx1 4, pmx2 6,
  // pmutacji 10.
  los = MakeField(GroupBox1, "los", QStringLiteral("5000"), {160, 29, 121, 21});
  Button1 = MakeButton(GroupBox1, "Button1", tr("Oblicz"), {88, 176, 121, 25}, {font13, kDesktop});
  StaticText2 = MakeStaticText(GroupBox1, "StaticText2", tr("liczba pokoleń :"), {80, 56});
  StaticText3 = MakeStaticText(GroupBox1, "StaticText3", tr("pula rodzicielska :"), {70, 80});
  StaticText4 = MakeStaticText(GroupBox1, "StaticText4", tr("punkty krzyżowania PMX : "), {29, 104});
  StaticText5 = MakeStaticText(GroupBox1, "StaticText5", tr(" prawdopodobieństwo mutacji :"), {8, 128});
  StaticText6 = MakeStaticText(GroupBox1, "StaticText6",
                               tr("algorytm selekcji  : zmodyfikowana ruletka dyskrymiująca"), {15, 152});
  lpokolen = MakeField(GroupBox1, "lpokolen", QStringLiteral("20"), {160, 53, 121, 21});
  pmx2 = MakeField(GroupBox1, "pmx2", QStringLiteral("6"), {232, 101, 49, 21});
  prodzicielska = MakeField(GroupBox1, "prodzicielska", QStringLiteral("1000"), {160, 77, 121, 21});
  pmx1 = MakeField(GroupBox1, "pmx1", QStringLiteral("4"), {160, 101, 46, 21});
  pmutacji = MakeField(GroupBox1, "pmutacji", QStringLiteral("10"), {160, 125, 121, 21});

  // Heurystyka.
  HCmax = MakeLabel(GroupBox4, "HCmax", QStringLiteral("HCmax"), {179, 21}, {font13});
  wynikh = MakeLabel(GroupBox4, "wynikh", kHyphenRow, {18, 45});
  Bevel12 = MakeBevel(GroupBox4, "Bevel12", {8, 40, 337, 18});
  Bevel13 = MakeBevel(GroupBox4, "Bevel13", {176, 16, 169, 25});

  // Hybryda genetyczno-zstępujący.
  SGCmax = MakeLabel(GroupBox5, "SGCmax", QStringLiteral("SGCmax"), {180, 26}, {font13});
  wynikhg = MakeLabel(GroupBox5, "wynikhg", kHyphenRow, {19, 45});
  Bevel7 = MakeBevel(GroupBox5, "Bevel7", {8, 40, 337, 18});
  Bevel14 = MakeBevel(GroupBox5, "Bevel14", {176, 16, 169, 25});

  // Przegląd populacji.
  GCmax = MakeLabel(GroupBox2, "GCmax", QStringLiteral("GCmax"), {160, 26}, {bold, kGreen});
  G2Cmax = MakeLabel(GroupBox2, "G2Cmax", QStringLiteral("G2Cmax"), {160, 47});
  // The placeholder "GpulaCmax" does not follow the member name: this label stands on the "Pula"
  // row beside Label15 at y 66, and G4Cmax ("GlastCmax") on the row of Label4, "Najsłabszy
  // osobnik".
  G3Cmax = MakeLabel(GroupBox2, "G3Cmax", QStringLiteral("GpulaCmax"), {160, 67});
  G4Cmax = MakeLabel(GroupBox2, "G4Cmax", QStringLiteral("GlastCmax"), {160, 87}, {bold, kRed});
  Label2 = MakeLabel(GroupBox2, "Label2", tr("Najlepszy osobnik"), {52, 25});
  Label3 = MakeLabel(GroupBox2, "Label3", tr("kolejny osobnik (nr. 2)"), {33, 46});
  Label4 = MakeLabel(GroupBox2, "Label4", tr("Najsłabszy osobnik"), {48, 86});
  Label5 = MakeLabel(GroupBox2, "Label5", tr("C H R O M O S O M Y"), {424, 8},
                     {DesignFont(9, false, FontFace::Arial)});
  // The four chromosome labels sit 4 or 5 pixels inside Bevel3..Bevel6 (y 24, 44, 64, 84), one per
  // record.
  wynik1 = MakeLabel(GroupBox2, "wynik1", kHyphenRow, {336, 29});
  wynik2 = MakeLabel(GroupBox2, "wynik2", kHyphenRow, {336, 48});
  wynik3 = MakeLabel(GroupBox2, "wynik3", kHyphenRow, {336, 69});
  wynik4 = MakeLabel(GroupBox2, "wynik4", kHyphenRow, {336, 88});
  Label15 = MakeLabel(GroupBox2, "Label15", tr("Pula"), {115, 66});
  Bevel3 = MakeBevel(GroupBox2, "Bevel3", {328, 24, 337, 17});
  Bevel4 = MakeBevel(GroupBox2, "Bevel4", {328, 44, 337, 17});
  Bevel5 = MakeBevel(GroupBox2, "Bevel5", {328, 64, 337, 17});
  Bevel6 = MakeBevel(GroupBox2, "Bevel6", {328, 84, 337, 17});
}

void TForm1::CreateMenu() {
  // Object names mirror the member names, so the bar, menus and items can be found by name.
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Names both the menu and the action that shows it in its parent, so either is found under the
  // same name.
  const auto name = [](QMenu* menu, const char* objectName) {
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setObjectName(QString::fromLatin1(objectName));
  };
  // Takes a string_view because preset names come from kInstancePresets[k].item; it is converted
  // with its size, since a string_view need not end in a null.
  const auto item = [](QMenu* menu, std::string_view objectName, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size())));
    return action;
  };

  N1 = MainMenu1->addMenu(tr("&Plik"));
  name(N1, "N1");
  // The file commands stand above "koniec"; none of them moves the focus.
  otworz1 = item(N1, "otworz1", tr("Otwórz…"));
  // Open and Save use the platform's standard key sequences.
  otworz1->setShortcut(QKeySequence::Open);
  zapisz1 = item(N1, "zapisz1", tr("Zapisz…"));
  zapisz1->setShortcut(QKeySequence::Save);
  zapiszWyniki1 = item(N1, "zapiszWyniki1", tr("Zapisz wyniki…"));
  N2 = N1->addSeparator();
  N2->setObjectName(QStringLiteral("N2"));
  koniec1 = item(N1, "koniec1", tr("koniec"));

  Opcje1 = MainMenu1->addMenu(tr("Opcje"));
  name(Opcje1, "Opcje1");
  Parametry1 = Opcje1->addMenu(tr("Parametry"));
  name(Parametry1, "Parametry1");
  // Each preset item is checkable and stored through kPresetControls[k], so kInstancePresets[k]
  // becomes par1, par2 and so on in table order.
  for (std::size_t k = 0; k < kInstancePresets.size(); ++k) {
    QAction* preset = item(Parametry1, kInstancePresets[k].item, QString::fromUtf8(kInstancePresets[k].caption));
    preset->setCheckable(true);
    this->*kPresetControls[k].item = preset;
  }
  // The call order fixes the menu order: the language and operator entries follow "Parametry", and
  // what CreateViewMenu adds comes before "Badania".
  CreateLanguageMenu();
  CreateOperatorsMenu();

  CreateViewMenu();

  Badania1 = MainMenu1->addMenu(tr("&Badania"));
  name(Badania1, "Badania1");
  badanie1 = item(Badania1, "badanie1", tr("Badanie parametrów…"));

  // "Info" stands on the menu bar with nothing below it and no command.
  info1 = MainMenu1->addAction(tr("Info"));
  info1->setObjectName(QStringLiteral("info1"));
}

void TForm1::SetTabOrder() {
  // Group by group in the window's tab order (GroupBox1 to GroupBox6; groups
  // 2, 4 and 5 hold nothing that takes the focus), each group's controls in
  // its own tab order. Labels and static texts take no focus.
  std::vector<QWidget*> chain = {
      los, Button1, lpokolen, pmx2, prodzicielska, pmx1, pmutacji,  // GroupBox1
      Button2,                                                      // GroupBox3
  };
  // GroupBox6: the job fields in table order, then the job count and "losuj".
  for (const JobFieldControl& control : kJobFieldControls) chain.push_back(this->*control.field);
  // The job count field and "losuj" close the chain after the forty job fields, though they stand
  // to the left of them in the group.
  chain.push_back(MaskEdit1);
  chain.push_back(losuj);
  // Links each consecutive pair, so the list a, b, c gives a → b → c; the first control has no
  // predecessor and is skipped.
  QWidget* previous = nullptr;
  for (QWidget* control : chain) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  // The first control in tab order holds the focus when the window opens.
  los->setFocus(Qt::OtherFocusReason);
}

void TForm1::BindEvents() {
  // Only los has a change handler; every other setting and job field reacts only when it is left.
  OnShow([this](QObject* s) { FormShow(s); });
  los->OnChange([this](QObject* s) { losChange(s); });
  los->OnExit([this](QObject* s) { losExit(s); });
  lpokolen->OnExit([this](QObject* s) { lpokolenExit(s); });
  prodzicielska->OnExit([this](QObject* s) { prodzicielskaExit(s); });
  pmx1->OnExit([this](QObject* s) { pmx1Exit(s); });
  pmx2->OnExit([this](QObject* s) { pmx2Exit(s); });
  pmutacji->OnExit([this](QObject* s) { pmutacjiExit(s); });
  MaskEdit1->OnExit([this](QObject* s) { MaskEdit1Exit(s); });
  // The handler pointer is copied into the capture, so each edit calls its own aNExit or bNExit
  // through this->*exit.
  for (const JobFieldControl& control : kJobFieldControls) {
    (this->*control.field)->OnExit([this, exit = control.exit](QObject* s) { (this->*exit)(s); });
  }
  OnClick(losuj, [this](QObject* s) { losujClick(s); });
  // Same pattern for the presets: each item calls its own parNClick.
  for (const PresetControl& preset : kPresetControls) {
    OnClick(this->*preset.item, [this, click = preset.click](QObject* s) { (this->*click)(s); });
  }
  OnClick(Button1, [this](QObject* s) { Button1Click(s); });
  OnClick(Button2, [this](QObject* s) { Button2Click(s); });
  OnClick(koniec1, [this](QObject* s) { koniec1Click(s); });
  // "&Plik" has no click of its own, so N1Click runs as the menu is about to show, through
  // RunHandler with N1 as the sender.
  connect(N1, &QMenu::aboutToShow, this, [this] { RunHandler([this](QObject* s) { N1Click(s); }, N1); });
  OnClick(otworz1, [this](QObject* s) { otworz1Click(s); });
  OnClick(zapisz1, [this](QObject* s) { zapisz1Click(s); });
  OnClick(zapiszWyniki1, [this](QObject* s) { zapiszWyniki1Click(s); });
  OnClick(badanie1, [this](QObject* s) { badanie1Click(s); });
}

// Sets each text in the given order, then emits valuesChanged once after all writes, so listeners
// see the finished set; an empty list still emits it.
void TForm1::WriteFields(const FieldWrites& writes) {
  for (const FieldText& write : writes) SetText(*Control(write.field), write.text);
  emit valuesChanged();
}

// check.item is converted to an index into kPresetControls, so only preset items can be checked
// here; each gets exactly the state given.
void TForm1::CheckMenuItems(const std::vector<MenuCheck>& checks) {
  for (const MenuCheck& check : checks) {
    (this->*kPresetControls[static_cast<std::size_t>(check.item)].item)->setChecked(check.checked);
  }
}

}  // namespace sched
