/*
 * Implements the raffle dialog. The constructor builds three pages into one stack and shows the
 * series page, and the buttons then move between pages through showPage. Every store call is keyed
 * by the raffle named in ComboBox1, read through raffle(). The template page's fields are filled
 * from the store by ModifVerTxt and setFields, redrawn into previewDoc_ by LctApercuTbl on each
 * edit, and written back by MajBdd. On the printing page, chosen or newly taken ticket numbers are
 * first recorded in the store and then laid out in a TMainForm handed to showPrintWindow.
 */
#include "printing/windows/Tbl.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/PrintPreview.h"
#include "printing/TombolaLayout.h"
#include "printing/windows/AuthoringMessages.h"
#include "printing/windows/CardSelectionInputs.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/QuantityInput.h"
#include "printing/windows/StackedPages.h"
#include "printing/windows/TextInput.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/AuthoringMessages.h"
#include "texts/Common.h"
#include "texts/Tbl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace printing::tombola;

// All three pages must exist before showStackedPage runs, since it sizes the stack to sTabSheet2.
TFrmTbl::TFrmTbl(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  PageControl = new QStackedWidget;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  buildSeriesPage();
  buildTemplatePage();
  buildPrintingPage();
  // The series page opens small, at 760 by 150; the template and printing pages use the larger
  // 1180 by 760 of showPage.
  showStackedPage(PageControl, sTabSheet2, QSize(760, 150));
  // By default the laid-out print window runs modally with exec; tests replace this function to
  // inspect the form instead.
  showPrintWindow = [](TMainForm& form) { form.exec(); };
}

TFrmTbl::~TFrmTbl() = default;

void TFrmTbl::buildSeriesPage() {
  sTabSheet2 = new QWidget;
  auto* grid = new QGridLayout(sTabSheet2);
  LblNom = new QLabel;
  Edit13 = textInput(30);
  Button2 = new QPushButton;
  LblListe = new QLabel;
  ComboBox1 = new QComboBox;
  ComboBox1->setMinimumWidth(320);
  sButton2 = new QPushButton, sButton3 = new QPushButton, sButton4 = new QPushButton;
  grid->addWidget(LblNom, 0, 0, 1, 4);
  grid->addWidget(Edit13, 1, 0, 1, 2);
  grid->addWidget(Button2, 1, 2, 1, 2);
  grid->addWidget(LblListe, 2, 0, 1, 4);
  grid->addWidget(ComboBox1, 3, 0);
  grid->addWidget(sButton2, 3, 1);
  grid->addWidget(sButton3, 3, 2);
  grid->addWidget(sButton4, 3, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 1);
  PageControl->addWidget(sTabSheet2);
  connect(ComboBox1, &QComboBox::activated, this, &TFrmTbl::ComboBox1Change);
  connect(Button2, &QPushButton::clicked, this, &TFrmTbl::Button2Click);
  connect(sButton2, &QPushButton::clicked, this, &TFrmTbl::sButton2Click);
  connect(sButton3, &QPushButton::clicked, this, &TFrmTbl::sButton3Click);
  connect(sButton4, &QPushButton::clicked, this, &TFrmTbl::sButton4Click);
}

void TFrmTbl::buildTemplatePage() {
  sTabSheet3 = new QWidget;
  auto* page = new QVBoxLayout(sTabSheet3);
  GbxModele = new QGroupBox;
  auto* grid = new QGridLayout(GbxModele);
  // Each call appends one labelled row below the rows the grid already counts. A single input
  // spans the three input columns, while several inputs take one column each: the stub row puts
  // Edit10, Edit11 and Edit12 in columns 1, 2 and 3.
  const auto row = [grid](QLabel*& label, std::initializer_list<QLineEdit*> inputs) {
    label = new QLabel;
    const int r = grid->rowCount();
    grid->addWidget(label, r, 0);
    int column = 1;
    for (QLineEdit* input : inputs)
      grid->addWidget(input, r, column++, 1, inputs.size() == 1 ? 3 : 1);
  };
  Edit2 = textInput(85), Edit3 = textInput(60);
  Edit4 = textInput(100), Edit5 = textInput(100), Edit6 = textInput(100), Edit7 = textInput(100);
  Edit77 = textInput(100), Edit8 = textInput(90), Edit9 = textInput(90);
  Edit10 = textInput(25), Edit11 = textInput(25), Edit12 = textInput(25), Edit15 = textInput(25);
  // The stub's fourth line is kept with the template but never edited: hidden, yet owned by
  // the page so that it goes with the window.
  Edit15->setParent(GbxModele);
  Edit15->hide();
  row(LblOrg, {Edit2});
  row(LblTitre, {Edit3});
  row(LblL1, {Edit4});
  row(LblL2, {Edit5});
  row(LblL3, {Edit6});
  row(LblL4, {Edit7});
  row(LblL5, {Edit77});
  row(LblPl1, {Edit8});
  row(LblPl2, {Edit9});
  row(LblSouche, {Edit10, Edit11, Edit12});
  page->addWidget(GbxModele);
  // The preview shows previewDoc_, which LctApercuTbl clears and redraws.
  Preview = new platform::PrintPreview(previewDoc_);
  Preview->setMinimumHeight(330);
  page->addWidget(Preview, 1);
  auto* buttons = new QHBoxLayout;
  sButton7 = new QPushButton, sButton1 = new QPushButton, sButton6 = new QPushButton;
  buttons->addWidget(sButton7);
  buttons->addStretch(1);
  buttons->addWidget(sButton1);
  buttons->addWidget(sButton6);
  page->addLayout(buttons);
  PageControl->addWidget(sTabSheet3);
  // Each visible template field redraws the preview as it changes; Edit15 is left out because it
  // is hidden and never edited.
  for (QLineEdit* input :
       {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit77, Edit8, Edit9, Edit10, Edit11, Edit12})
    connect(input, &QLineEdit::textChanged, this, &TFrmTbl::LctApercuTbl);
  connect(sButton7, &QPushButton::clicked, this, &TFrmTbl::sButton7Click);
  connect(sButton1, &QPushButton::clicked, this, &TFrmTbl::sButton1Click);
  connect(sButton6, &QPushButton::clicked, this, &TFrmTbl::sButton6Click);
}

void TFrmTbl::buildPrintingPage() {
  sTabSheet4 = new QWidget;
  auto* page = new QHBoxLayout(sTabSheet4);
  GbxImpression = new QGroupBox;
  auto* left = new QVBoxLayout(GbxImpression);
  auto* inputs = new QGridLayout;
  LblDu = new QLabel, LblAu = new QLabel, LblSerie = new QLabel;
  Edit111 = textInput(5), Edit222 = textInput(5), Edit1111 = textInput(120);
  inputs->addWidget(LblDu, 0, 0);
  inputs->addWidget(Edit111, 0, 1);
  inputs->addWidget(LblAu, 0, 2);
  inputs->addWidget(Edit222, 0, 3);
  inputs->addWidget(LblSerie, 1, 0);
  inputs->addWidget(Edit1111, 1, 1, 1, 3);
  left->addLayout(inputs);
  gbl = new QGroupBox;
  auto* listLayout = new QVBoxLayout(gbl);
  sListBox1 = new QListWidget;
  sListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  sListBox1->setUniformItemSizes(true);
  listLayout->addWidget(sListBox1);
  left->addWidget(gbl, 1);
  sButton5 = new QPushButton;
  left->addWidget(sButton5);
  page->addWidget(GbxImpression, 1);

  auto* right = new QVBoxLayout;
  GbxDeja = new QGroupBox;
  auto* deja = new QHBoxLayout(GbxDeja);
  RadioButton1 = new QRadioButton, RadioButton2 = new QRadioButton;
  deja->addWidget(RadioButton1);
  deja->addWidget(RadioButton2);
  RadioButton1->setChecked(true);
  right->addWidget(GbxDeja);
  GbxNouveaux = new QGroupBox;
  auto* nouveaux = new QHBoxLayout(GbxNouveaux);
  LblQte = new QLabel;
  Edit14 = new QLineEdit;
  Edit14->setMaximumWidth(80);
  Button3 = new QPushButton;
  nouveaux->addWidget(LblQte);
  nouveaux->addWidget(Edit14);
  nouveaux->addWidget(Button3);
  right->addWidget(GbxNouveaux);
  right->addStretch(1);
  page->addLayout(right, 1);
  PageControl->addWidget(sTabSheet4);

  // The range inputs and the ticket list are handed to CardSelectionInputs, which calls
  // updateCount back so the count in the list's title stays current.
  selection_ = new CardSelectionInputs(Edit111, Edit222, Edit1111, sListBox1, [this] { updateCount(); });
  connect(sListBox1, &QListWidget::itemSelectionChanged, this, &TFrmTbl::updateCount);
  // Answering yes to hiding printed tickets lists the free ones, and answering no lists the
  // printed ones.
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { ChargtLBT(kFree); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { ChargtLBT(kPrinted); });
  connect(sButton5, &QPushButton::clicked, this, &TFrmTbl::sButton5Click);
  connect(Button3, &QPushButton::clicked, this, &TFrmTbl::Button3Click);
  new QuantityInput(Edit14);
  connect(Edit14, &QLineEdit::editingFinished, this, &TFrmTbl::VerifQte);
}

// The chosen raffle is the combo's current text, which is empty when the combo holds no entries.
QString TFrmTbl::raffle() const { return ComboBox1->currentText(); }

void TFrmTbl::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Runs on every show: captions are reapplied, Passage is reset so leaving the template page asks
// again, the raffle list is reloaded and the first raffle is selected.
void TFrmTbl::FormShow() {
  MajCaptionNv();
  setWindowTitle(QStringLiteral("Tombola"));
  Passage = false;
  Edit13->clear();
  CreationListeTombola();
  ComboBox1->setCurrentIndex(0);
}

void TFrmTbl::MajCaptionNv() {
  const Caption captions[] = {{LblNom, texts::NewRaffleNameLabel},
                              {Button2, texts::CreateTicketSet},
                              {LblListe, texts::SavedRafflesLabel},
                              {sButton2, texts::RaffleEdit},
                              {sButton3, texts::RaffleDelete},
                              {sButton4, texts::RafflePrintTickets},
                              {GbxModele, texts::RaffleTicketTemplateHeading},
                              {LblOrg, texts::RaffleOrganiserLabel},
                              {LblTitre, texts::RaffleTitleLabel},
                              {LblL1, texts::RaffleLine1Label},
                              {LblL2, texts::RaffleLine2Label},
                              {LblL3, texts::RaffleLine3Label},
                              {LblL4, texts::RaffleLine4Label},
                              {LblL5, texts::RaffleLine5Label},
                              {LblPl1, texts::RaffleSmallLine1Label},
                              {LblPl2, texts::RaffleSmallLine2Label},
                              {LblSouche, texts::RaffleStubLabel},
                              {sButton7, texts::RaffleClearAll},
                              {sButton1, texts::RaffleSaveAndExit},
                              {sButton6, texts::RaffleSaveAndPrint},
                              {GbxImpression, texts::PrintingRaffleTicketsHeading},
                              {LblDu, texts::RaffleFromNumber},
                              {LblAu, texts::RaffleToNumber},
                              {LblSerie, texts::RaffleRangeList},
                              {GbxDeja, texts::HideAlreadyPrintedTickets},
                              {RadioButton1, texts::RaffleYes},
                              {RadioButton2, texts::RaffleNo},
                              {GbxDeja, texts::ReprintTicketsClickNoHint, CaptionPart::Hint},
                              {RadioButton2, texts::ReprintTicketsClickNoHint, CaptionPart::Hint},
                              {GbxNouveaux, texts::NewTicketsHeading},
                              {LblQte, texts::RaffleQuantity},
                              {Button3, texts::RaffleCreatePrint},
                              {sButton5, texts::StartPrintingHint}};
  applyCaptions(services_, captions);
}

// When the store cannot list raffles, the placeholder entries are appended without clearing the
// combo; otherwise the combo is replaced by the stored names.
void TFrmTbl::CreationListeTombola() {
  const std::optional<QStringList> names = TombolaStore(services_).list();
  if (!names) {
    ComboBox1->addItems(authoring::unavailableEntries(services_));
    return;
  }
  ComboBox1->clear();
  ComboBox1->addItems(*names);
}

// Choosing a raffle whose template file is missing falls back to the first entry.
void TFrmTbl::ComboBox1Change() {
  if (!platform::fileExists(TombolaStore(services_).templatePath(raffle()))) ComboBox1->setCurrentIndex(0);
}

// The checks run in order: name already in use, empty name, unfit name, missing template folder,
// then confirmation to replace a leftover template. Only then is the series created with the
// default template, the list reloaded, the new raffle selected, its fields loaded and the template
// page opened.
void TFrmTbl::Button2Click() {
  const TombolaStore store(services_);
  const QString name = TombolaStore::fileName(Edit13->text());
  if (store.nameInUse(name)) return authoring::nameInUse(services_);
  if (Edit13->text().trimmed().isEmpty()) return authoring::nameMissing(services_);
  // The name is checked without its last four characters.
  if (authoring::refuseUnfitName(services_, name.chopped(4))) return;
  if (!store.templateFolderExists()) return authoring::folderMissing(services_);
  // A template left without its series is not replaced unasked.
  if (platform::fileExists(store.templatePath(name)) &&
      MsgDlgLng(services_.text(texts::AuthoringRemarkTitle),
                services_.text(texts::ReplaceTicketTemplateQuestion), platform::mtConfirmation,
                {platform::mbYes, platform::mbNo}) != platform::mrYes)
    return;
  platform::FileFailure failure;
  if (store.create(name, defaultTemplate(services_), &failure) != Outcome::Done)
    return authoring::writeFailed(services_, texts::RaffleNotCreated, failure);
  CreationListeTombola();
  // If the new name is not found, findText gives -1 and the combo is left with no current entry.
  ComboBox1->setCurrentIndex(ComboBox1->findText(name));
  ModifVerTxt();
  Edit13->clear();
  showPage(sTabSheet3);
}

// True, with its message, when no raffle is selected; callers stop there.
bool TFrmTbl::noRaffleChosen() {
  if (!raffle().isEmpty()) return false;
  authoring::chooseFirst(services_);
  return true;
}

bool TFrmTbl::ModifVerTxt() {
  const std::optional<TombolaTemplate> texts = TombolaStore(services_).readTemplate(raffle());
  if (!texts) {
    authoring::fileMissing(services_);
    return false;
  }
  setFields(*texts);
  return true;
}

void TFrmTbl::sButton2Click() {
  if (noRaffleChosen() || !ModifVerTxt()) return;
  showPage(sTabSheet3);
}

void TFrmTbl::sButton4Click() {
  if (noRaffleChosen() || !ModifVerTxt()) return;
  showPrinting();
}

// Deletion is refused when no raffle is chosen or when neither its series nor its template exists.
// Otherwise, after confirmation, each file that is present goes to the recycle bin, template
// first, and the list is reloaded.
void TFrmTbl::sButton3Click() {
  const TombolaStore store(services_);
  const QString series = store.seriesPath(raffle()), model = store.templatePath(raffle());
  const bool noName = raffle().isEmpty();
  if (noName || (!platform::fileExists(series) && !platform::fileExists(model)))
    return authoring::nothingToDelete(services_, noName);
  if (!authoring::askDelete(services_)) return;
  for (const QString& path : {model, series})
    if (platform::fileExists(path)) platform::DeleteFileToRecycleBin(path);
  CreationListeTombola();
}

// The hidden Edit15 still supplies the stub's fourth line, so saving keeps the value that was read
// in.
TombolaTemplate TFrmTbl::fields() const {
  TombolaTemplate t;
  t.Organisateur = Edit2->text();
  t.Titre = Edit3->text();
  t.Ligne = {Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text(), Edit77->text()};
  t.PetiteLigne = {Edit8->text(), Edit9->text()};
  t.Souche = {Edit10->text(), Edit11->text(), Edit12->text(), Edit15->text()};
  return t;
}

// Blocking signals stops each setText from redrawing the preview through textChanged; the thirteen
// fields are filled quietly and the preview is drawn once at the end.
void TFrmTbl::setFields(const TombolaTemplate& t) {
  const std::pair<QLineEdit*, QString> texts[] = {
      {Edit2, t.Organisateur},   {Edit3, t.Titre},      {Edit4, t.Ligne[0]},   {Edit5, t.Ligne[1]},
      {Edit6, t.Ligne[2]},       {Edit7, t.Ligne[3]},   {Edit77, t.Ligne[4]},  {Edit8, t.PetiteLigne[0]},
      {Edit9, t.PetiteLigne[1]}, {Edit10, t.Souche[0]}, {Edit11, t.Souche[1]}, {Edit12, t.Souche[2]},
      {Edit15, t.Souche[3]}};
  for (const auto& [input, text] : texts) {
    const QSignalBlocker quiet(input);
    input->setText(text);
  }
  LctApercuTbl();
}

// The preview is one ticket drawn with the sample number 00000 from the fields as they stand,
// saved or not, on a 21000 by 7000 page.
void TFrmTbl::LctApercuTbl() {
  previewDoc_.clear();
  previewDoc_.beginDoc(QSize(21000, 7000));
  drawTicket(previewDoc_.canvas(), fields(), QStringLiteral("00000"), -1000);
  previewDoc_.endDoc();
  Preview->documentChanged();
}

// Clearing the fields goes through setFields, so the preview redraws once, blank.
void TFrmTbl::sButton7Click() {
  if (!authoring::askResetInputs(services_)) return;
  setFields(TombolaTemplate{});
}

// Each of the three store outcomes is turned into a result, and the two failure outcomes also show
// their own message; the last return covers a value outside the switch.
bool TFrmTbl::MajBdd() {
  platform::FileFailure failure;
  switch (TombolaStore(services_).writeTemplate(raffle(), fields(), &failure)) {
  case Outcome::Done: return true;
  case Outcome::Missing: authoring::savedFileMissing(services_); return false;
  case Outcome::Failed:
    authoring::writeFailed(services_, texts::TicketTemplateNotSaved, failure);
    return false;
  }
  return false;
}

// Passage is set before close() so that reject() does not ask about unsaved changes. The window
// closes even when the save fails, after that failure's message.
void TFrmTbl::sButton1Click() {
  Passage = true;
  MajBdd();
  close();
}

// The template is saved and then read back, so the printing page works from what is stored; either
// failure stays on the template page.
void TFrmTbl::sButton6Click() {
  if (!MajBdd() || !ModifVerTxt()) return;
  showPrinting();
}

void TFrmTbl::showPage(QWidget* page) { showStackedPage(PageControl, page, QSize(1180, 760)); }

// Opening the printing page always resets it to hiding printed tickets and lists the free ones.
void TFrmTbl::showPrinting() {
  showPage(sTabSheet4);
  RadioButton1->setChecked(true);
  ChargtLBT(kFree);
}

// An unreadable ticket list counts as empty. ITG keeps the numbers shown so that the list and ITG
// match.
void TFrmTbl::ChargtLBT(const QString& state) {
  ITG = TombolaStore(services_).tickets(raffle(), state).value_or(QStringList());
  sListBox1->clear();
  sListBox1->addItems(ITG);
  updateCount();
}

// The group's title is the prefix, the number of selected rows and the suffix; with three rows
// selected the count reads 3.
void TFrmTbl::updateCount() {
  gbl->setTitle(services_.text(texts::ListCountPrefix) + QString::number(sListBox1->selectedItems().size()) +
                services_.text(texts::SelectedCountSuffix));
}

bool TFrmTbl::seriesMissing() {
  if (platform::fileExists(TombolaStore(services_).seriesPath(raffle()))) return false;
  authoring::printedFileMissing(services_);
  return true;
}

// The selection is collected in list order. The tickets are marked printed before anything is
// printed, so a failed mark prints nothing. Reloading the free list afterwards drops the printed
// tickets from it.
void TFrmTbl::sButton5Click() {
  if (seriesMissing()) return;
  QStringList chosen;
  for (int i = 0; i < sListBox1->count(); ++i)
    if (sListBox1->item(i)->isSelected()) chosen << sListBox1->item(i)->text();
  if (chosen.isEmpty()) {
    platform::notices().messageBox(services_.text(texts::NoCardSelected) + u'\n' +
                                       services_.text(texts::SelectOneOrMoreCards),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    return;
  }
  platform::FileFailure failure;
  if (TombolaStore(services_).markPrinted(raffle(), chosen, &failure) != Outcome::Done)
    return authoring::writeFailed(services_, texts::TicketsNotMarked, failure);
  ImpressionTB(chosen);
  ChargtLBT(kFree);
}

// An empty quantity is accepted here; text that QuantityInput cannot read brings up a message and
// clears the field.
void TFrmTbl::VerifQte() {
  if (Edit14->text().isEmpty() || QuantityInput::value(Edit14->text())) return;
  platform::notices().showMessage(services_.text(texts::RaffleInvalidNumber));
  Edit14->clear();
}

// Once the quantity passes QuantityInput, its style sheet is reset.
void TFrmTbl::Button3Click() {
  if (QuantityInput::refuses(services_, Edit14)) return;
  const int count = *QuantityInput::value(Edit14->text());
  Edit14->setStyleSheet({});
  if (seriesMissing()) return;
  // New tickets are taken from the store, which reports a failure, a set of numbers, or no numbers
  // when the series is full.
  const TombolaStore::NewTickets taken = TombolaStore(services_).takeNewTickets(raffle(), count);
  if (taken.outcome == Outcome::Failed)
    return authoring::writeFailed(services_, texts::TicketsNotMarked, taken.failure);
  // No numbers means the series has no free tickets left; the message shows records minus one, so
  // a series with 1000 records reports 999.
  if (taken.numbers.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::CardCreationLimitReached).arg(taken.records - 1));
    return;
  }
  platform::notices().messageBox(services_.text(texts::SavedSuccessfully), services_.text(texts::NoteTitle),
                                 platform::NoticeIcon::Information);
  ImpressionTB(taken.numbers);
  ChargtLBT(kFree);
  Edit14->clear();
}

// The series is checked again because the callers reach this point after writing. The print form
// is a child of this dialog and lays out the given numbers with the template fields as they stand
// on screen.
void TFrmTbl::ImpressionTB(const QStringList& numbers) {
  if (seriesMissing()) return;
  TMainForm form(services_, this);
  form.showsDocument(services_.text(texts::RaffleTicketsPreviewTitle));
  FormCreatePlanTbl(form, services_, numbers, fields());
  showPrintWindow(form);
}

// Only leaving the template page without having gone through save-and-exit needs the user's
// agreement; any other page closes at once.
void TFrmTbl::reject() {
  if (PageControl->currentWidget() == sTabSheet3 && !Passage && !authoring::askLeaveUnsaved(services_))
    return;
  QDialog::reject();
}
