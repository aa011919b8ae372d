/*
 * Runs a two-page dialog for poster files. The list page creates, edits, deletes or prints saved
 * posters; the editor page describes five text zones of a poster and shows a live preview. The
 * design lives in the controls: `SlVersEdit` reads them all into the value list `ValSl`, which is
 * what gets drawn, saved and printed, and `EditVersSl` fills them back from `ValSlO` as read from
 * a file. A change to any text, list or zone option redraws the preview through `redraw`, which
 * picks the small or the large drawing from the size option. Each showing resets the values and
 * rebuilds the list, and leaving the editor before a save asks first.
 */
#include "printing/windows/CreaAff.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/PrintPreview.h"
#include "printing/AfficheDrawing.h"
#include "printing/AfficheStore.h"
#include "printing/AfficheValues.h"
#include "printing/PrintSettings.h"
#include "printing/windows/AuthoringMessages.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/QuantityInput.h"
#include "printing/windows/StackedPages.h"
#include "printing/windows/TextInput.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/CreaAff.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace printing::affiche;

namespace {

// A colour list: the print colours by name, each with its swatch.
QComboBox* colourList() {
  auto* list = new QComboBox;
  for (const PrintColour& colour : TabCouleurs) {
    QPixmap swatch(20, 14);
    swatch.fill(colour.colour);
    QPainter(&swatch).drawRect(0, 0, 19, 13);
    list->addItem(QIcon(swatch), QString::fromUtf8(colour.name));
  }
  list->setIconSize(QSize(20, 14));
  // Index 1 is the starting colour; `EditVersSl` falls back to the same index when a stored
  // position is out of range.
  list->setCurrentIndex(1);
  return list;
}

// A font list: the installed fonts, each written in its own face.
QComboBox* fontList(const QStringList& fonts) {
  auto* list = new QComboBox;
  for (int i = 0; i < fonts.size(); ++i) {
    list->addItem(fonts[i]);
    // The font role makes each entry draw in its own family at 10 points.
    list->setItemData(i, QFont(fonts[i], 10), Qt::FontRole);
  }
  list->setMaxVisibleItems(20);
  list->setCurrentIndex(0);
  return list;
}

} // namespace

// The installed fonts are read once, here, and shared by all five font lists and by both poster
// drawings.
TFrmCraff::TFrmCraff(ShellServices& services, QWidget* parent)
    : QDialog(parent), services_(services), fonts_(installedFonts()) {
  PageControl = new QStackedWidget;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  buildListPage();
  buildEditorPage();
  // The dialog opens on the list page at a small size; `showEditor` switches to the editor page at
  // a larger one.
  showStackedPage(PageControl, sTabSheet1, QSize(760, 150));
  // By default the print window is run modally; as a member, this can be replaced to show the
  // window another way.
  showPrintWindow = [](TMainForm& form) { form.exec(); };
}

TFrmCraff::~TFrmCraff() = default;

void TFrmCraff::buildListPage() {
  sTabSheet1 = new QWidget;
  auto* grid = new QGridLayout(sTabSheet1);
  LblNom = new QLabel;
  ZEdtNomFich = textInput(100);
  ZBtnCreaAff = new QPushButton;
  LblListe = new QLabel;
  ComboBox1 = new QComboBox;
  ComboBox1->setMinimumWidth(320);
  ZbtnModif = new QPushButton;
  Zbtn = new QPushButton;
  BtnImpress = new QPushButton;
  grid->addWidget(LblNom, 0, 0, 1, 4);
  grid->addWidget(ZEdtNomFich, 1, 0, 1, 2);
  grid->addWidget(ZBtnCreaAff, 1, 2, 1, 2);
  grid->addWidget(LblListe, 2, 0, 1, 4);
  grid->addWidget(ComboBox1, 3, 0);
  grid->addWidget(ZbtnModif, 3, 1);
  grid->addWidget(Zbtn, 3, 2);
  grid->addWidget(BtnImpress, 3, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 1);
  PageControl->addWidget(sTabSheet1);
  connect(ZBtnCreaAff, &QPushButton::clicked, this, &TFrmCraff::ZBtnCreaAffClick);
  connect(ZbtnModif, &QPushButton::clicked, this, &TFrmCraff::ZbtnModifClick);
  // The print button opens the editor just as the edit button does; printing itself starts from
  // the editor page.
  connect(BtnImpress, &QPushButton::clicked, this, &TFrmCraff::ZbtnModifClick);
  connect(Zbtn, &QPushButton::clicked, this, &TFrmCraff::ZbtnClick);
}

void TFrmCraff::buildEditorPage() {
  sTabSheet2 = new QWidget;
  auto* columns = new QHBoxLayout(sTabSheet2);
  auto* zones = new QWidget;
  auto* zonesLayout = new QVBoxLayout(zones);
  auto* scroll = new QScrollArea;
  scroll->setWidget(zones);
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(420);
  columns->addWidget(scroll, 1);

  // One zone: its texts, its colour and font, its bold and size options.
  const auto zone = [&](QGroupBox*& box, std::initializer_list<QLineEdit*> texts, QComboBox* colour,
                        QComboBox* font, QRadioButton*& boldYes, QRadioButton*& boldNo, OptionGroup& bold) {
    box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (QLineEdit* text : texts)
      grid->addWidget(text, row++, 0, 1, 4);
    grid->addWidget(colour, row, 0);
    grid->addWidget(font, row, 1);
    boldYes = new QRadioButton;
    boldNo = new QRadioButton;
    grid->addWidget(boldYes, row, 2);
    grid->addWidget(boldNo, row, 3);
    // The bold choice is stored as "oui" or "non", the same values that `setValue` receives when a
    // file is loaded.
    bold.add(boldYes, QStringLiteral("oui"));
    bold.add(boldNo, QStringLiteral("non"));
    zonesLayout->addWidget(box);
    return grid;
  };
  const auto sizes = [](QGridLayout* grid, OptionGroup& group,
                        std::initializer_list<std::pair<QRadioButton**, const char*>> options) {
    // The size buttons go on a new row under the zone's last row, since the row count is read
    // before any button is added.
    const int row = grid->rowCount();
    int column = 0;
    for (const auto& [button, value] : options) {
      *button = new QRadioButton;
      grid->addWidget(*button, row, column++);
      group.add(*button, QString::fromLatin1(value));
    }
  };

  ZLH1 = textInput(25), ZLH2 = textInput(25);
  ZLHCBXCL = colourList(), ZLHCBXFT = fontList(fonts_);
  // The top zone offers four sizes and the others three; each button stores the number written
  // next to it, for example "26" for `ZLHTTG`.
  sizes(zone(GbxLH, {ZLH1, ZLH2}, ZLHCBXCL, ZLHCBXFT, ZLHTGO, ZLHTGN, GrpLHTG), GrpLHTT,
        {{&ZLHTTP, "18"}, {&ZLHTTM, "22"}, {&ZLHTTG, "26"}, {&ZLHTTGT, "30"}});
  ZLT1 = textInput(20), ZLT2 = textInput(20);
  ZLTCBXCL = colourList(), ZLTCBXFT = fontList(fonts_);
  sizes(zone(GbxLT, {ZLT1, ZLT2}, ZLTCBXCL, ZLTCBXFT, ZLTTGO, ZLTTGN, GrpLTTG), GrpLTTT,
        {{&ZLTTTP, "16"}, {&ZLTTTM, "18"}, {&ZLTTTG, "20"}});
  for (QLineEdit** line : {&ZLM1, &ZLM2, &ZLM3, &ZLM4, &ZLM5, &ZLM6, &ZLM7, &ZLM8})
    *line = textInput(75);
  ZLMCBXCL = colourList(), ZLMCBXFT = fontList(fonts_);
  sizes(zone(GbxLM, {ZLM1, ZLM2, ZLM3, ZLM4, ZLM5, ZLM6, ZLM7, ZLM8}, ZLMCBXCL, ZLMCBXFT, ZLMTGO, ZLMTGN,
             GrpLMTG),
        GrpLMTT, {{&ZLMTTP, "14"}, {&ZLMTTM, "16"}, {&ZLMTTG, "18"}});
  ZTD1 = textInput(20), ZTD2 = textInput(20);
  ZTDCBXCL = colourList(), ZTDCBXFT = fontList(fonts_);
  QGridLayout* banner = zone(GbxTD, {ZTD1, ZTD2}, ZTDCBXCL, ZTDCBXFT, ZTDTGO, ZTDTGN, GrpTDTG);
  // The banner has a shown/hidden choice where the other zones have sizes; its size is fixed at 9
  // in `SlVersEdit`.
  sizes(banner, GrpTDAFF, {{&ZTDAFFO, "oui"}, {&ZTDAFFN, "non"}});
  ZTDPOSH = new QRadioButton, ZTDPOSB = new QRadioButton;
  // The position buttons share the last row with the shown/hidden pair, in columns 2 and 3.
  banner->addWidget(ZTDPOSH, banner->rowCount() - 1, 2);
  banner->addWidget(ZTDPOSB, banner->rowCount() - 1, 3);
  GrpTDPOS.add(ZTDPOSH, QStringLiteral("ht"));
  GrpTDPOS.add(ZTDPOSB, QStringLiteral("bs"));
  ZLB1 = textInput(75), ZLB2 = textInput(75);
  ZLBCBXCL = colourList(), ZLBCBXFT = fontList(fonts_);
  // The bottom zone has no size option; `SlVersEdit` always writes 18 for it.
  zone(GbxLB, {ZLB1, ZLB2}, ZLBCBXCL, ZLBCBXFT, ZLBTGO, ZLBTGN, GrpLBTG);
  zonesLayout->addStretch(1);

  auto* side = new QVBoxLayout;
  columns->addLayout(side);
  Preview = new platform::PrintPreview(previewDoc_);
  // The preview gives way first on a small screen: the buttons below it stay in view.
  Preview->setMinimumSize(300, 280);
  side->addWidget(Preview, 1);
  GbxTaille = new QGroupBox;
  auto* sizeRow = new QHBoxLayout(GbxTaille);
  RadioButton1 = new QRadioButton, RadioButton2 = new QRadioButton;
  sizeRow->addWidget(RadioButton1);
  sizeRow->addWidget(RadioButton2);
  GrpTaille.add(RadioButton1, kSmall);
  GrpTaille.add(RadioButton2, kLarge);
  side->addWidget(GbxTaille);
  auto* quantity = new QHBoxLayout;
  LblQte = new QLabel;
  Edit1 = textInput(4);
  Edit1->setMaximumWidth(80);
  quantity->addWidget(LblQte);
  quantity->addWidget(Edit1);
  quantity->addStretch(1);
  side->addLayout(quantity);
  BtnEnvoiImpress = new QPushButton, Button4 = new QPushButton, sButton1 = new QPushButton;
  for (QPushButton* button : {BtnEnvoiImpress, Button4, sButton1})
    side->addWidget(button);
  LblAide = new QLabel;
  LblAide->setWordWrap(true);
  LblAide->setFrameShape(QFrame::StyledPanel);
  side->addWidget(LblAide);
  PageControl->addWidget(sTabSheet2);

  // Design defaults, in force until a poster is loaded.
  RadioButton1->setChecked(true);
  // These defaults are set before the redraw connections below exist, so building the page draws
  // no preview.
  ZLHTGO->setChecked(true), ZLHTTG->setChecked(true);
  ZLTTGO->setChecked(true), ZLTTTM->setChecked(true);
  ZLMTGN->setChecked(true), ZLMTTM->setChecked(true);
  ZTDAFFO->setChecked(true), ZTDPOSH->setChecked(true), ZTDTGO->setChecked(true);
  ZLBTGO->setChecked(true);

  for (QLineEdit* text :
       {ZLH1, ZLH2, ZLT1, ZLT2, ZLM1, ZLM2, ZLM3, ZLM4, ZLM5, ZLM6, ZLM7, ZLM8, ZTD1, ZTD2, ZLB1, ZLB2})
    connect(text, &QLineEdit::textChanged, this, &TFrmCraff::redraw);
  for (QComboBox* list :
       {ZLHCBXCL, ZLHCBXFT, ZLTCBXCL, ZLTCBXFT, ZLMCBXCL, ZLMCBXFT, ZTDCBXCL, ZTDCBXFT, ZLBCBXCL, ZLBCBXFT})
    connect(list, &QComboBox::currentIndexChanged, this, &TFrmCraff::redraw);
  // Option buttons redraw on `clicked`, which Qt emits for user clicks but not when a button is
  // checked from code.
  for (const OptionGroup* group :
       {&GrpLHTG, &GrpLHTT, &GrpLTTG, &GrpLTTT, &GrpLMTG, &GrpLMTT, &GrpTDTG, &GrpTDAFF, &GrpTDPOS, &GrpLBTG})
    for (QRadioButton* button : group->buttons())
      connect(button, &QRadioButton::clicked, this, &TFrmCraff::redraw);
  // Each size button calls the drawing that matches it directly; that drawing also shows or hides
  // the zone controls.
  connect(RadioButton1, &QRadioButton::clicked, this, &TFrmCraff::MajPreviewFrm);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFrmCraff::MajPreviewFrmGrd);
  connect(BtnEnvoiImpress, &QPushButton::clicked, this, &TFrmCraff::BtnEnvoiImpressClick);
  connect(Button4, &QPushButton::clicked, this, &TFrmCraff::Button4Click);
  connect(sButton1, &QPushButton::clicked, this, &TFrmCraff::sButton1Click);
  // The quantity input is created here and not stored; its callback checks and rewrites the
  // quantity for any key outside the list below, for example a digit, but not for Backspace or an
  // arrow.
  new QuantityInput(Edit1, [this](int key) {
    const int passed[] = {Qt::Key_Backspace, Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return,
                          Qt::Key_Enter,     Qt::Key_Shift,  Qt::Key_CapsLock, Qt::Key_Left,
                          Qt::Key_Right,     Qt::Key_NumLock};
    if (std::find(std::begin(passed), std::end(passed), key) == std::end(passed)) CtrlEtFormat();
  });
}

void TFrmCraff::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Every showing runs `FormShow`, so reopening the dialog starts from an empty name and fresh
  // values.
  FormShow();
}

void TFrmCraff::FormShow() {
  MajCaptionNv();
  setWindowTitle(services_.text(texts::PosterEditorTitle));
  // Only a completed save-and-exit sets this to true, so leaving the editor asks again after each
  // showing.
  PassageAff = false;
  ZEdtNomFich->clear();
  ValSl = emptyValues();
  ValSlO = emptyValues();
  // The list is rebuilt on each showing, so it reflects files created or deleted elsewhere.
  CreationListeAffiche();
}

void TFrmCraff::MajCaptionNv() {
  const Caption captions[] = {{LblNom, texts::NewPosterFileNameLabel},
                              {ZBtnCreaAff, texts::CreatePosterFile},
                              {LblListe, texts::SavedPostersLabel},
                              {ZbtnModif, texts::PosterEdit},
                              {Zbtn, texts::PosterDelete},
                              {BtnImpress, texts::PosterPrint},
                              {GbxLH, texts::PosterTopLines},
                              {GbxLT, texts::PosterTitleLine},
                              {GbxLM, texts::PosterMiddleLines},
                              {GbxTD, texts::DiagonalBanner},
                              {GbxLB, texts::PosterBottomLines},
                              {GbxTaille, texts::PosterFormatGroup},
                              {RadioButton1, texts::SmallPosters},
                              {RadioButton2, texts::LargeA4Posters},
                              {LblQte, texts::PosterQuantityToPrint},
                              {BtnEnvoiImpress, texts::PosterSendToPrint},
                              {Button4, texts::PosterSaveAndExit},
                              {sButton1, texts::PosterClearInputs},
                              {LblAide, texts::HelpPosterLayout},
                              {ZLHTGO, texts::PosterBold},
                              {ZLHTGN, texts::PosterRegular},
                              {ZLTTGO, texts::PosterBold},
                              {ZLTTGN, texts::PosterRegular},
                              {ZLMTGO, texts::PosterBold},
                              {ZLMTGN, texts::PosterRegular},
                              {ZTDTGO, texts::PosterBold},
                              {ZTDTGN, texts::PosterRegular},
                              {ZLBTGO, texts::PosterBold},
                              {ZLBTGN, texts::PosterRegular},
                              {ZLHTTP, texts::PosterSizeS},
                              {ZLHTTM, texts::PosterSizeM},
                              {ZLHTTG, texts::PosterSizeL},
                              {ZLHTTGT, texts::PosterSizeXL},
                              {ZLTTTP, texts::PosterSizeSmall},
                              {ZLTTTM, texts::PosterSizeMedium},
                              {ZLTTTG, texts::PosterSizeLarge},
                              {ZLMTTP, texts::PosterSizeSmall},
                              {ZLMTTM, texts::PosterSizeMedium},
                              {ZLMTTG, texts::PosterSizeLarge},
                              {ZTDAFFO, texts::BannerShownYes},
                              {ZTDAFFN, texts::BannerShownNo},
                              {ZTDPOSH, texts::BannerPositionTop},
                              {ZTDPOSB, texts::BannerPositionLow},
                              {ZLHCBXCL, texts::PosterColourHint, CaptionPart::Hint},
                              {ZLTCBXCL, texts::PosterColourHint, CaptionPart::Hint},
                              {ZLMCBXCL, texts::PosterColourHint, CaptionPart::Hint},
                              {ZTDCBXCL, texts::PosterColourHint, CaptionPart::Hint},
                              {ZLBCBXCL, texts::PosterColourHint, CaptionPart::Hint},
                              {ZLTCBXFT, texts::PosterFontHint, CaptionPart::Hint},
                              {ZLMCBXFT, texts::PosterFontHint, CaptionPart::Hint},
                              {ZTDCBXFT, texts::PosterFontHint, CaptionPart::Hint},
                              {ZLBCBXFT, texts::PosterFontHint, CaptionPart::Hint},
                              {ZLHCBXFT, texts::PosterFontHint, CaptionPart::Hint}};
  // Captions are applied on each showing, so they follow the current interface language.
  applyCaptions(services_, captions);
}

void TFrmCraff::CreationListeAffiche() {
  const std::optional<QStringList> names = AfficheStore(services_).list();
  if (!names) {
    // When the folder cannot be listed, the two entries from `unavailableEntries` stand in for
    // names, and the list is not cleared first.
    ComboBox1->addItems(authoring::unavailableEntries(services_));
    return;
  }
  ComboBox1->clear();
  ComboBox1->addItems(*names);
}

QString TFrmCraff::posterFileName() const {
  const QString text = ComboBox1->currentText();
  // Drops the last four characters of the shown entry before `fileName` builds the name again; for
  // example a nine-character entry keeps its first five, and an entry shorter than four characters
  // leaves an empty name.
  return AfficheStore::fileName(text.left(std::max(0, int(text.size()) - 4)));
}

void TFrmCraff::ZBtnCreaAffClick() {
  const AfficheStore store(services_);
  const QString name = AfficheStore::fileName(ZEdtNomFich->text());
  // The order of checks decides which message is shown: a name already in use is reported before
  // an empty one.
  if (store.nameInUse(name)) return authoring::nameInUse(services_);
  if (ZEdtNomFich->text().trimmed().isEmpty()) return authoring::nameMissing(services_);
  // The fitness check gets the built file name without its last four characters.
  if (authoring::refuseUnfitName(services_, name.chopped(4))) return;
  if (!platform::folderExists(store.folder())) return authoring::folderMissing(services_);
  // A new poster starts from example texts, one a line.
  const std::pair<QLineEdit*, TextId> examples[] = {
      {ZLH1, texts::PosterExampleEvening},         {ZLH2, texts::PosterExampleHeading},
      {ZLT1, texts::PosterExampleOrganiser},       {ZLT2, texts::PosterExampleDate},
      {ZLM1, texts::PosterExamplePrizesIntro},     {ZLM2, texts::PosterExampleFlatScreen},
      {ZLM3, texts::PosterExampleMicrowave},       {ZLM4, texts::PosterExampleDvdPlayer},
      {ZLM5, texts::PosterExampleMountainBike},    {ZLM6, texts::PosterExampleRaffle},
      {ZLM7, texts::PosterExamplePrizeDrawDuring}, {ZLM8, texts::PosterExampleComeMany},
      {ZTD1, texts::PosterExampleEntry},           {ZTD2, texts::PosterExampleFree},
      {ZLB1, texts::PosterExampleMoreInfo},        {ZLB2, texts::PosterExampleContact}};
  for (const auto& [input, example] : examples)
    input->setText(services_.text(example));
  // `MajPreviewFrm` reads the example texts and the current options into `ValSl`, and the new file
  // is then created from those values.
  MajPreviewFrm();
  platform::FileFailure failure;
  // On failure the dialog stays on the list page, with the example texts left in the hidden
  // editor.
  if (store.create(name, ValSl, &failure) != FileResult::Done)
    return authoring::writeFailed(services_, texts::PosterCouldNotBeCreated, failure);
  CreationListeAffiche();
  // The new entry is found by its full file name, the form in which the list shows it.
  ComboBox1->setCurrentIndex(ComboBox1->findText(name));
  ZEdtNomFich->clear();
  showEditor();
}

void TFrmCraff::ZbtnModifClick() {
  // An empty entry means nothing is chosen, for example when no poster exists yet.
  if (ComboBox1->currentText().isEmpty()) return authoring::chooseFirst(services_);
  const std::optional<QStringList> values = AfficheStore(services_).read(posterFileName());
  if (!values) return authoring::fileMissing(services_);
  // `ValSlO` keeps the values as read from the file, and `EditVersSl` fills the controls from it.
  ValSlO = *values;
  EditVersSl();
  showEditor();
}

void TFrmCraff::ZbtnClick() {
  const AfficheStore store(services_);
  const bool noName = ComboBox1->currentText().isEmpty();
  // `noName` also tells `nothingToDelete` which of its two texts to show.
  if (noName || !store.exists(posterFileName())) return authoring::nothingToDelete(services_, noName);
  if (!authoring::askDelete(services_)) return;
  // The path is the folder text followed directly by the file name.
  platform::DeleteFileToRecycleBin(store.folder() + posterFileName());
  CreationListeAffiche();
}

void TFrmCraff::showEditor() { showStackedPage(PageControl, sTabSheet2, QSize(1360, 900)); }

void TFrmCraff::SlVersEdit() {
  QStringList& v = ValSl;
  // Starts from a fresh list, so any entry not written below keeps its empty value.
  v = emptyValues();
  // Colours are stored as list positions and fonts by their shown name.
  const auto colour = [](QComboBox* list) { return QString::number(list->currentIndex()); };
  const auto font = [](QComboBox* list) { return list->currentText(); };
  v[LH1] = ZLH1->text(), v[LH2] = ZLH2->text();
  v[LHCBXCL] = colour(ZLHCBXCL), v[LHCBXFT] = font(ZLHCBXFT), v[LHTT] = GrpLHTT.value(),
  v[LHTG] = GrpLHTG.value();
  v[LT1] = ZLT1->text(), v[LT2] = ZLT2->text();
  v[LTCBXCL] = colour(ZLTCBXCL), v[LTCBXFT] = font(ZLTCBXFT), v[LTTT] = GrpLTTT.value(),
  v[LTTG] = GrpLTTG.value();
  const QLineEdit* middle[] = {ZLM1, ZLM2, ZLM3, ZLM4, ZLM5, ZLM6, ZLM7, ZLM8};
  for (int i = 0; i < 8; ++i)
    v[LM1 + i] = middle[i]->text();
  v[LMCBXCL] = colour(ZLMCBXCL), v[LMCBXFT] = font(ZLMCBXFT), v[LMTT] = GrpLMTT.value(),
  v[LMTG] = GrpLMTG.value();
  v[TDAFF] = GrpTDAFF.value(), v[TDPOS] = GrpTDPOS.value(), v[TD1] = ZTD1->text(), v[TD2] = ZTD2->text();
  v[TDCBXCL] = colour(ZTDCBXCL), v[TDCBXFT] = font(ZTDCBXFT), v[TDCTT] = QStringLiteral("9"),
  v[TDTG] = GrpTDTG.value();
  v[LB1] = ZLB1->text(), v[LB2] = ZLB2->text();
  v[LBCBXCL] = colour(ZLBCBXCL), v[LBCBXFT] = font(ZLBCBXFT), v[LBTT] = QStringLiteral("18"),
  v[LBTG] = GrpLBTG.value();
  // The size choice is kept in the `LBDIV1` entry.
  v[LBDIV1] = GrpTaille.value();
}

void TFrmCraff::EditVersSl() {
  const QStringList& v = ValSlO;
  // Filling the controls draws nothing: the size chosen last draws once.
  const std::pair<QLineEdit*, int> texts[] = {
      {ZLH1, LH1}, {ZLH2, LH2}, {ZLT1, LT1}, {ZLT2, LT2}, {ZLM1, LM1}, {ZLM2, LM2}, {ZLM3, LM3}, {ZLM4, LM4},
      {ZLM5, LM5}, {ZLM6, LM6}, {ZLM7, LM7}, {ZLM8, LM8}, {ZTD1, TD1}, {ZTD2, TD2}, {ZLB1, LB1}, {ZLB2, LB2}};
  for (const auto& [input, value] : texts) {
    // Blocking signals stops each filled text from triggering a redraw of its own.
    const QSignalBlocker quiet(input);
    input->setText(v[value]);
  }
  const std::pair<QComboBox*, int> colours[] = {{ZLHCBXCL, LHCBXCL},
                                                {ZLTCBXCL, LTCBXCL},
                                                {ZLMCBXCL, LMCBXCL},
                                                {ZTDCBXCL, TDCBXCL},
                                                {ZLBCBXCL, LBCBXCL}};
  for (const auto& [list, value] : colours) {
    const QSignalBlocker quiet(list);
    const int position = v[value].toInt();
    // Positions outside the list fall back to index 1, the starting colour; text that is not a
    // number reads as 0 and selects the first colour.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : 1);
  }
  const std::pair<QComboBox*, int> fonts[] = {{ZLHCBXFT, LHCBXFT},
                                              {ZLTCBXFT, LTCBXFT},
                                              {ZLMCBXFT, LMCBXFT},
                                              {ZTDCBXFT, TDCBXFT},
                                              {ZLBCBXFT, LBCBXFT}};
  for (const auto& [list, value] : fonts) {
    const QSignalBlocker quiet(list);
    // `fontFamily` matches the stored name against the installed fonts; if `findText` finds no
    // entry it returns -1, which leaves the list with no current font.
    list->setCurrentIndex(list->findText(fontFamily(v[value], fonts_)));
  }
  const std::pair<OptionGroup*, int> groups[] = {
      {&GrpLHTG, LHTG}, {&GrpLHTT, LHTT}, {&GrpLTTG, LTTG},   {&GrpLTTT, LTTT},   {&GrpLMTG, LMTG},
      {&GrpLMTT, LMTT}, {&GrpTDTG, TDTG}, {&GrpTDAFF, TDAFF}, {&GrpTDPOS, TDPOS}, {&GrpLBTG, LBTG}};
  // Groups are set without blocking, since their redraws are tied to clicks, not to changes of
  // state.
  for (const auto& [group, value] : groups)
    group->setValue(v[value]);
  // Last, the size: it shows or hides the zone controls and draws the preview.
  GrpTaille.setValue(v[LBDIV1]);
  // Only one drawing happens for the whole load, chosen by the size just set.
  if (RadioButton2->isChecked())
    MajPreviewFrmGrd();
  else
    MajPreviewFrm();
}

void TFrmCraff::showSizeControls(bool small) {
  // The large poster leaves out the banner, the middle lines after the second and the second
  // bottom line, as well as the size options; hidden controls keep their values, and `SlVersEdit`
  // still reads them.
  for (QWidget* control : std::initializer_list<QWidget*>{GbxTD, ZLM3, ZLM4, ZLM5, ZLM6, ZLM7, ZLM8, ZLB2})
    control->setVisible(small);
  for (const OptionGroup* group : {&GrpLHTT, &GrpLTTT, &GrpLMTT})
    for (QRadioButton* button : group->buttons())
      button->setVisible(small);
}

void TFrmCraff::MajPreviewFrm() {
  SlVersEdit();
  showSizeControls(true);
  previewDoc_.clear();
  // The small poster is drawn on a 9000 by 12000 page, at the origin, and shown at 100% zoom.
  previewDoc_.beginDoc(QSize(9000, 12000));
  drawSmallPoster(previewDoc_.canvas(), ValSl, 0, 0, fonts_);
  previewDoc_.endDoc();
  Preview->setZoom(100);
  Preview->documentChanged();
}

void TFrmCraff::MajPreviewFrmGrd() {
  SlVersEdit();
  showSizeControls(false);
  previewDoc_.clear();
  previewDoc_.beginDoc(platform::kA4);
  // The large poster is drawn on an A4 page, 500 units higher, and shown at 40% zoom.
  drawLargePoster(previewDoc_.canvas(), ValSl, 0, -500, fonts_);
  previewDoc_.endDoc();
  Preview->setZoom(40);
  Preview->documentChanged();
}

void TFrmCraff::redraw() {
  if (RadioButton2->isChecked())
    MajPreviewFrmGrd();
  else
    MajPreviewFrm();
}

// Values are read from the controls first, so the file gets exactly what the preview shows.
void TFrmCraff::Button4Click() {
  SlVersEdit();
  platform::FileFailure failure;
  switch (AfficheStore(services_).write(posterFileName(), ValSl, &failure)) {
  case FileResult::Done: break;
  // After this notice the editor still closes as after a save; only a write failure keeps it open.
  case FileResult::Missing: authoring::savedFileMissing(services_); break;
  case FileResult::Failed:
    // The editor stays open with what was typed.
    return authoring::writeFailed(services_, texts::PosterCouldNotBeSaved, failure);
  }
  PassageAff = true;
  close();
}

void TFrmCraff::BtnEnvoiImpressClick() {
  if (QuantityInput::refuses(services_, Edit1)) return;
  // Existence is checked with the entry text itself, not with `posterFileName`.
  if (!AfficheStore(services_).exists(ComboBox1->currentText()))
    return authoring::printedFileMissing(services_);
  SlVersEdit();
  TMainForm form(services_, this);
  form.showsDocument(services_.text(texts::PostersPreviewTitle));
  // The dereference relies on `refuses` having already turned away any text that `value` cannot
  // read.
  const int quantity = *QuantityInput::value(Edit1->text());
  // The same size choice that drives the preview picks the print layout.
  if (RadioButton2->isChecked())
    FormCreatePlanAffGrd(form, services_, ValSl, quantity);
  else
    FormCreatePlanAff(form, services_, ValSl, quantity);
  showPrintWindow(form);
}

void TFrmCraff::sButton1Click() {
  if (!authoring::askResetInputs(services_)) return;
  for (QLineEdit* text :
       {ZLH1, ZLH2, ZLT1, ZLT2, ZLM1, ZLM2, ZLM3, ZLM4, ZLM5, ZLM6, ZLM7, ZLM8, ZTD1, ZTD2, ZLB1, ZLB2}) {
    // Signals are blocked so that clearing sixteen lines draws the preview once, at the end.
    const QSignalBlocker quiet(text);
    text->clear();
  }
  MajPreviewFrm();
}

void TFrmCraff::CtrlEtFormat() {
  if (QuantityInput::refuses(services_, Edit1)) return;
  // Writes the quantity back in number form, for example a value read as 7 is written "7", and the
  // lime background marks it as accepted.
  Edit1->setText(QString::number(*QuantityInput::value(Edit1->text())));
  Edit1->setStyleSheet(QStringLiteral("background: lime"));
}

void TFrmCraff::reject() {
  // Closing asks only on the editor page and only before a save; answering No keeps the dialog
  // open.
  if (PageControl->currentWidget() == sTabSheet2 && !PassageAff && !authoring::askLeaveUnsaved(services_))
    return;
  QDialog::reject();
}
