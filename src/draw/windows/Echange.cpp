/*
 * Runs the window where the organiser picks a game, sorts its cards between an in-play list and an
 * out-of-play list, and starts the draw. The cards live in `data_`: choosing a game loads them and
 * MajLB fills both lists, and each move, by button or scanned barcode, goes through `data_` before
 * the lists are rebuilt. Each side's range and series fields sit in a CardSelectionInputs whose
 * edits queue a deferred recount of the selection caption. Texts, settings and games are read only
 * on the first show. The start buttons build a DrawStart from `data_` and the chosen options and
 * hand it to `screens_`.
 */
#include "draw/windows/Echange.h"

#include "draw/DrawScreens.h"
#include "draw/TMasque.h"
#include "draw/windows/AAEPatern.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/MainButton.h"
#include "platform/windows/ReaderFields.h"
#include "printing/windows/CardSelectionInputs.h"
#include "shell/BarcodeHelp.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/Echange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace {

// Indices into countPending_ for the in-play list and the out-of-play list.
constexpr int kInPlay = 0, kOutOfPlay = 1;

// Gathers the text of every selected row, so a move works on the card numbers themselves. An empty
// selection gives an empty list, which move() refuses.
QStringList selectedTexts(const QListWidget* list) {
  QStringList texts;
  for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
    texts << index.data().toString();
  return texts;
}

// The English interface offers five stage names in place of the design's French ones.
const QStringList& frenchStageNames() {
  // Built on the first call and shared after that. It holds the mixed-case names, then each of
  // them in French upper case, then an empty entry, the line names and a closing empty entry.
  static const QStringList names = [] {
    const QStringList mixed = {"Carte Entière", "Carte Pleine",  "Carte",    "Carton Plein", "Carton Entier",
                               "Grille Pleine", "Pleine Grille", "Rifle",    "Trois Lignes", "Trois Quines",
                               "3 Lignes",      "3 Quines",      "Quine",    "Deux Lignes",  "Double Ligne",
                               "Deux Quines",   "Double Quine",  "2 Lignes", "2 Quines",     "Une Ligne",
                               "Une Quine",     "Un Quine",      "1 Ligne",  "1 Quine",      "Ligne Suivie"};
    QStringList all = mixed;
    // The upper-case copy also turns È into E, so "Carte Entière" is listed again as "CARTE
    // ENTIERE".
    for (const QString& name : mixed)
      all << QLocale(QLocale::French).toUpper(name).replace(u'È', u'E');
    all << QString() << "< non précisé >"
        << "< indéterminé >"
        << "Ligne du bas"
        << "Ligne du haut"
        << "Ligne basse"
        << "Ligne haute"
        << "Lignes extrêmes"
        << "Lignes [bas et haut]"
        << "Double-ligne du haut"
        << "Double-ligne hautes"
        << "Deux lignes du haut"
        << "Deux lignes hautes"
        << "Double-ligne du bas"
        << "Double-ligne basses"
        << "Deux lignes du bas"
        << "Deux lignes basses"
        << "Ligne du milieu" << QString();
    return all;
  }();
  return names;
}

// A plain line edit capped at `maxLength` characters. The range bounds take 5 and the series list
// takes 5000.
QLineEdit* selectionField(int maxLength) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxLength);
  return edit;
}

} // namespace

// Only the controls are built here. Texts, settings and game data wait for initialFrm on the first
// show.
TfrmEchange::TfrmEchange(ShellServices& services, draw::DrawScreens& screens, QWidget* parent)
    : QDialog(parent), services_(services), screens_(screens), data_(services, services) {
  setObjectName("frmEchange");
  buildDesign();
}

TfrmEchange::~TfrmEchange() = default;

void TfrmEchange::buildDesign() {
  ComboBox1 = new QComboBox;
  ComboBox1->setMinimumWidth(260);
  LblInfosA = new QLabel;
  LblInfosA->setAlignment(Qt::AlignCenter);
  auto* top = new QHBoxLayout;
  top->addWidget(ComboBox1);
  top->addWidget(LblInfosA, 1);

  // One side: its list, its count and its selection fields.
  auto side = [this](QGroupBox*& group, QListWidget*& list, QGroupBox*& countBox, QLabel*& count,
                     QLabel*& rangeLabel, QLineEdit*& first, QLineEdit*& last, QLabel*& seriesLabel,
                     QLineEdit*& series) {
    // Each call fills the references it is given, so one layout serves both sides.
    group = new QGroupBox;
    list = new QListWidget;
    // MultiSelection makes a click add or remove a row without clearing the others, so several
    // cards can move together.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setUniformItemSizes(true);
    countBox = new QGroupBox;
    // Starts at zero. MajLB writes the real count once a game is loaded.
    count = new QLabel("0");
    count->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(countBox))->addWidget(count);
    rangeLabel = new QLabel;
    first = selectionField(5);
    last = selectionField(5);
    seriesLabel = new QLabel;
    series = selectionField(5000);
    auto* fields = new QGridLayout;
    fields->addWidget(rangeLabel, 0, 0);
    fields->addWidget(first, 0, 1);
    fields->addWidget(new QLabel("-"), 0, 2);
    fields->addWidget(last, 0, 3);
    fields->addWidget(seriesLabel, 1, 0);
    fields->addWidget(series, 1, 1, 1, 3);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list, 1);
    layout->addWidget(countBox);
    layout->addLayout(fields);
  };
  // The left side holds the cards in play, with Edit1 to Edit3 as its selection fields. The right
  // side holds those out of play, with Edit4 to Edit6.
  side(gbl, ListBox1, GroupBox3, Label5, Label1, Edit1, Edit2, Label4, Edit3);
  side(gblh, ListBox2, GroupBox4, Label6, Label2, Edit4, Edit5, Label3, Edit6);

  // Button2 moves the selected in-play cards out of play through move(true). Button3 moves
  // selected out-of-play cards back through move(false).
  Button2 = new QPushButton;
  Button3 = new QPushButton;
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(Button2);
  moves->addWidget(Button3);
  moves->addStretch();
  auto* lists = new QHBoxLayout;
  lists->addWidget(gbl, 1);
  lists->addLayout(moves);
  lists->addWidget(gblh, 1);

  GroupBox2 = new QGroupBox;
  // RadioButton1 stores move mode "T" and RadioButton2 stores "P". initialFrm checks RadioButton2
  // only when the stored mode is "P".
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  Button4 = new QPushButton("?");
  Button5 = new QPushButton;
  auto* modes = new QGridLayout(GroupBox2);
  modes->addWidget(RadioButton1, 0, 0);
  modes->addWidget(RadioButton2, 1, 0);
  modes->addWidget(Button4, 1, 1);
  modes->addWidget(Button5, 2, 0, 1, 2, Qt::AlignLeft);

  GroupBox6 = new QGroupBox;
  Lbl1 = new QLabel;
  ComboBox4 = new QComboBox;
  // The list is editable, so a stage name outside it can be typed. applyTexts replaces the French
  // names with five English ones for the English interface.
  ComboBox4->setEditable(true);
  ComboBox4->addItems(frenchStageNames());
  Label7 = new QLabel;
  CheckBox1 = new QCheckBox;
  auto* options = new QGridLayout(GroupBox6);
  options->addWidget(Label7, 0, 0, 1, 2);
  options->addWidget(Lbl1, 1, 0);
  options->addWidget(ComboBox4, 1, 1);
  options->addWidget(CheckBox1, 2, 0, 1, 2);

  GroupBox5 = new QGroupBox;
  ComboBox2 = new QComboBox;
  ComboBox3 = new QComboBox;
  Button6 = new QPushButton;
  auto* patterns = new QGridLayout(GroupBox5);
  patterns->addWidget(new QLabel("A"), 0, 0);
  patterns->addWidget(ComboBox2, 0, 1);
  patterns->addWidget(new QLabel("B"), 1, 0);
  patterns->addWidget(ComboBox3, 1, 1);
  patterns->addWidget(Button6, 2, 1);

  // Button7 is shown for games other than bingo and Button1 for bingo (MajPresentation). Both run
  // Button1Click.
  Button7 = platform::mainButton(48);
  Button1 = platform::mainButton(48);
  BtnBarcode = new QPushButton("|||||");
  auto* starts = new QVBoxLayout;
  starts->addStretch();
  starts->addWidget(BtnBarcode, 0, Qt::AlignRight);
  starts->addWidget(Button7);
  starts->addWidget(Button1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(GroupBox2);
  bottom->addWidget(GroupBox6, 1);
  bottom->addWidget(GroupBox5, 1);
  bottom->addLayout(starts);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);

  // Outside the visible area: the rest of a scan (check digit, Enter) lands here.
  EdtEvacBarcode = new QLineEdit("EdtEvac", this);
  // Placed well left of the window, so it can hold the keyboard without being seen.
  EdtEvacBarcode->move(-500, 0);
  EdtEvacBarcode->installEventFilter(this);
  platform::markNumberField(EdtEvacBarcode);
  // A single shot 50 ms after a scan empties the selection fields again, once the characters the
  // scanner types after the code have arrived.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { emptySelectionFields(); });

  resize(900, 640);
  connectControls();
}

// What each control does: the selection fields count as they are typed, the rest call their
// handlers or store their choice.
void TfrmEchange::connectControls() {
  // Each side's fields and list are handed to a CardSelectionInputs. Its callback only queues a
  // recount of that side's caption.
  inPlayInputs_ =
      new CardSelectionInputs(Edit1, Edit2, Edit3, ListBox1, [this] { scheduleSelectionCount(true); });
  outOfPlayInputs_ =
      new CardSelectionInputs(Edit4, Edit5, Edit6, ListBox2, [this] { scheduleSelectionCount(false); });
  // These three combos hold choices only, so typing into them is refused.
  for (QComboBox* choiceOnly : {ComboBox1, ComboBox2, ComboBox3})
    refuseTyping(choiceOnly);
  // A selection change made directly in a list recounts at once, without the deferral used for the
  // fields.
  platform::followRows(ListBox1, platform::ListFollows::Selection, [this] { showSelectionCount(true); });
  platform::followRows(ListBox2, platform::ListFollows::Selection, [this] { showSelectionCount(false); });
  // activated fires only on the user's choice, not on setCurrentIndex. For that reason initialFrm
  // calls ComboBox1Change itself.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // Both start buttons share one handler. Only one of them is visible for a given game.
  connect(Button7, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  // The pattern dialog refills both pattern lists once the patterns may have changed.
  connect(Button6, &QPushButton::clicked, this,
          [this] { TFrmPat::open(services_, this, [this] { fillPatternLists(); }); });
  // The move mode is stored as soon as it is clicked, and move() and OnBarcode read it from there.
  connect(RadioButton1, &QRadioButton::clicked, this,
          [] { shell::settings::MoveMode.write(QStringLiteral("T")); });
  connect(RadioButton2, &QRadioButton::clicked, this,
          [] { shell::settings::MoveMode.write(QStringLiteral("P")); });
  connect(CheckBox1, &QCheckBox::clicked, this,
          [](bool ticked) { shell::settings::BlockDoubleClick.write(ticked); });
  connect(Button4, &QPushButton::clicked, this, [this] {
    platform::notices().messageBox(services_.text(texts::PermanentChangesCaution) + u'\n' +
                                       services_.text(texts::OwnerDataWillBeDeleted),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  });
  connect(Button5, &QPushButton::clicked, this,
          [this] { platform::notices().showMessage(services_.text(texts::CardSelectionExamples)); });
  connect(BtnBarcode, &QPushButton::clicked, this,
          [this] { platform::notices().showMessage(AideCodeBarre(services_.english())); });
}

void TfrmEchange::applyTexts() {
  // Each pair sets a control's caption from a text id. The hint LblInfosA gets its text here, and
  // MajLB decides whether it is shown.
  const Caption captions[] = {
      {this, texts::PreparationGameOptionsTitle}, {gbl, texts::IncludedCardsGroup},
      {gblh, texts::ExcludedCardsGroup},          {GroupBox3, texts::IncludedCardsCount},
      {GroupBox4, texts::ExcludedCardsCount},     {Label1, texts::PreparationRange},
      {Label2, texts::PreparationRange},          {Label4, texts::PreparationRangeList},
      {Label3, texts::PreparationRangeList},      {Button2, texts::ExcludeSelectedCards},
      {Button3, texts::IncludeSelectedCards},     {GroupBox2, texts::PreparationModificationOptions},
      {RadioButton1, texts::ApplyToNextGameOnly}, {RadioButton2, texts::ApplyToAllNextGames},
      {Button5, texts::PreparationHelp},          {Button7, texts::StartPlaying},
      {Button1, texts::PreparationStart},         {GroupBox5, texts::WinningModelsBingoGroup},
      {Button6, texts::WinningModelsButton},      {GroupBox6, texts::OptionalFeaturesGroup},
      {Label7, texts::ShowGameTypeLabel},         {CheckBox1, texts::BlockDrawsByDoubleClick},
      {Lbl1, texts::PreparationDrawNameLabel},    {LblInfosA, texts::NoCardsCreatedHint},
  };
  applyCaptions(services_, captions);
  // The English interface swaps the French stage names for its own five.
  if (services_.english()) {
    ComboBox4->clear();
    ComboBox4->addItems({"FULL CARD", "ONE TOP LINE", "ONE BOTTOM LINE", "ONE MIDDLE LINE", "FULL TICKET"});
  }
  // Nothing is selected and the edit text is emptied, so the stage name starts blank until one is
  // chosen or typed.
  ComboBox4->setCurrentIndex(-1);
  ComboBox4->setEditText({});
}

void TfrmEchange::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Later shows keep what the first one loaded.
  if (opened_) return;
  initialFrm();
  // Once the window manager has placed the window, so that its frame is known.
  QTimer::singleShot(0, this, [this] { fitToScreen(); });
}

// Large enough for every control at its preferred size in the texts of the build, and
// inside the free area of its screen, title bar and frame included.
void TfrmEchange::fitToScreen() {
  const QRect room = shell::windows::contentAreaOnItsScreen(*this);
  // The wanted size is the larger of the preferred size and the current one, cut to the free area.
  // Example: a sizeHint of 1000x700 and a size of 900x640 give 1000x700, unless the area is
  // smaller.
  QRect wanted(geometry().topLeft(), sizeHint().expandedTo(size()).boundedTo(room.size()));
  // A window reaching past the area is shifted back inside. Example: a left edge at 600 with width
  // 1000 puts the right edge at 1599; against an area ending at 1279, the window moves so it ends
  // there and starts at 280.
  wanted.moveRight(std::min(wanted.right(), room.right()));
  wanted.moveBottom(std::min(wanted.bottom(), room.bottom()));
  setGeometry(wanted);
}

// The Enter that ends a scan lands in the spare field: it must press no button.
bool TfrmEchange::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == EdtEvacBarcode) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are swallowed (true). Other keys on the spare field go on to the field as
    // usual (false).
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmEchange::initialFrm() {
  // Set first, so even the early return below on a missing games folder counts as the first
  // opening.
  opened_ = true;
  applyTexts();
  // Barcode support follows the "Y" setting. The wedge is created once and kept for later games.
  const bool barcodes = services_.Utils_Code_Barre_YN == u"Y";
  if (barcodes && !wedge_) {
    wedge_ = std::make_unique<platform::BarcodeWedge>(this);
    wedge_->setSpareField(EdtEvacBarcode);
    // A card read twice (a double read, or again as nothing beeped) stays where the first put it.
    wedge_->setRepeatIsOneRead(true);
    wedge_->onBarcode = [this](const QString& code) { OnBarcode(code); };
    // Captures both inputs' keepSelection results at this moment and returns one callable that
    // invokes them both.
    wedge_->keepWindowState = [this] {
      return [inPlay = inPlayInputs_->keepSelection(), outOfPlay = outOfPlayInputs_->keepSelection()] {
        inPlay();
        outOfPlay();
      };
    };
    wedge_->setOtherGameNotice(services_.text(texts::NoteTitle),
                               services_.text(texts::CardBelongsToAnotherGame));
  }
  BtnBarcode->setVisible(barcodes);
  // No draw is marked as running when the window opens.
  TirageEnCoursYN = false;
  Label5->setText("0");
  Label6->setText("0");
  ComboBox2->clear();
  ComboBox3->clear();
  // The stored game is read before the folder check. It picks the combo's starting entry below.
  const int clicLB = shell::settings::CurrentGame.read();
  // With no games folder the window stays with empty lists and unloaded choices after the message.
  if (!QFileInfo(services_.gamesFolder()).isDir()) {
    platform::notices().messageBox(services_.text(texts::CardsFileMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return;
  }
  ComboBox1->clear();
  ComboBox1->addItems(data_.gameNames());
  // gamePosition turns the stored game into an index within the combo's count.
  ComboBox1->setCurrentIndex(draw::EchangeData::gamePosition(clicLB, ComboBox1->count()));
  (shell::settings::MoveMode.read() == u"P" ? RadioButton2 : RadioButton1)->setChecked(true);
  CheckBox1->setChecked(shell::settings::BlockDoubleClick.read());
  // Called directly because setCurrentIndex does not emit activated.
  ComboBox1Change();
}

void TfrmEchange::ComboBox1Change() {
  // Every selection field, the spare barcode field included, is turned on and emptied before the
  // new game loads.
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, EdtEvacBarcode}) {
    edit->setEnabled(true);
    edit->clear();
  }
  QString error;
  const bool loaded = data_.load(ComboBox1->currentText(), &error);
  // The wedge takes the loaded game's barcode id and forgets earlier reads, whether or not the
  // load succeeded.
  if (wedge_) {
    wedge_->setGameCode(data_.barcodeId());
    wedge_->clear();
  }
  // The lists show whatever `data_` holds, before any load error is shown.
  MajLB();
  if (!loaded) {
    // On a failed load the combo goes back to its first entry and the error is shown.
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    MsgDlgLng(services_.text(texts::ProgramTitle), error, platform::mtInformation, {platform::mbOK});
  }
  MajPresentation();
}

void TfrmEchange::MajLB() {
  // Only the rows of the cards that moved change: a full game holds some ten thousand cards.
  for (auto [list, cards] : {std::pair{ListBox1, &data_.inPlay()}, std::pair{ListBox2, &data_.outOfPlay()}}) {
    platform::updateRows(list, *cards);
    // Rebuilt rows start unselected, so no stale selection survives a move.
    list->clearSelection();
  }
  Label5->setText(QString::number(data_.inPlay().size()));
  Label6->setText(QString::number(data_.outOfPlay().size()));
  // The "no cards" hint shows only when both lists are empty.
  LblInfosA->setVisible(data_.inPlay().isEmpty() && data_.outOfPlay().isEmpty());
}

QString TfrmEchange::patternFile() const {
  return services_.fullPath(services_.STR_CHEM_MASQUES_SL) + "LstPtrn.dat";
}

void TfrmEchange::MajPresentation() {
  // Bingo games show the start button Button1 and the pattern choices. Other games show Button7
  // and the stage options.
  const bool bingo = data_.bingo();
  Button7->setVisible(!bingo);
  GroupBox6->setVisible(!bingo);
  Button1->setVisible(bingo);
  Button6->setVisible(bingo);
  GroupBox5->setVisible(bingo);
  if (bingo) fillPatternLists();
}

void TfrmEchange::fillPatternLists() {
  // With no masks folder, both lists are turned off and show "(Vide)". With the folder but no
  // pattern file, the lists stay on, show "(Vide)" and the message below is given.
  const bool folder = QFileInfo(services_.fullPath(services_.STR_CHEM_MASQUES)).isDir();
  const bool file = folder && QFileInfo::exists(patternFile());
  // Both lists read the same file: a missing one is said once, not once per list.
  if (folder && !file)
    platform::notices().messageBox(services_.text(texts::CannotReadGameInfoInFolder) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  // tmasque::choices can also give no list for an existing file. The lists then show "(Vide)" as
  // well.
  const auto choices = file ? draw::tmasque::choices(patternFile()) : std::nullopt;
  for (QComboBox* list : {ComboBox2, ComboBox3}) {
    list->clear();
    list->setEnabled(folder);
    if (!choices) {
      // The data -1 marks no pattern. Button1Click skips it, leaving the pattern's name and
      // squares empty.
      list->addItem("(Vide)", -1);
      continue;
    }
    for (const draw::tmasque::Choice& choice : *choices)
      list->addItem(choice.name, choice.id);
    // The first pattern is chosen by default.
    list->setCurrentIndex(0);
  }
}

void TfrmEchange::VerActSLA() { inPlayInputs_->VerActSL(); }
void TfrmEchange::VerActSLB() { outOfPlayInputs_->VerActSL(); }

void TfrmEchange::showSelectionCount(bool inPlay) {
  // Clearing the flag lets the next edit queue another recount.
  countPending_[inPlay ? kInPlay : kOutOfPlay] = false;
  QListWidget* list = inPlay ? ListBox1 : ListBox2;
  (inPlay ? gbl : gblh)
      ->setTitle(services_.text(inPlay ? texts::IncludedCardsCountPrefix : texts::ExcludedCardsCountPrefix) +
                 QString::number(list->selectionModel()->selectedIndexes().size()) +
                 services_.text(texts::SelectedCardsSuffix));
}

// Counting the selection after each of ten thousand cards would cost more than selecting
// them: the caption follows once the selection is done.
void TfrmEchange::scheduleSelectionCount(bool inPlay) {
  // Coalesces recounts. The first change queues a zero-delay call, and later changes before it
  // runs do nothing. Selecting ten thousand rows therefore costs one count.
  bool& pending = countPending_[inPlay ? kInPlay : kOutOfPlay];
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, this, [this, inPlay] { showSelectionCount(inPlay); });
}

void TfrmEchange::Button2Click() { move(true); }
void TfrmEchange::Button3Click() { move(false); }

void TfrmEchange::move(bool out) {
  // Each refusal or failure below is shown in an information box with two texts.
  const auto box = [this](TextId first, TextId second) {
    platform::notices().messageBox(services_.text(first) + u'\n' + services_.text(second),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  };
  // Without the game's file nothing moves and the lists are left as they are.
  if (!QFileInfo::exists(data_.gamePath()))
    return box(texts::CardsFileMissing, texts::RestartOrReinstallProgram);
  // Moving out takes the selection of the in-play list, and moving in takes the out-of-play one.
  const QStringList cards = selectedTexts(out ? ListBox1 : ListBox2);
  if (cards.isEmpty()) return box(texts::NoCardSelected, texts::PreparationSelectOneOrMoreCards);
  // The stored setting gives the mode. With NoMove no question is asked and `confirmed` stays
  // true.
  const draw::MoveMode mode = draw::moveModeFromSetting(shell::settings::MoveMode.read());
  bool confirmed = true;
  // A scanned card moves through OnBarcode, without this question.
  if (mode != draw::MoveMode::NoMove) {
    const bool permanent = mode == draw::MoveMode::Permanent;
    // The question depends on the direction and on whether the mode is Permanent or for the
    // session. It carries the number of cards.
    const TextId question =
        out ? (permanent ? texts::ExcludePermanentlyQuestionStart : texts::ExcludeForSessionQuestionStart)
            : (permanent ? texts::IncludePermanentlyQuestionStart : texts::IncludeForSessionQuestionStart);
    confirmed = MsgDlgLng(services_.text(texts::ProgramTitle),
                          services_.text(question) + QString::number(cards.size()) +
                              services_.text(out ? texts::ExcludeCardsQuestionSuffix
                                                 : texts::IncludeCardsQuestionSuffix),
                          platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes;
  }
  if (confirmed) {
    QString error;
    // Only a Failed status is reported. Other statuses go on to clear the fields.
    if ((out ? data_.moveOut(cards, mode, &error) : data_.moveIn(cards, mode, &error)) ==
        draw::EchangeData::MoveStatus::Failed)
      platform::notices().messageBox(error, services_.text(texts::NoteTitle),
                                     platform::NoticeIcon::Information);
    // Only the fields of the side the cards left are emptied.
    const std::array<QLineEdit*, 3> sourceFields =
        out ? std::array{Edit1, Edit2, Edit3} : std::array{Edit4, Edit5, Edit6};
    for (QLineEdit* edit : sourceFields)
      edit->clear();
  }
  // The lists are rebuilt whether or not the move was confirmed, which clears both selections. The
  // source side's caption then recounts.
  MajLB();
  showSelectionCount(out);
  if (wedge_) wedge_->clear();
}

void TfrmEchange::OnBarcode(const QString& twelveDigits) {
  // The card number is the scanned code's last five characters.
  const QString card = twelveDigits.right(5);
  // Read before the toggle, since the card has changed lists once it returns.
  const bool wasInPlay = data_.inPlay().contains(card);
  QString error;
  // The scan moves the card to the other list in the stored mode, without the question move()
  // asks.
  const auto status = data_.toggle(card, draw::moveModeFromSetting(shell::settings::MoveMode.read()), &error);
  // Only NoSelection and Failed are told. Other statuses pass silently.
  if (status == draw::EchangeData::MoveStatus::NoSelection || status == draw::EchangeData::MoveStatus::Failed)
    platform::notices().messageBox(error, services_.text(texts::NoteTitle),
                                   platform::NoticeIcon::Information);
  // Emptied now and again when Timer1 fires, since the scanner's trailing characters may still
  // arrive.
  emptySelectionFields();
  MajLB();
  // Each side's CardSelectionInputs runs VerActSL again after the lists were rebuilt.
  VerActSLA();
  VerActSLB();
  // The list the card left was rebuilt without a selection: its caption counts again.
  showSelectionCount(wasInPlay);
  // Once more when what the scan typed after its code has landed.
  Timer1->start();
}

void TfrmEchange::emptySelectionFields() {
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
    edit->clear();
}

void TfrmEchange::Button1Click() {
  // Refuses a second start while the draw started here has not returned.
  if (TirageEnCoursYN) return;
  QString error;
  const auto lines = data_.handOver(&error);
  if (!lines) {
    // An error is shown only when no card is in play. Any other handover failure returns without a
    // message.
    if (data_.inPlay().isEmpty())
      platform::notices().messageBox(error, services_.text(texts::GameNotAvailable),
                                     platform::NoticeIcon::Information);
    return;
  }
  draw::DrawStart start;
  start.cardLines = *lines;
  start.gamePath = data_.gamePath();
  start.bingo = data_.bingo();
  if (start.bingo) {
    // A list showing "(Vide)" or holding a negative id leaves `name` and `squares` empty.
    const auto pattern = [this](const QComboBox* list, QString& name, QString& squares) {
      const int id = list->currentData().toInt();
      if (list->currentText() == u"(Vide)" || id < 0) return;
      name = draw::tmasque::patternName(patternFile(), id);
      squares = draw::tmasque::patternSquares(patternFile(), id);
    };
    pattern(ComboBox2, start.patternA, start.squaresA);
    pattern(ComboBox3, start.patternB, start.squaresB);
  } else {
    start.boardBlocked = CheckBox1->isChecked();
    // The stage name comes from the typed or chosen text, which may be empty.
    start.stageName = draw::stageName(ComboBox4->currentText());
  }
  TirageEnCoursYN = true;
  // The flag clears however showDraw ends, return or exception, so the next start is accepted.
  const auto resume = qScopeGuard([this] { TirageEnCoursYN = false; });
  screens_.showDraw(start);
}
