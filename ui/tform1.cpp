#include "ui/tform1.h"

#include "ui/formula_pictures.h"
#include "ui/toolkit/fonts.h"

#include <QMenuBar>

#include <stdexcept>
#include <string>

namespace sched {

TForm1* Form1 = nullptr;

namespace {

// The placeholder of an order label until a command writes it.
const QString kHyphenRow = QStringLiteral(
    "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");

// Colours of the design: clRed, clGreen, and clBackground, the desktop's
// colour, as the classic desktop of the time showed it.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kDesktop(58, 110, 165);

QString Polish(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TForm1::TForm1() : Form(QSize(676, 535)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Polish("Problem szeregowania zadań na 1 procesorze"));
  move(290, 267);
  CreateMenu();
  CreateControls();
  SetTabOrder();
  BindEvents();
  fields_ = {los, lpokolen, prodzicielska, pmx1, pmx2, pmutacji, MaskEdit1,
             a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
             b1,  b2,  b3,  b4,  b5,  b6,  b7,  b8,  b9,  b10, b11, b12, b13, b14, b15, b16, b17, b18, b19, b20};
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
  Bevel16 = MakeBevel(client, "Bevel16", {40, 112, 233, 30});
  Bevel16->raise();  // made after the pictures, it frames them from above
  StatusBar1 = new StatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 516, 676, 19);
  StatusBar1->SetPanels({{380, Polish("System symulacji strojenia algorytmów genetycznych - 2006")}, {100, QString()}});
  GroupBox1 = MakeGroupBox(client, "GroupBox1", Polish("Parametry ewolucji"), {0, 152, 313, 265});
  GroupBox2 = MakeGroupBox(client, "GroupBox2", Polish("Przegląd populacji"), {0, 408, 673, 113});
  GroupBox3 = MakeGroupBox(client, "GroupBox3", Polish("Przegląd zupelny"), {320, 104, 353, 153});
  GroupBox4 = MakeGroupBox(client, "GroupBox4", Polish("Heurystyka"), {320, 264, 353, 65});
  GroupBox5 = MakeGroupBox(client, "GroupBox5", Polish("Hybryda genetyczno-zstępujący"), {320, 336, 353, 65});
  GroupBox6 = MakeGroupBox(client, "GroupBox6", Polish("Parametry problemu"), {0, 0, 673, 97});

  // Parametry problemu.
  Bevel2 = MakeBevel(GroupBox6, "Bevel2", {16, 16, 121, 73});
  Label8 = MakeLabel(GroupBox6, "Label8", Polish("Liczba zadań [6..20]"), {26, 32});
  Label9 = MakeLabel(GroupBox6, "Label9", Polish("10^-2*"), {144, 67}, {font13});
  Label11 = MakeLabel(GroupBox6, "Label11", Polish("10^0*"), {147, 27}, {font13});
  Label12 = MakeLabel(GroupBox6, "Label12", Polish("n="), {27, 57}, {font13Bold});
  Label13 = MakeLabel(GroupBox6, "Label13", Polish("0 <"), {166, 8});
  Label14 = MakeLabel(GroupBox6, "Label14", Polish("100 >"), {153, 49});
  a1 = MakeLabeledEdit(GroupBox6, "a1", QStringLiteral("a1"), {184, 24, 25, 21});
  a2 = MakeLabeledEdit(GroupBox6, "a2", QStringLiteral("a2"), {208, 24, 25, 21});
  a3 = MakeLabeledEdit(GroupBox6, "a3", QStringLiteral("a3"), {232, 24, 25, 21});
  a4 = MakeLabeledEdit(GroupBox6, "a4", QStringLiteral("a4"), {256, 24, 25, 21});
  a5 = MakeLabeledEdit(GroupBox6, "a5", QStringLiteral("a5"), {280, 24, 25, 21});
  a6 = MakeLabeledEdit(GroupBox6, "a6", QStringLiteral("a6"), {304, 24, 25, 21});
  a7 = MakeLabeledEdit(GroupBox6, "a7", QStringLiteral("a7"), {328, 24, 25, 21});
  a8 = MakeLabeledEdit(GroupBox6, "a8", QStringLiteral("a8"), {352, 24, 25, 21});
  a9 = MakeLabeledEdit(GroupBox6, "a9", QStringLiteral("a9"), {376, 24, 25, 21});
  a10 = MakeLabeledEdit(GroupBox6, "a10", QStringLiteral("a10"), {400, 24, 25, 21});
  a11 = MakeLabeledEdit(GroupBox6, "a11", QStringLiteral("a11"), {424, 24, 25, 21});
  a12 = MakeLabeledEdit(GroupBox6, "a12", QStringLiteral("a12"), {448, 24, 25, 21});
  a13 = MakeLabeledEdit(GroupBox6, "a13", QStringLiteral("a13"), {472, 24, 25, 21});
  a14 = MakeLabeledEdit(GroupBox6, "a14", QStringLiteral("a14"), {496, 24, 25, 21});
  a15 = MakeLabeledEdit(GroupBox6, "a15", QStringLiteral("a15"), {520, 24, 25, 21});
  a16 = MakeLabeledEdit(GroupBox6, "a16", QStringLiteral("a16"), {544, 24, 25, 21});
  a17 = MakeLabeledEdit(GroupBox6, "a17", QStringLiteral("a17"), {568, 24, 25, 21});
  a18 = MakeLabeledEdit(GroupBox6, "a18", QStringLiteral("a18"), {592, 24, 25, 21});
  a19 = MakeLabeledEdit(GroupBox6, "a19", QStringLiteral("a19"), {616, 24, 25, 21});
  a20 = MakeLabeledEdit(GroupBox6, "a20", QStringLiteral("a20"), {640, 24, 25, 21});
  b1 = MakeLabeledEdit(GroupBox6, "b1", QStringLiteral("b1"), {184, 64, 25, 21});
  b2 = MakeLabeledEdit(GroupBox6, "b2", QStringLiteral("b2"), {208, 64, 25, 21});
  b3 = MakeLabeledEdit(GroupBox6, "b3", QStringLiteral("b3"), {232, 64, 25, 21});
  b4 = MakeLabeledEdit(GroupBox6, "b4", QStringLiteral("b4"), {256, 64, 25, 21});
  b5 = MakeLabeledEdit(GroupBox6, "b5", QStringLiteral("b5"), {280, 64, 25, 21});
  b6 = MakeLabeledEdit(GroupBox6, "b6", QStringLiteral("b6"), {304, 64, 25, 21});
  b7 = MakeLabeledEdit(GroupBox6, "b7", QStringLiteral("b7"), {328, 64, 25, 21});
  b8 = MakeLabeledEdit(GroupBox6, "b8", QStringLiteral("b8"), {352, 64, 25, 21});
  b9 = MakeLabeledEdit(GroupBox6, "b9", QStringLiteral("b9"), {376, 64, 25, 21});
  b10 = MakeLabeledEdit(GroupBox6, "b10", QStringLiteral("b10"), {400, 64, 25, 21});
  b11 = MakeLabeledEdit(GroupBox6, "b11", QStringLiteral("b11"), {424, 64, 25, 21});
  b12 = MakeLabeledEdit(GroupBox6, "b12", QStringLiteral("b12"), {448, 64, 25, 21});
  b13 = MakeLabeledEdit(GroupBox6, "b13", QStringLiteral("b13"), {472, 64, 25, 21});
  b14 = MakeLabeledEdit(GroupBox6, "b14", QStringLiteral("b14"), {496, 64, 25, 21});
  b15 = MakeLabeledEdit(GroupBox6, "b15", QStringLiteral("b15"), {520, 64, 25, 21});
  b16 = MakeLabeledEdit(GroupBox6, "b16", QStringLiteral("b16"), {544, 64, 25, 21});
  b17 = MakeLabeledEdit(GroupBox6, "b17", QStringLiteral("b17"), {568, 64, 25, 21});
  b18 = MakeLabeledEdit(GroupBox6, "b18", QStringLiteral("b18"), {592, 64, 25, 21});
  b19 = MakeLabeledEdit(GroupBox6, "b19", QStringLiteral("b19"), {616, 64, 25, 21});
  b20 = MakeLabeledEdit(GroupBox6, "b20", QStringLiteral("b20"), {640, 64, 25, 21});
  MaskEdit1 = MakeField(GroupBox6, "MaskEdit1", QStringLiteral("10"), {43, 56, 25, 21});
  losuj = MakeButton(GroupBox6, "losuj", QStringLiteral("losuj"), {80, 56, 41, 21});

  // Przegląd zupelny.
  PZCmax = MakeLabel(GroupBox3, "PZCmax", QStringLiteral("PZCmax"), {179, 103}, {font13Bold, kDesktop});
  Bevel10 = MakeBevel(GroupBox3, "Bevel10", {8, 96, 161, 22});
  Bevel11 = MakeBevel(GroupBox3, "Bevel11", {16, 187, 297, 30});
  Label1 = MakeLabel(GroupBox3, "Label1", QStringLiteral("Wynik"), {178, 79}, {font13});
  Bevel1 = MakeBevel(GroupBox3, "Bevel1", {176, 96, 169, 33});
  wynikpz = MakeLabel(GroupBox3, "wynikpz", kHyphenRow, {16, 133});
  Bevel15 = MakeBevel(GroupBox3, "Bevel15", {8, 128, 337, 18});
  Label7 = MakeLabel(GroupBox3, "Label7", Polish("Czas obliczeń [ s , ms ]"), {8, 78}, {font13});
  TimeClockPZ = MakeLabel(GroupBox3, "TimeClockPZ", QStringLiteral("TimeClockPZ"), {16, 104});
  Button2 = MakeButton(GroupBox3, "Button2", QStringLiteral("Oblicz"), {8, 32, 137, 25},
                       {DesignFont(13, false, FontFace::Arial), kRed});
  StaticText7 = MakeStaticText(GroupBox3, "StaticText7", Polish("n=11 czas obliczeń od 30 do 60s"), {157, 35});
  StaticText8 = MakeStaticText(GroupBox3, "StaticText8", Polish("n=10 czas obliczeń ok 1s"), {157, 17});
  StaticText9 =
      MakeStaticText(GroupBox3, "StaticText9", Polish("n=15 czas obliczeń od 4 do 12 dni"), {157, 54}, {{}, kRed});

  // Parametry ewolucji.
  Label6 = MakeLabel(GroupBox1, "Label6", Polish("Czas obliczeń [ s , ms ]"), {8, 205}, {font13});
  Bevel8 = MakeBevel(GroupBox1, "Bevel8", {6, 224, 139, 25});
  czasg = MakeLabel(GroupBox1, "czasg", QString(), {40, 264});
  czasg->resize(3, 13);
  TimeClock = MakeLabel(GroupBox1, "TimeClock", QStringLiteral("TimeClock"), {8, 232});
  Bevel9 = MakeBevel(GroupBox1, "Bevel9", {152, 224, 153, 25});
  Label10 = MakeLabel(GroupBox1, "Label10", QStringLiteral("Wynik"), {154, 205}, {font13});
  wynikAG = MakeLabel(GroupBox1, "wynikAG", QStringLiteral("wynikAG"), {156, 232}, {font13Bold, kDesktop});
  StaticText1 = MakeStaticText(GroupBox1, "StaticText1", Polish("Początkowa liczba osobników :"), {4, 32});
  los = MakeField(GroupBox1, "los", QStringLiteral("5000"), {160, 29, 121, 21});
  Button1 = MakeButton(GroupBox1, "Button1", QStringLiteral("Oblicz"), {88, 176, 121, 25}, {font13, kDesktop});
  StaticText2 = MakeStaticText(GroupBox1, "StaticText2", Polish("liczba pokoleń :"), {80, 56});
  StaticText3 = MakeStaticText(GroupBox1, "StaticText3", Polish("pula rodzicielska :"), {70, 80});
  StaticText4 = MakeStaticText(GroupBox1, "StaticText4", Polish("punkty krzyżowania PMX : "), {29, 104});
  StaticText5 = MakeStaticText(GroupBox1, "StaticText5", Polish(" prawdopodobieństwo mutacji :"), {8, 128});
  StaticText6 = MakeStaticText(GroupBox1, "StaticText6",
                               Polish("algorytm selekcji  : zmodyfikowana ruletka dyskrymiująca"), {15, 152});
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
  G3Cmax = MakeLabel(GroupBox2, "G3Cmax", QStringLiteral("GpulaCmax"), {160, 67});
  G4Cmax = MakeLabel(GroupBox2, "G4Cmax", QStringLiteral("GlastCmax"), {160, 87}, {bold, kRed});
  Label2 = MakeLabel(GroupBox2, "Label2", QStringLiteral("Najlepszy osobnik"), {52, 25});
  Label3 = MakeLabel(GroupBox2, "Label3", QStringLiteral("kolejny osobnik (nr. 2)"), {33, 46});
  Label4 = MakeLabel(GroupBox2, "Label4", Polish("Najsłabszy osobnik"), {48, 86});
  Label5 = MakeLabel(GroupBox2, "Label5", QStringLiteral("C H R O M O S O M Y"), {424, 8},
                     {DesignFont(9, false, FontFace::Arial)});
  wynik1 = MakeLabel(GroupBox2, "wynik1", kHyphenRow, {336, 29});
  wynik2 = MakeLabel(GroupBox2, "wynik2", kHyphenRow, {336, 48});
  wynik3 = MakeLabel(GroupBox2, "wynik3", kHyphenRow, {336, 69});
  wynik4 = MakeLabel(GroupBox2, "wynik4", kHyphenRow, {336, 88});
  Label15 = MakeLabel(GroupBox2, "Label15", QStringLiteral("Pula"), {115, 66});
  Bevel3 = MakeBevel(GroupBox2, "Bevel3", {328, 24, 337, 17});
  Bevel4 = MakeBevel(GroupBox2, "Bevel4", {328, 44, 337, 17});
  Bevel5 = MakeBevel(GroupBox2, "Bevel5", {328, 64, 337, 17});
  Bevel6 = MakeBevel(GroupBox2, "Bevel6", {328, 84, 337, 17});
}

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  const auto name = [](QMenu* menu, const char* objectName) {
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setObjectName(QString::fromLatin1(objectName));
  };
  const auto item = [](QMenu* menu, const char* objectName, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
  };

  N1 = MainMenu1->addMenu(QStringLiteral("&Plik"));
  name(N1, "N1");
  koniec1 = item(N1, "koniec1", QStringLiteral("koniec"));

  Opcje1 = MainMenu1->addMenu(QStringLiteral("Opcje"));
  name(Opcje1, "Opcje1");
  Parametry1 = Opcje1->addMenu(QStringLiteral("Parametry"));
  name(Parametry1, "Parametry1");
  par1 = item(Parametry1, "par1", QStringLiteral("a(0,500), b(0,0.1)"));
  par2 = item(Parametry1, "par2", QStringLiteral("a(0,500), b(0,0.05)"));
  par3 = item(Parametry1, "par3", QStringLiteral("a(0,100), b(0,0.01)"));
  par4 = item(Parametry1, "par4", QStringLiteral("a(0,10), b(0,0.1)"));
  for (QAction* preset : {par1, par2, par3, par4}) preset->setCheckable(true);

  // "Info" stands on the menu bar with nothing below it and no command.
  info1 = MainMenu1->addAction(QStringLiteral("Info"));
  info1->setObjectName(QStringLiteral("info1"));
}

void TForm1::SetTabOrder() {
  // Group by group in the window's tab order (GroupBox1 to GroupBox6; groups
  // 2, 4 and 5 hold nothing that takes the focus), each group's controls in
  // its own tab order. Labels and static texts take no focus.
  const std::initializer_list<QWidget*> chain = {
      los, Button1, lpokolen, pmx2, prodzicielska, pmx1, pmutacji,  // GroupBox1
      Button2,                                                      // GroupBox3
      a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
      b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15, b16, b17, b18, b19, b20,
      MaskEdit1, losuj};  // GroupBox6
  QWidget* previous = nullptr;
  for (QWidget* control : chain) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  // The first control in tab order holds the focus when the window opens.
  los->setFocus(Qt::OtherFocusReason);
}

void TForm1::BindEvents() {
  OnShow([this](QObject* s) { FormShow(s); });
  los->OnChange([this](QObject* s) { losChange(s); });
  los->OnExit([this](QObject* s) { losExit(s); });
  lpokolen->OnExit([this](QObject* s) { lpokolenExit(s); });
  prodzicielska->OnExit([this](QObject* s) { prodzicielskaExit(s); });
  pmx1->OnExit([this](QObject* s) { pmx1Exit(s); });
  pmx2->OnExit([this](QObject* s) { pmx2Exit(s); });
  pmutacji->OnExit([this](QObject* s) { pmutacjiExit(s); });
  MaskEdit1->OnExit([this](QObject* s) { MaskEdit1Exit(s); });
  a1->OnExit([this](QObject* s) { a1Exit(s); });
  a2->OnExit([this](QObject* s) { a2Exit(s); });
  a3->OnExit([this](QObject* s) { a3Exit(s); });
  a4->OnExit([this](QObject* s) { a4Exit(s); });
  a5->OnExit([this](QObject* s) { a5Exit(s); });
  a6->OnExit([this](QObject* s) { a6Exit(s); });
  a7->OnExit([this](QObject* s) { a7Exit(s); });
  a8->OnExit([this](QObject* s) { a8Exit(s); });
  a9->OnExit([this](QObject* s) { a9Exit(s); });
  a10->OnExit([this](QObject* s) { a10Exit(s); });
  a11->OnExit([this](QObject* s) { a11Exit(s); });
  a12->OnExit([this](QObject* s) { a12Exit(s); });
  a13->OnExit([this](QObject* s) { a13Exit(s); });
  a14->OnExit([this](QObject* s) { a14Exit(s); });
  a15->OnExit([this](QObject* s) { a15Exit(s); });
  a16->OnExit([this](QObject* s) { a16Exit(s); });
  a17->OnExit([this](QObject* s) { a17Exit(s); });
  a18->OnExit([this](QObject* s) { a18Exit(s); });
  a19->OnExit([this](QObject* s) { a19Exit(s); });
  a20->OnExit([this](QObject* s) { a20Exit(s); });
  b1->OnExit([this](QObject* s) { b1Exit(s); });
  b2->OnExit([this](QObject* s) { b2Exit(s); });
  b3->OnExit([this](QObject* s) { b3Exit(s); });
  b4->OnExit([this](QObject* s) { b4Exit(s); });
  b5->OnExit([this](QObject* s) { b5Exit(s); });
  b6->OnExit([this](QObject* s) { b6Exit(s); });
  b7->OnExit([this](QObject* s) { b7Exit(s); });
  b8->OnExit([this](QObject* s) { b8Exit(s); });
  b9->OnExit([this](QObject* s) { b9Exit(s); });
  b10->OnExit([this](QObject* s) { b10Exit(s); });
  b11->OnExit([this](QObject* s) { b11Exit(s); });
  b12->OnExit([this](QObject* s) { b12Exit(s); });
  b13->OnExit([this](QObject* s) { b13Exit(s); });
  b14->OnExit([this](QObject* s) { b14Exit(s); });
  b15->OnExit([this](QObject* s) { b15Exit(s); });
  b16->OnExit([this](QObject* s) { b16Exit(s); });
  b17->OnExit([this](QObject* s) { b17Exit(s); });
  b18->OnExit([this](QObject* s) { b18Exit(s); });
  b19->OnExit([this](QObject* s) { b19Exit(s); });
  b20->OnExit([this](QObject* s) { b20Exit(s); });
  OnClick(losuj, [this](QObject* s) { losujClick(s); });
  OnClick(par1, [this](QObject* s) { par1Click(s); });
  OnClick(par2, [this](QObject* s) { par2Click(s); });
  OnClick(par3, [this](QObject* s) { par3Click(s); });
  OnClick(par4, [this](QObject* s) { par4Click(s); });
  OnClick(Button1, [this](QObject* s) { Button1Click(s); });
  OnClick(Button2, [this](QObject* s) { Button2Click(s); });
  OnClick(koniec1, [this](QObject* s) { koniec1Click(s); });
}

namespace {

template <typename Child>
Child* NamedChild(const QObject& parent, const std::string& name) {
  Child* child = parent.findChild<Child*>(QString::fromStdString(name));
  if (child == nullptr) throw std::logic_error("the window has no control named " + name);
  return child;
}

}  // namespace

void TForm1::WriteFields(const FieldWrites& writes) {
  for (const FieldText& write : writes) SetText(*NamedChild<QLineEdit>(*this, write.field), write.text);
}

void TForm1::CheckMenuItems(const std::vector<MenuCheck>& checks) {
  for (const MenuCheck& check : checks) NamedChild<QAction>(*this, check.item)->setChecked(check.checked);
}

}  // namespace sched
