/*
 * Edits one element of the open model, either a card or a picture, on three tab groups: two card
 * pages, five style pages and one picture page, of which only the card groups or only the picture
 * group are shown. Every value is read from and written to the element through the editor, and
 * after a write `changed` asks the editor to recompute or check, calling the redraw callback when
 * it reports a change. Numeric edits are registered in `numerics_` with the measure that bounds
 * them and the fields they write; typing stores accepted values, while focus in and out, caught by
 * the event filter, show the range, colour the field red and keep the focus on a bad value.
 * `filling_` is set while `showElement` loads the widgets, so the signals that loading emits write
 * nothing back.
 */
#include "models/windows/AAFrameCartePresB.h"

#include "models/ModelEditor.h"
#include "models/PictureLibrary.h"
#include "models/PresColour.h"
#include "models/windows/AAPresImage.h"
#include "models/windows/ColourButton.h"
#include "models/windows/FrmPresAide.h"
#include "platform/Notices.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/ReaderFields.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/AAFrameCartePresB.h"
#include "texts/Common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace models::tprespers;
using models::CheckOutcome;
using models::Measure;

namespace {
// Switches are stored as "Y" or "N". Most readers count any text but "N" as on, so an empty field
// shows visible or bold; the coupon switch alone needs exactly "Y".
const QString Yes = QStringLiteral("Y");

// Text that `StringToColor` cannot read shows as black, but the stored text is left as it is.
QColor colourOf(const QString& text) {
  const auto colour = models::StringToColor(text);
  return colour ? models::toQColor(*colour) : QColor(Qt::black);
}

// Lays the widgets left to right with no margins. The trailing stretch keeps them at their natural
// width, packed to the left.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
  auto* box = new QWidget(parent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets)
    layout->addWidget(w);
  layout->addStretch();
  return box;
}
} // namespace

// The order matters: the pages are built before the layout takes them, captions are applied to
// widgets that exist, and `showElement` comes last so it fills finished widgets. Both dialogs run
// modally through `exec`, so the frame waits for them to close.
TAncestorFrame1::TAncestorFrame1(ShellServices& services, models::ModelEditor& editor, int element,
                                 std::function<void()> redraw, QWidget* parent)
    : QWidget(parent), IdBddPosition(element), services_(services), editor_(editor),
      redraw_(std::move(redraw)) {
  // Named after the element's index, so element 3 gives "FRAME3".
  setObjectName(QStringLiteral("FRAME%1").arg(element));
  openPictureLibrary = [this] {
    TFrmChxImage dialog(services_, this);
    dialog.exec();
  };
  openHelp = [this](int page) {
    TFrmAidePerson help(services_, this);
    help.PageControl1->setCurrentIndex(page);
    help.exec();
  };
  buildCardPages();
  buildStylePages();
  buildPicturePage();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(PgCtrl1);
  layout->addWidget(PgCtrlPresBas);
  layout->addWidget(PageCtrlImg);
  layout->addStretch();
  TraitementUn();
  showElement();
}

// The element at this frame's index, writable, taken from the editor on each call rather than
// kept.
Element& TAncestorFrame1::element() { return editor_.element(IdBddPosition); }

// Only the exact kind text "I" makes a picture; any other value, an empty one included, counts as
// a card.
bool TAncestorFrame1::cardElement() const {
  return editor_.model()[IdBddPosition].text(CarteOuImageCI) != QLatin1String("I");
}

// Registers the edit with the measure whose bounds check it and every field it writes. A
// `maxLength` of 0 leaves the length unlimited, as for the picture position. `textEdited` fires
// only on user edits, not on `setText`, so filling never reaches `fieldKeyUp`.
QLineEdit* TAncestorFrame1::addNumeric(QWidget* parent, Measure measure, std::vector<Field> fields,
                                       bool picture, int maxLength) {
  auto* edit = new QLineEdit(parent);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  edit->setMaximumWidth(70);
  edit->installEventFilter(this);
  platform::markNumberField(edit);
  numerics_.push_back({edit, measure, std::move(fields), picture});
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { fieldKeyUp(edit); });
  return edit;
}

// Builds two alternative card pages: card to boxes and boxes to card. `showCard` makes exactly one
// of them visible. The edits on the second page write the "B" fields but are checked against the
// same measures as the first page, for example `CarteLeftDmr` bounds for `CarteLeftDmrB`.
void TAncestorFrame1::buildCardPages() {
  PgCtrl1 = new QTabWidget(this);

  stbsht5 = new QWidget;
  sGroupBox = new QGroupBox(stbsht5);
  EdtLong = addNumeric(sGroupBox, Measure::CarteLong, {CarteLong}, false, 3);
  EdtLarg = addNumeric(sGroupBox, Measure::CarteLarg, {CarteLarg}, false, 3);
  auto* size = new QFormLayout(sGroupBox);
  size->addRow(services_.text(texts::ElementLength), EdtLong);
  size->addRow(services_.text(texts::ElementWidth), EdtLarg);
  GbxB = new QGroupBox(stbsht5);
  EdtGauche = addNumeric(GbxB, Measure::CarteLeftDmr, {CarteLeftDmr}, false, 3);
  EdtTop = addNumeric(GbxB, Measure::CarteTopDmr, {CarteTopDmr}, false, 3);
  auto* place = new QFormLayout(GbxB);
  place->addRow(services_.text(texts::ElementLeft),
                row(GbxB, {EdtGauche, new QLabel(services_.text(texts::PageToCardLeftHint))}));
  place->addRow(services_.text(texts::ElementTop),
                row(GbxB, {EdtTop, new QLabel(services_.text(texts::PageToCardTopHint))}));
  BtnCentrageA = new QPushButton(services_.text(texts::CentreCardButton), stbsht5);
  ChkCartCaseVisible = new QCheckBox(stbsht5);
  ChkCouponCartCase = new QCheckBox(stbsht5);
  Btn2 = new QPushButton(stbsht5);
  BtnInfosCarte = new QPushButton(stbsht5);
  LblInfCarteA = new QLabel(stbsht5);
  LblInfCarteB = new QLabel(stbsht5);
  auto* card = new QVBoxLayout(stbsht5);
  card->addWidget(sGroupBox);
  card->addWidget(GbxB);
  card->addWidget(row(stbsht5, {BtnCentrageA, ChkCartCaseVisible, ChkCouponCartCase, Btn2, BtnInfosCarte}));
  card->addWidget(LblInfCarteA);
  card->addWidget(LblInfCarteB);

  stbsht6 = new QWidget;
  GbxCases = new QGroupBox(stbsht6);
  EdtCaseLong = addNumeric(GbxCases, Measure::CasesCsCtLong, {CasesCsCtLongB}, false, 3);
  EdtCasesLarg = addNumeric(GbxCases, Measure::CasesCsCtLarg, {CasesCsCtLargB}, false, 3);
  auto* cells = new QFormLayout(GbxCases);
  cells->addRow(services_.text(texts::ElementLength), EdtCaseLong);
  cells->addRow(services_.text(texts::ElementWidth), EdtCasesLarg);
  GbxCasesCC = new QGroupBox(stbsht6);
  // One entry writes the same value to both fields, so the left and right gaps, or the top and
  // bottom ones, always stay equal.
  EdtCasesIntervDrtGch =
      addNumeric(GbxCasesCC, Measure::CartHrzIntervDmrFin, {CartHrzIntervDmrB, CartHrzIntervFinB}, false, 3);
  EdtCasesIntervHtBas =
      addNumeric(GbxCasesCC, Measure::CartVrtIntervDmrFin, {CartVrtIntervDmrB, CartVrtIntervFinB}, false, 3);
  auto* ends = new QFormLayout(GbxCasesCC);
  ends->addRow(services_.text(texts::LeftAndRight), EdtCasesIntervDrtGch);
  ends->addRow(services_.text(texts::TopAndBottom), EdtCasesIntervHtBas);
  GbxCasesIntEntreCases = new QGroupBox(stbsht6);
  EdtIntervEntrCasesHrzt =
      addNumeric(GbxCasesIntEntreCases, Measure::CartHrzInterv, {CartHrzIntervB}, false, 3);
  EdtIntervEntrCasesVrt =
      addNumeric(GbxCasesIntEntreCases, Measure::CartVrtInterv, {CartVrtIntervB}, false, 3);
  auto* gaps = new QFormLayout(GbxCasesIntEntreCases);
  gaps->addRow(services_.text(texts::ElementHorizontal), EdtIntervEntrCasesHrzt);
  gaps->addRow(services_.text(texts::ElementVertical), EdtIntervEntrCasesVrt);
  GbxCasesInf = new QGroupBox(stbsht6);
  EdtCasesMargeGch = addNumeric(GbxCasesInf, Measure::CarteLeftDmr, {CarteLeftDmrB}, false, 3);
  EdtCasesMargeHaut = addNumeric(GbxCasesInf, Measure::CarteTopDmr, {CarteTopDmrB}, false, 3);
  auto* margins = new QFormLayout(GbxCasesInf);
  margins->addRow(services_.text(texts::ElementToTheLeft), EdtCasesMargeGch);
  margins->addRow(services_.text(texts::ElementAtTheTop), EdtCasesMargeHaut);
  BtnCentrageB = new QPushButton(services_.text(texts::ElementCentreButton), stbsht6);
  ChkCaseCartVisible = new QCheckBox(stbsht6);
  ChkCouponCaseCart = new QCheckBox(stbsht6);
  Btn1 = new QPushButton(stbsht6);
  BtnCasesInfos = new QPushButton(services_.text(texts::ElementInfoButton), stbsht6);
  LblInfCasesA = new QLabel(stbsht6);
  LblInfCasesB = new QLabel(stbsht6);
  // Starts as a 2 by 2 grid; `stackCellGroups` can later turn it into one column.
  cellGroups_ = new QGridLayout;
  cellGroups_->addWidget(GbxCases, 0, 0);
  cellGroups_->addWidget(GbxCasesCC, 0, 1);
  cellGroups_->addWidget(GbxCasesIntEntreCases, 1, 0);
  cellGroups_->addWidget(GbxCasesInf, 1, 1);
  auto* cellsPage = new QVBoxLayout(stbsht6);
  cellsPage->addLayout(cellGroups_);
  cellsPage->addWidget(
      row(stbsht6, {BtnCentrageB, ChkCaseCartVisible, ChkCouponCaseCart, Btn1, BtnCasesInfos}));
  cellsPage->addWidget(LblInfCasesA);
  cellsPage->addWidget(LblInfCasesB);

  PgCtrl1->addTab(stbsht5, services_.text(texts::CardToBoxesTab));
  PgCtrl1->addTab(stbsht6, services_.text(texts::BoxesToCardTab));
  for (QLabel* info : {LblInfCarteA, LblInfCasesA})
    info->setStyleSheet(QStringLiteral("font-weight: bold;"));
  for (QLabel* info : {LblInfCarteB, LblInfCasesB})
    info->setStyleSheet(QStringLiteral("font-style: italic;"));

  // Both pages share the same centre and copy-style actions; only the help page differs, 1 for the
  // card page and 2 for the boxes page.
  connect(BtnCentrageA, &QPushButton::clicked, this, [this] { centre(); });
  connect(BtnCentrageB, &QPushButton::clicked, this, [this] { centre(); });
  connect(BtnInfosCarte, &QPushButton::clicked, this, [this] { openHelp(1); });
  connect(BtnCasesInfos, &QPushButton::clicked, this, [this] { openHelp(2); });
  connect(Btn1, &QPushButton::clicked, this, [this] { copyStyle(); });
  connect(Btn2, &QPushButton::clicked, this, [this] { copyStyle(); });
  connect(ChkCartCaseVisible, &QCheckBox::clicked, this,
          [this](bool on) { setSwitch(CarteOuImageVisibleYN, on); });
  connect(ChkCaseCartVisible, &QCheckBox::clicked, this,
          [this](bool on) { setSwitch(CarteOuImageVisibleYNB, on); });
  // Both coupon boxes write the same field. The coupon widgets on the text page are shown or
  // hidden before the write, so they follow the box even while filling.
  for (QCheckBox* coupon : {ChkCouponCartCase, ChkCouponCaseCart})
    connect(coupon, &QCheckBox::clicked, this, [this](bool on) {
      layTextPage(on);
      setSwitch(TxtCpnYN, on);
    });
}

// Moves the four boxes-page groups into one column, in rows 0 to 3, in the order listed.
void TAncestorFrame1::stackCellGroups() {
  int row = 0;
  for (QWidget* group : {static_cast<QWidget*>(GbxCases), static_cast<QWidget*>(GbxCasesCC),
                         static_cast<QWidget*>(GbxCasesIntEntreCases), static_cast<QWidget*>(GbxCasesInf)}) {
    cellGroups_->removeWidget(group);
    cellGroups_->addWidget(group, row++, 0);
  }
  // Every size measured up to the window was measured with the groups side by side, a hidden
  // page's too.
  for (QWidget* widget = stbsht6; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    // The walk stops at the first widget that is a window, so every layout between the page and
    // its window is measured again.
    if (widget->layout()) widget->layout()->invalidate();
    widget->updateGeometry();
  }
}

// Both helpers wire a widget straight to `setText` on one field. Colours are stored as text
// through `ColorToString`, and fonts as the family name picked.
void TAncestorFrame1::buildStylePages() {
  PgCtrlPresBas = new QTabWidget(this);
  const auto colour = [this](QWidget* parent, Field field) {
    auto* button = new ColourButton(parent);
    connect(button, &ColourButton::colourChanged, this,
            [this, field](const QColor& c) { setText(field, models::ColorToString(models::fromQColor(c))); });
    return button;
  };
  const auto fontList = [this](QWidget* parent, Field field) {
    auto* box = new QComboBox(parent);
    refuseTyping(box);
    connect(box, &QComboBox::textActivated, this,
            [this, field](const QString& font) { setText(field, font); });
    return box;
  };

  stbsht1 = new QWidget;
  ClrNumCases = colour(stbsht1, TxtCasesNmCouleur);
  EdtTailleNumCases = addNumeric(stbsht1, Measure::TxtCasesNmTaille, {TxtCasesNmTaille}, false, 3);
  CbxPoliceNumCases = fontList(stbsht1, TxtCasesNmPolice);
  ChkTxtCasesNmGrasYN = new QCheckBox(stbsht1);
  auto* numbers = new QFormLayout(stbsht1);
  numbers->addRow(row(PgCtrlPresBas, {ClrNumCases}));
  numbers->addRow(services_.text(texts::ElementSize), EdtTailleNumCases);
  numbers->addRow(services_.text(texts::ElementFontLabel),
                  row(stbsht1, {CbxPoliceNumCases, ChkTxtCasesNmGrasYN}));

  stbsht7 = new QWidget;
  ClrComtCases = colour(stbsht7, TxtComtTxCouleur);
  EdtComtCases = addNumeric(stbsht7, Measure::TxtComtTxTaille, {TxtComtTxTaille}, false, 3);
  CbxPoliceCmtCases = fontList(stbsht7, TxtComtTxPolice);
  ChkTxtComtTxGrasYN = new QCheckBox(stbsht7);
  auto* comments = new QFormLayout(stbsht7);
  comments->addRow(row(PgCtrlPresBas, {ClrComtCases}));
  comments->addRow(services_.text(texts::ElementSize), EdtComtCases);
  comments->addRow(services_.text(texts::ElementFontLabel),
                   row(stbsht7, {CbxPoliceCmtCases, ChkTxtComtTxGrasYN}));

  stbsht2 = new QWidget;
  ClrFondCasePleine = colour(stbsht2, FondClrCasesNumer);
  ClrFondCaseVides = colour(stbsht2, FondClrCasesVides);
  ClrFondCartePleine = colour(stbsht2, FondClrCarteSeule);
  auto* backgrounds = new QVBoxLayout(stbsht2);
  for (QWidget* w : {ClrFondCasePleine, ClrFondCaseVides, ClrFondCartePleine})
    backgrounds->addWidget(w, 0, Qt::AlignLeft);
  backgrounds->addStretch();

  stbshtTraits = new QWidget;
  CltTraitCartes = colour(stbshtTraits, TraitsCarteClr);
  ClrTraitCases = colour(stbshtTraits, TraitsCasesClr);
  EdtTailleTraitCarte = addNumeric(stbshtTraits, Measure::TraitsCarteTaille, {TraitsCarteTaille}, false, 3);
  EdtTailleTraitCases = addNumeric(stbshtTraits, Measure::TraitsCasesTaille, {TraitsCasesTaille}, false, 3);
  auto* lines = new QFormLayout(stbshtTraits);
  lines->addRow(row(PgCtrlPresBas, {CltTraitCartes}));
  lines->addRow(row(PgCtrlPresBas, {ClrTraitCases}));
  lines->addRow(services_.text(texts::CardBorderSize), EdtTailleTraitCarte);
  lines->addRow(services_.text(texts::BoxesBorderSize), EdtTailleTraitCases);

  stbsht4 = new QWidget;
  RbtAfficherTxt = new QRadioButton(stbsht4);
  RbtTexteDefaut = new QRadioButton(stbsht4);
  RbtPasDeTexte = new QRadioButton(stbsht4);
  RbtTexteDefaut->setChecked(true);
  EdtTxtA = new QLineEdit(stbsht4);
  EdtTxtB = new QLineEdit(stbsht4);
  EdtCouponHaut = new QLineEdit(stbsht4);
  EdtCouponBas = new QLineEdit(stbsht4);
  EdtTxtA->setToolTip(services_.text(texts::HashForCardNumberTip));
  EdtTxtB->setToolTip(services_.text(texts::CommentHashCardNumberTip));
  const std::pair<QLineEdit*, Field> texts[] = {
      {EdtTxtA, TxtSpeLgn1}, {EdtTxtB, TxtSpeLgn2}, {EdtCouponHaut, TxtCpnLgn1}, {EdtCouponBas, TxtCpnLgn2}};
  for (const auto& [edit, field] : texts) {
    edit->setMaxLength(edit == EdtTxtA || edit == EdtTxtB ? 70 : 35);
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& t) { setText(field, t.trimmed()); });
    edit->installEventFilter(this);
  }
  EdtCouponHaut->setMaximumWidth(150);
  EdtCouponBas->setMaximumWidth(150);
  // Modes "1" to "3" are stored as text in `SpeTxtComtYN`; `showCard` maps them back to the
  // buttons. Any other stored value leaves the buttons as they were, with default text checked
  // when built.
  const std::pair<QRadioButton*, const char*> modes[] = {
      {RbtAfficherTxt, "1"}, {RbtTexteDefaut, "2"}, {RbtPasDeTexte, "3"}};
  for (const auto& [button, mode] : modes)
    connect(button, &QRadioButton::clicked, this,
            [this, mode] { setText(SpeTxtComtYN, QString::fromLatin1(mode)); });
  LblCoupon = new QLabel(services_.text(texts::ElementCouponLabel), stbsht4);
  auto* textPage = new QGridLayout(stbsht4);
  textPage->addWidget(row(stbsht4, {RbtAfficherTxt, RbtTexteDefaut, RbtPasDeTexte}), 0, 0, 1, 3);
  textPage->addWidget(LblCoupon, 1, 0);
  textPage->addWidget(new QLabel(services_.text(texts::ElementCardTextLabel), stbsht4), 1, 2);
  textPage->addWidget(EdtCouponHaut, 2, 0);
  textPage->addWidget(new QLabel(QStringLiteral("1"), stbsht4), 2, 1);
  textPage->addWidget(EdtTxtA, 2, 2);
  textPage->addWidget(EdtCouponBas, 3, 0);
  textPage->addWidget(new QLabel(QStringLiteral("2"), stbsht4), 3, 1);
  textPage->addWidget(EdtTxtB, 3, 2);
  textPage->setRowStretch(4, 1);

  connect(ChkTxtCasesNmGrasYN, &QCheckBox::clicked, this,
          [this](bool on) { setSwitch(TxtCasesNmGrasYN, on); });
  connect(ChkTxtComtTxGrasYN, &QCheckBox::clicked, this, [this](bool on) { setSwitch(TxtComtTxGrasYN, on); });

  PgCtrlPresBas->addTab(stbsht1, services_.text(texts::TextNumbersTab));
  PgCtrlPresBas->addTab(stbsht7, services_.text(texts::CommentTab));
  PgCtrlPresBas->addTab(stbsht2, services_.text(texts::BackgroundTab));
  PgCtrlPresBas->addTab(stbshtTraits, services_.text(texts::BordersTab));
  PgCtrlPresBas->addTab(stbsht4, services_.text(texts::TextCardTab));
}

// Picture edits are registered with `picture` set, so `showCard` skips them and `fieldEnter` shows
// no range for them. The position edits have no length limit.
void TAncestorFrame1::buildPicturePage() {
  PageCtrlImg = new QTabWidget(this);
  stbsht3 = new QWidget;
  GbxImgHt = new QGroupBox(stbsht3);
  EdtGauchImage = addNumeric(GbxImgHt, Measure::ImageLeftDmr, {ImageLeftDmr}, true, 0);
  EdtHautImage = addNumeric(GbxImgHt, Measure::ImageTopDmr, {ImageTopDmr}, true, 0);
  auto* place = new QFormLayout(GbxImgHt);
  place->addRow(services_.text(texts::ElementLeft),
                row(GbxImgHt, {EdtGauchImage, new QLabel(services_.text(texts::PageToPictureLeftHint))}));
  place->addRow(services_.text(texts::ElementTop),
                row(GbxImgHt, {EdtHautImage, new QLabel(services_.text(texts::PageToPictureTopHint))}));
  GbxSelectionImg = new QGroupBox(stbsht3);
  CbxChoixImage = new QComboBox(GbxSelectionImg);
  CbxChoixImage->setMinimumWidth(220);
  refuseTyping(CbxChoixImage);
  BtnAjoutImage = new QPushButton(services_.text(texts::AddPictureButton), GbxSelectionImg);
  EdtImageLong = addNumeric(GbxSelectionImg, Measure::ImageLong, {ImageLong}, true, 3);
  EdtImageLargeur = addNumeric(GbxSelectionImg, Measure::ImageLarg, {ImageLarg}, true, 3);
  ChkImageVisible = new QCheckBox(GbxSelectionImg);
  ChkImageVisible->setChecked(true);
  auto* choice = new QFormLayout(GbxSelectionImg);
  choice->addRow(services_.text(texts::PictureSelection),
                 row(GbxSelectionImg, {CbxChoixImage, BtnAjoutImage}));
  choice->addRow(services_.text(texts::PictureLengthMm), EdtImageLong);
  choice->addRow(services_.text(texts::PictureWidthMm), EdtImageLargeur);
  choice->addRow(ChkImageVisible);
  auto* page = new QVBoxLayout(stbsht3);
  page->addWidget(GbxImgHt);
  page->addWidget(GbxSelectionImg);
  page->addStretch();
  PageCtrlImg->addTab(stbsht3, services_.text(texts::PictureTab));

  // Writes the name directly and then calls `changed`, which does nothing while filling.
  connect(CbxChoixImage, &QComboBox::textActivated, this, [this](const QString& name) {
    element().setText(NomFichierImage, name);
    changed();
  });
  connect(ChkImageVisible, &QCheckBox::clicked, this,
          [this](bool on) { setSwitch(CarteOuImageVisibleYNI, on); });
  // The list is rebuilt after the dialog closes, so pictures added there can be chosen at once.
  connect(BtnAjoutImage, &QPushButton::clicked, this, [this] {
    openPictureLibrary();
    CreationListeImgCbx();
  });
}

// Each widget is paired with the text key of its caption, and all are applied in one call.
void TAncestorFrame1::TraitementUn() {
  const Caption captions[] = {
      {GbxImgHt, texts::PicturePositionGroup},
      {GbxSelectionImg, texts::PictureGroup},
      {ChkImageVisible, texts::PictureVisible},
      {sGroupBox, texts::CardSizeGroup},
      {GbxB, texts::CardPositionCardPage},
      {ChkCartCaseVisible, texts::CardVisibleCardPage},
      {ChkCouponCartCase, texts::CouponCheckCardPage},
      {Btn2, texts::CopyStyleCardPage},
      {BtnInfosCarte, texts::CardMoreInfoButton},
      {GbxCases, texts::BoxSizesGroup},
      {GbxCasesCC, texts::CardSpacingGroup},
      {GbxCasesIntEntreCases, texts::BoxIntervalsGroup},
      {GbxCasesInf, texts::CardPositionBoxesPage},
      {ChkCaseCartVisible, texts::CardVisibleBoxesPage},
      {ChkCouponCaseCart, texts::CouponCheckBoxesPage},
      {Btn1, texts::CopyStyleBoxesPage},
      {ClrNumCases, texts::NumberColour},
      {ChkTxtCasesNmGrasYN, texts::NumbersBold},
      {ClrComtCases, texts::CommentsColour},
      {ChkTxtComtTxGrasYN, texts::CommentsBold},
      {ClrFondCasePleine, texts::NumberedBoxesColour},
      {ClrFondCaseVides, texts::EmptyBoxesColour},
      {ClrFondCartePleine, texts::CardColour},
      {CltTraitCartes, texts::CardLinesColour},
      {ClrTraitCases, texts::BoxLinesColour},
      {RbtAfficherTxt, texts::ShowTextBelowOption},
      {RbtTexteDefaut, texts::DefaultTextOption},
      {RbtPasDeTexte, texts::NoTextOption},
  };
  applyCaptions(services_, captions);
}

// `setText`, `changed` and `fieldKeyUp` all return early while `filling_` is set, so a setter here
// that emits a signal leaves the model untouched.
void TAncestorFrame1::showElement() {
  filling_ = true;
  const bool card = cardElement();
  PgCtrl1->setVisible(card);
  PgCtrlPresBas->setVisible(card);
  PageCtrlImg->setVisible(!card);
  if (card)
    showCard();
  else
    showPicture();
  filling_ = false;
}

// `cellsFirst` picks the page: when true, only tab 1 (boxes to card) is visible and current;
// otherwise only tab 0.
void TAncestorFrame1::showCard() {
  const Element& e = element();
  const bool cellsFirst = models::cellsFirst(e);
  PgCtrl1->setTabVisible(0, !cellsFirst);
  PgCtrl1->setTabVisible(1, cellsFirst);
  PgCtrl1->setCurrentIndex(cellsFirst ? 1 : 0);
  const bool coupon = e.text(TxtCpnYN) == Yes;
  ChkCartCaseVisible->setChecked(e.text(CarteOuImageVisibleYN) != QLatin1String("N"));
  ChkCaseCartVisible->setChecked(e.text(CarteOuImageVisibleYNB) != QLatin1String("N"));
  ChkCouponCartCase->setChecked(coupon);
  ChkCouponCaseCart->setChecked(coupon);
  layTextPage(coupon);
  ChkTxtComtTxGrasYN->setChecked(e.text(TxtComtTxGrasYN) != QLatin1String("N"));
  ChkTxtCasesNmGrasYN->setChecked(e.text(TxtCasesNmGrasYN) != QLatin1String("N"));
  // Card edits show the value of their first field only, so for a pair such as left and right
  // gaps, the second field is never shown. Picture edits are filled by `showPicture`.
  for (const NumericField& f : numerics_)
    if (!f.picture) f.edit->setText(QString::number(e.number(f.fields.front())));
  const QString& mode = e.text(SpeTxtComtYN);
  if (mode == QLatin1String("1")) RbtAfficherTxt->setChecked(true);
  if (mode == QLatin1String("2")) RbtTexteDefaut->setChecked(true);
  if (mode == QLatin1String("3")) RbtPasDeTexte->setChecked(true);
  EdtTxtA->setText(e.text(TxtSpeLgn1));
  EdtTxtB->setText(e.text(TxtSpeLgn2));
  EdtCouponHaut->setText(e.text(TxtCpnLgn1));
  EdtCouponBas->setText(e.text(TxtCpnLgn2));
  const std::pair<ColourButton*, Field> colours[] = {
      {ClrNumCases, TxtCasesNmCouleur},        {ClrComtCases, TxtComtTxCouleur},
      {ClrFondCasePleine, FondClrCasesNumer},  {ClrFondCaseVides, FondClrCasesVides},
      {ClrFondCartePleine, FondClrCarteSeule}, {CltTraitCartes, TraitsCarteClr},
      {ClrTraitCases, TraitsCasesClr}};
  for (const auto& [button, field] : colours)
    button->setColour(colourOf(e.text(field)));
  fillFonts();
}

// Both lists are refilled with every installed family on each show. `chooseFont` gives the index
// to select for the stored name.
void TAncestorFrame1::fillFonts() {
  const QStringList fonts = QFontDatabase::families();
  const std::pair<QComboBox*, Field> lists[] = {{CbxPoliceNumCases, TxtCasesNmPolice},
                                                {CbxPoliceCmtCases, TxtComtTxPolice}};
  for (const auto& [box, field] : lists) {
    box->clear();
    box->addItems(fonts);
    box->setCurrentIndex(models::chooseFont(fonts, element().text(field)));
  }
}

// Fills only the picture widgets; the card pages are hidden for this element.
void TAncestorFrame1::showPicture() {
  const Element& e = element();
  CreationListeImgCbx();
  EdtGauchImage->setText(QString::number(e.number(ImageLeftDmr)));
  EdtHautImage->setText(QString::number(e.number(ImageTopDmr)));
  EdtImageLong->setText(QString::number(e.number(ImageLong)));
  EdtImageLargeur->setText(QString::number(e.number(ImageLarg)));
  ChkImageVisible->setChecked(e.text(CarteOuImageVisibleYNI) != QLatin1String("N"));
}

// Rebuilt from the library on each call, so names added or removed elsewhere show the next time.
void TAncestorFrame1::CreationListeImgCbx() {
  const models::PresModelStore store(services_, services_);
  CbxChoixImage->clear();
  CbxChoixImage->addItems(models::PictureLibrary(store).names(services_.text(texts::RestartApplication)));
  // A picture no longer in the library still shows its name.
  const QString& chosen = element().text(NomFichierImage);
  CbxChoixImage->setPlaceholderText(chosen);
  // The match ignores case. With no match the index is -1, which clears the selection so the
  // placeholder shows the stored name.
  CbxChoixImage->setCurrentIndex(CbxChoixImage->findText(chosen, Qt::MatchFixedString));
}

void TAncestorFrame1::layTextPage(bool coupon) {
  LblCoupon->setVisible(coupon);
  EdtCouponHaut->setVisible(coupon);
  EdtCouponBas->setVisible(coupon);
}

// Cards are recomputed and pictures are checked. Either call reports whether the preview needs
// drawing again, and a frame built with an empty callback never redraws.
void TAncestorFrame1::changed() {
  if (filling_) return;
  const bool redraw = cardElement() ? editor_.recompute(IdBddPosition) : editor_.checkPicture(IdBddPosition);
  if (redraw && redraw_) redraw_();
}

void TAncestorFrame1::setText(Field field, const QString& value) {
  if (filling_) return;
  element().setText(field, value);
  changed();
}

// Writes "Y" or "N" through `setText`, so the filling guard and the recompute apply.
void TAncestorFrame1::setSwitch(Field field, bool on) { setText(field, on ? Yes : QStringLiteral("N")); }

// A linear search; text edits such as the card text lines are not registered and return null, so
// only Enter handling applies to them.
const TAncestorFrame1::NumericField* TAncestorFrame1::numeric(const QLineEdit* edit) const {
  for (const NumericField& f : numerics_)
    if (f.edit == edit) return &f;
  return nullptr;
}

// Writes to the labels of both card pages, so whichever page is visible shows the hint.
void TAncestorFrame1::setInfo(const QString& title, const QString& range) {
  for (QLabel* label : {LblInfCarteA, LblInfCasesA})
    label->setText(title);
  for (QLabel* label : {LblInfCarteB, LblInfCasesB})
    label->setText(range);
}

void TAncestorFrame1::setRed(QLineEdit* edit, bool red) {
  edit->setStyleSheet(red ? QStringLiteral("QLineEdit { background: #ff0000; }") : QString());
}

// On entry, a card field whose text is not a number turns red and shows no hint. A zero shows no
// hint either; any other value shows the measure's title and range. Picture fields only lose the
// red.
void TAncestorFrame1::fieldEnter(QLineEdit* edit) {
  const NumericField* f = numeric(edit);
  if (!f) return;
  if (!f->picture) {
    const models::Bounds bounds = editor_.limits()[f->measure];
    const models::FieldCheck check = models::checkField(edit->text(), bounds);
    if (check.outcome == CheckOutcome::NotNumber) {
      setRed(edit, true);
      return;
    }
    if (check.outcome != CheckOutcome::Zero) {
      const models::MeasureTexts texts = models::measureTexts(f->measure, bounds, services_.english());
      setInfo(texts.title, texts.range);
    }
  }
  setRed(edit, false);
}

// Only an accepted value is stored, in every listed field: typing 12 in the left-and-right gap
// writes 12 to both `CartHrzIntervDmrB` and `CartHrzIntervFinB`. A non-number leaves the red state
// as it is; zero or out of range clears the red and stores nothing.
void TAncestorFrame1::fieldKeyUp(QLineEdit* edit) {
  const NumericField* f = numeric(edit);
  if (!f || filling_) return;
  const models::FieldCheck check = models::checkField(edit->text(), editor_.limits()[f->measure]);
  if (check.outcome == CheckOutcome::NotNumber) return;
  if (check.outcome != CheckOutcome::Accepted) {
    setRed(edit, false);
    return;
  }
  for (Field field : f->fields)
    element().setNumber(field, check.value);
  changed();
}

// On leaving a field, a non-number turns red, raises a message and takes the focus back. An
// accepted value is stored in each field without calling `changed`. Any other outcome shows the
// range as a message and takes the focus back. The hint labels are cleared in every case but the
// non-number one.
void TAncestorFrame1::fieldExit(QLineEdit* edit) {
  const NumericField* f = numeric(edit);
  if (!f) return;
  const models::Bounds bounds = editor_.limits()[f->measure];
  const models::FieldCheck check = models::checkField(edit->text(), bounds);
  // The zero-delay timer runs after the focus change now under way has finished; setting the focus
  // at once would be undone by that change.
  const auto focusBack = [edit] {
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
  };
  if (check.outcome == CheckOutcome::NotNumber) {
    setRed(edit, true);
    platform::notices().showMessage(models::notNumberMessage(services_.english()));
    focusBack();
    return;
  }
  if (check.outcome == CheckOutcome::Accepted) {
    for (Field field : f->fields)
      element().setNumber(field, check.value);
  } else {
    platform::notices().showMessage(models::measureTexts(f->measure, bounds, services_.english()).range);
    focusBack();
  }
  setInfo(QString(), QString());
}

// Returning true for Enter swallows the key; every other event goes on to the base filter.
bool TAncestorFrame1::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Enter moves on as Tab does, and never reaches the window's default button.
  if (edit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (edit && event->type() == QEvent::FocusIn) fieldEnter(edit);
  if (edit && event->type() == QEvent::FocusOut) {
    // A message box or a menu taking the focus for a moment is not leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A hidden frame skips the check, so a field left when its tab or window goes away raises no
    // message.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible())
      fieldExit(edit);
  }
  return QWidget::eventFilter(watched, event);
}

// The widgets are refilled every time, since centring can change the shown positions, but the
// preview is drawn again only when the editor reports a change.
void TAncestorFrame1::centre() {
  const bool redraw = editor_.centre(IdBddPosition);
  showElement();
  if (redraw && redraw_) redraw_();
}

// Nothing is refreshed when `RepriseCartePreced` returns false.
void TAncestorFrame1::copyStyle() {
  if (editor_.RepriseCartePreced(IdBddPosition)) {
    showElement();
    if (redraw_) redraw_();
  }
}
