/*
 * Lets the organiser pick an automatic game, a card quantity, two card lines, two coupon lines and
 * a presentation, then edit and optionally print those cards. Each program-initiated show runs
 * initialFrm, which fills the game list and ends in CbxNomTirageChange. That step sets LblTp,
 * which drives every bingo() test, and Capacite from the game file header, then rebuilds the model
 * list and resets the texts and style choice. BtnValiderClick hands everything to
 * printing::editCards and turns each result status into a message. On success it asks whether to
 * print and passes the edited cards to Impression. Impression lays them out in a TMainForm that is
 * shown through showPrintWindow.
 */
#include "printing/windows/CreaCar.h"

#include "games/GameFile.h"
#include "games/GameIdentity.h"
#include "models/ModelRenderer.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/MainButton.h"
#include "printing/CardEdition.h"
#include "printing/CardLayouts.h"
#include "printing/CardPrintLines.h"
#include "printing/CardStyles.h"
#include "printing/PresentationChoice.h"
#include "printing/windows/ImpMain.h"
#include "shell/BarcodeHelp.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/CreaCar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace {

// Gives the help buttons a fixed width of the text's advance plus 16, never under 28: an advance
// of 10 gives 28, an advance of 30 gives 46.
QPushButton* smallButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setFixedWidth(std::max(28, button->fontMetrics().horizontalAdvance(text) + 16));
  return button;
}

} // namespace

// By default showPrintWindow runs the print window modally with exec, so the window is finished
// with before Impression's local form is destroyed. Widgets are created first, then laid out, then
// connected; captions come last because MajCaptionNv needs every widget to exist.
TfrmCreaCar::TfrmCreaCar(ShellServices& services, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services) {
  setObjectName(QStringLiteral("frmCreaCar"));
  LblNomTirage = new QLabel;
  CbxNomTirage = new QComboBox;
  CbxCodeBarre = new QComboBox;
  InfCb = smallButton(QStringLiteral("?"));
  LblNbCart = new QLabel;
  EdtNbCart = new QLineEdit;
  // The quantity field takes at most four characters.
  EdtNbCart->setMaxLength(4);
  EdtNbCart->setFixedWidth(70);
  // Backspace, digits and the separators a number may carry; the exit check does the rest.
  EdtNbCart->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.%']*")), EdtNbCart));
  BtnValiderHautLk = new QPushButton;
  LblCmt = new QLabel;
  LblCpn = new QLabel;
  EdtTxtCmtHaut = new QLineEdit;
  EdtTxtCmtBas = new QLineEdit;
  BtnEffacerCmt = new QPushButton;
  BtnInfoDiese = smallButton(QStringLiteral("I #"));
  EdtCpnHaut = new QLineEdit;
  EdtCpnBas = new QLineEdit;
  // Each coupon line is capped at 34 characters; card line caps depend on the game type and are
  // set in CbxNomTirageChange.
  EdtCpnHaut->setMaxLength(34);
  EdtCpnBas->setMaxLength(34);
  BtnEffacerCpn = new QPushButton;
  ChkCpn = new QCheckBox;
  RbtStylPers = new QRadioButton;
  CbxStylPerso = new QComboBox;
  InfosTextes = smallButton(QStringLiteral("?"));
  BtnCrCartApercuStyle = new QPushButton;
  BtnCrCartStyleNouveau = new QPushButton;
  RbtPreDef = new QRadioButton;
  CbxStylePreDef = new QComboBox;
  BtnAide = smallButton(QStringLiteral("?"));
  BtnApercPreDef = new QPushButton;
  BtnValider = platform::mainButton(34);

  // Row 0 holds the game name across columns 1 to 3. Row 1 holds the quantity and the upper
  // validate button. Row 2 holds the bar-code corner list with its help button. Column 3 takes the
  // spare width.
  auto* game = new QGridLayout;
  game->addWidget(LblNomTirage, 0, 0);
  game->addWidget(CbxNomTirage, 0, 1, 1, 3);
  game->addWidget(LblNbCart, 1, 0);
  game->addWidget(EdtNbCart, 1, 1);
  game->addWidget(BtnValiderHautLk, 1, 2);
  auto* corner = new QHBoxLayout;
  corner->addWidget(CbxCodeBarre, 1);
  corner->addWidget(InfCb);
  game->addLayout(corner, 2, 1, 1, 3);
  game->setColumnStretch(3, 1);

  auto* texts = new QGroupBox;
  auto* textsGrid = new QGridLayout(texts);
  textsGrid->addWidget(LblCmt, 0, 0, 1, 3);
  textsGrid->addWidget(EdtTxtCmtHaut, 1, 0, 1, 2);
  textsGrid->addWidget(BtnInfoDiese, 1, 2);
  textsGrid->addWidget(EdtTxtCmtBas, 2, 0, 1, 2);
  textsGrid->addWidget(BtnEffacerCmt, 2, 2);
  textsGrid->addWidget(LblCpn, 3, 0, 1, 3);
  textsGrid->addWidget(EdtCpnHaut, 4, 0);
  textsGrid->addWidget(EdtCpnBas, 4, 1);
  textsGrid->addWidget(BtnEffacerCpn, 4, 2);
  textsGrid->setColumnStretch(0, 1);
  textsGrid->setColumnStretch(1, 1);

  auto* presentation = new QGroupBox;
  auto* presentationGrid = new QGridLayout(presentation);
  presentationGrid->addWidget(RbtStylPers, 0, 0);
  presentationGrid->addWidget(CbxStylPerso, 0, 1);
  presentationGrid->addWidget(InfosTextes, 0, 2);
  auto* modelButtons = new QHBoxLayout;
  modelButtons->addWidget(ChkCpn);
  modelButtons->addStretch();
  modelButtons->addWidget(BtnCrCartApercuStyle);
  modelButtons->addWidget(BtnCrCartStyleNouveau);
  presentationGrid->addLayout(modelButtons, 1, 1, 1, 2);
  presentationGrid->addWidget(RbtPreDef, 2, 0);
  presentationGrid->addWidget(CbxStylePreDef, 2, 1);
  presentationGrid->addWidget(BtnAide, 2, 2);
  auto* styleButtons = new QHBoxLayout;
  styleButtons->addStretch();
  styleButtons->addWidget(BtnApercPreDef);
  presentationGrid->addLayout(styleButtons, 3, 1, 1, 2);
  presentationGrid->setColumnStretch(1, 1);
  texts->setObjectName(QStringLiteral("GrpTextes"));
  presentation->setObjectName(QStringLiteral("GrpPresentation"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(game);
  layout->addWidget(texts);
  layout->addWidget(presentation);
  layout->addStretch();
  layout->addWidget(BtnValider);
  resize(640, 520);

  for (QComboBox* list : {CbxNomTirage, CbxCodeBarre, CbxStylPerso, CbxStylePreDef})
    refuseTyping(list);
  // activated fires only on a user's choice, not on setCurrentIndex, so code that changes these
  // lists calls the matching handler itself, as initialFrm and ChkCpnClick do.
  connect(CbxNomTirage, &QComboBox::activated, this, [this] { CbxNomTirageChange(); });
  connect(CbxStylPerso, &QComboBox::activated, this, [this] { CbxStylPersoChange(); });
  connect(ChkCpn, &QCheckBox::clicked, this, [this] { ChkCpnClick(); });
  connect(RbtPreDef, &QRadioButton::clicked, this, [this] { RbtPreDefClick(); });
  connect(RbtStylPers, &QRadioButton::clicked, this, [this] { RbtStylPersClick(); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  // Both validate buttons run the same handler.
  connect(BtnValiderHautLk, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  connect(BtnApercPreDef, &QPushButton::clicked, this, [this] { BtnApercPreDefClick(); });
  connect(BtnCrCartApercuStyle, &QPushButton::clicked, this, [this] { BtnCrCartApercuStyleClick(); });
  connect(BtnCrCartStyleNouveau, &QPushButton::clicked, this, [this] { BtnCrCartStyleNouveauClick(); });
  // editingFinished also fires on Return, so Return first checks the quantity and then moves focus
  // to the next control.
  connect(EdtNbCart, &QLineEdit::editingFinished, this, [this] { EdtNbCartExit(); });
  connect(EdtNbCart, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(BtnEffacerCmt, &QPushButton::clicked, this, [this] {
    EdtTxtCmtHaut->clear();
    EdtTxtCmtBas->clear();
  });
  connect(BtnEffacerCpn, &QPushButton::clicked, this, [this] {
    EdtCpnHaut->clear();
    EdtCpnBas->clear();
  });
  // The language is read once here, so the bar-code help keeps the language the dialog was built
  // with, while the other help texts are looked up at each click.
  const bool english = services_.english();
  connect(BtnInfoDiese, &QPushButton::clicked, this,
          [this] { info(services_.text(texts::HelpHashCardNumber), services_.text(texts::NoteTitle)); });
  connect(InfosTextes, &QPushButton::clicked, this,
          [this] { info(services_.text(texts::HelpTextsPriority), services_.text(texts::NoteTitle)); });
  connect(BtnAide, &QPushButton::clicked, this,
          [this] { info(services_.text(texts::HelpStylesAndFonts), services_.text(texts::NoteTitle)); });
  connect(InfCb, &QPushButton::clicked, this,
          [this, english] { info(AideCodeBarre(english), services_.text(texts::NoteTitle)); });
  MajCaptionNv();
}

// Spontaneous shows come from the window system, such as a restore after minimising, and they
// leave the entries alone. Only shows the program asks for reset the form.
void TfrmCreaCar::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  MajCaptionNv();
  initialFrm();
  EdtNbCart->setFocus();
}

// The two lists are refilled with translated captions and keep their selection. For the corner
// list, a missing selection (-1) becomes 0. For the style list, -1 stays -1.
void TfrmCreaCar::MajCaptionNv() {
  setWindowTitle(services_.text(texts::CardCreationTitle));
  const Caption captions[] = {
      {LblNomTirage, texts::EditionGameNameLabel},
      {LblNbCart, texts::CardQuantityToCreateLabel},
      {BtnValiderHautLk, texts::EditionValidate},
      {LblCmt, texts::CardTextsTwoLines},
      {LblCpn, texts::CouponTextsTopBottom},
      {BtnEffacerCmt, texts::EditionClear},
      {BtnEffacerCpn, texts::EditionClear},
      {ChkCpn, texts::EditionCoupons},
      {RbtStylPers, texts::CustomStylesOption},
      {BtnCrCartApercuStyle, texts::EditionPreview},
      {BtnCrCartStyleNouveau, texts::CustomStylesButton},
      {RbtPreDef, texts::PredefinedStylesOption},
      {BtnApercPreDef, texts::EditionPreview},
      {BtnValider, texts::CreatePrintButton},
  };
  applyCaptions(services_, captions);
  const int corner = std::max(0, CbxCodeBarre->currentIndex());
  CbxCodeBarre->clear();
  CbxCodeBarre->addItems(barCodeCornerCaptions(services_));
  CbxCodeBarre->setCurrentIndex(corner);
  const int style = CbxStylePreDef->currentIndex();
  CbxStylePreDef->clear();
  CbxStylePreDef->addItems(styleCaptions(services_));
  CbxStylePreDef->setCurrentIndex(style);
}

// Clears every text field, shows the bar-code corner only when the Utils_Code_Barre_YN setting is
// "Y", and lists the games. The CurrentGame setting gives the selected game.
void TfrmCreaCar::initialFrm() {
  for (QLineEdit* edit : {EdtNbCart, EdtTxtCmtHaut, EdtTxtCmtBas, EdtCpnHaut, EdtCpnBas})
    edit->clear();
  const bool codes = services_.Utils_Code_Barre_YN == QLatin1String("Y");
  CbxCodeBarre->setVisible(codes);
  InfCb->setVisible(codes);
  CbxCodeBarre->setCurrentIndex(0);
  CbxNomTirage->clear();
  // Without the games folder the list stays empty, so CbxNomTirageChange sees index -1 and treats
  // the game as non-bingo.
  if (!platform::folderExists(services_.gamesFolder())) {
    info(services_.text(texts::CardsFileMissing) + u'\r' + services_.text(texts::RestartOrReinstallProgram),
         services_.text(texts::NoteTitle));
  } else {
    const printing::EditionGames games =
        printing::editionGames(services_.gamesFolder(), shell::settings::CurrentGame.read());
    CbxNomTirage->addItems(games.names);
    CbxNomTirage->setCurrentIndex(games.selected);
  }
  // It is called directly because setCurrentIndex does not emit activated.
  CbxNomTirageChange();
}

// True when no game is listed, as when the games folder is missing.
bool TfrmCreaCar::CtrleCbxVide() const { return CbxNomTirage->count() == 0; }

// The folder and the listed name are joined with no separator added, so gamesFolder() is expected
// to end with one. With an empty list this gives the folder itself.
QString TfrmCreaCar::gamePath() const { return services_.gamesFolder() + CbxNomTirage->currentText(); }

// LblTp is set first because every later bingo() test reads it. The quantity is cleared since it
// belongs to the previous game's capacity. The coupon defaults depend on the type.
void TfrmCreaCar::CbxNomTirageChange() {
  EdtNbCart->clear();
  LblTp =
      CbxNomTirage->currentIndex() < 0 ? QString() : RechercheTypeTir(services_, CbxNomTirage->currentText());
  if (bingo()) {
    EdtCpnHaut->setText(services_.text(texts::BingoCouponTopDefault));
    EdtCpnBas->setText(services_.text(texts::BingoCouponBottomDefault));
  } else {
    EdtCpnHaut->setText(services_.text(texts::CouponTopDefault));
    EdtCpnBas->setText(services_.text(texts::LotoCouponBottomDefault));
  }
  // Capacite keeps the header's capacity text for the edition request and the "too few" message.
  const games::gamefile::GameHeader header = games::gamefile::readHeader(gamePath());
  Capacite = header.capacity;
  // Card lines allow 44 characters for a bingo game and 65 otherwise. QLineEdit truncates longer
  // text already present.
  EdtTxtCmtHaut->setMaxLength(bingo() ? 44 : 65);
  EdtTxtCmtBas->setMaxLength(bingo() ? 44 : 65);
  // The model list depends on the game type. The type's base model is then preselected, and the
  // form returns to personalised styles.
  rebuildModels();
  const QString base = bingo() ? services_.BSBNG_NRM.name : services_.BSLT_NRM.name;
  CbxStylPerso->setCurrentIndex(printing::modelIndex(listedItems(CbxStylPerso), base));
  CbxStylPersoChange();
  RbtStylPersClick();
}

void TfrmCreaCar::rebuildModels() {
  CbxStylPerso->clear();
  CbxStylPerso->addItems(printing::presentationModels(services_, services_, bingo()));
}

// Picking a model always switches to personalised styles. The six-per-page model has no card
// lines, so both lines are cleared and locked. Any other model overwrites what was typed with the
// type's default comment and the printed site address.
void TfrmCreaCar::CbxStylPersoChange() {
  RbtStylPers->setChecked(true);
  CbxStylPerso->setEnabled(true);
  const QString model = CbxStylPerso->currentText();
  // The isEmpty test keeps an unset six-per-page name from counting as a match.
  const bool sixPerPage =
      !services_.STR_NOMFICH_BSBNG_CPN6.isEmpty() && model == services_.STR_NOMFICH_BSBNG_CPN6;
  EdtTxtCmtHaut->setEnabled(!sixPerPage);
  EdtTxtCmtBas->setEnabled(!sixPerPage);
  if (sixPerPage) {
    EdtTxtCmtHaut->clear();
    EdtTxtCmtBas->clear();
  } else {
    const QString see =
        services_.text(texts::SeeAddressPrefix) + printing::cardlayout::printedAddress(services_.STR_NM_SITE);
    EdtTxtCmtHaut->setText(services_.text(bingo() ? texts::BingoCommentDefault : texts::LotoCommentDefault));
    EdtTxtCmtBas->setText(see);
  }
  // The coupon box is usable unless the model is of kind Other, and it is ticked only for
  // IsVariant.
  const printing::CouponKind kind = printing::couponKind(services_, model);
  ChkCpn->setEnabled(kind != printing::CouponKind::Other);
  ChkCpn->setChecked(kind == printing::CouponKind::IsVariant);
}

// Switches to the model's counterpart with or without coupons, but only when that name is listed,
// compared case-insensitively. CbxStylPersoChange then re-derives the box from the model actually
// selected, so an unlisted counterpart makes the tick revert.
void TfrmCreaCar::ChkCpnClick() {
  const QString model = printing::couponSwitch(services_, CbxStylPerso->currentText(), ChkCpn->isChecked());
  const QStringList names = listedItems(CbxStylPerso);
  if (names.contains(model, Qt::CaseInsensitive))
    CbxStylPerso->setCurrentIndex(printing::modelIndex(names, model));
  CbxStylPersoChange();
}

// Predefined styles fall back to the first style when none is selected. The preview button works
// only for non-bingo games, which matches the early return in BtnApercPreDefClick.
void TfrmCreaCar::RbtPreDefClick() {
  RbtPreDef->setChecked(true);
  // Bar codes print with personalised models only: the fixed layouts have no room for them.
  CbxCodeBarre->setCurrentIndex(0);
  CbxCodeBarre->setVisible(false);
  InfCb->setVisible(false);
  if (CbxStylePreDef->currentIndex() < 0) CbxStylePreDef->setCurrentIndex(0);
  CbxStylPerso->setEnabled(false);
  CbxStylePreDef->setEnabled(true);
  BtnApercPreDef->setEnabled(!bingo());
}

// Going back to personalised styles resets the predefined list to its first entry. The bar-code
// corner shows again per the setting, but its selection stays at the first corner set by
// RbtPreDefClick.
void TfrmCreaCar::RbtStylPersClick() {
  RbtStylPers->setChecked(true);
  CbxStylePreDef->setCurrentIndex(0);
  const bool codes = services_.Utils_Code_Barre_YN == QLatin1String("Y");
  CbxCodeBarre->setVisible(codes);
  InfCb->setVisible(codes);
  CbxStylPerso->setEnabled(true);
  CbxStylePreDef->setEnabled(false);
  BtnApercPreDef->setEnabled(false);
}

// error picks the error icon; otherwise the information icon is used.
void TfrmCreaCar::info(const QString& text, const QString& title, bool error) {
  platform::notices().messageBox(text, title,
                                 error ? platform::NoticeIcon::Error : platform::NoticeIcon::Information);
}

// Accepts any number, with a comma read as the decimal point: "12,5" passes here. Whole numbers
// are checked later by editCards, which answers NotWhole. An empty field is left as is. Text such
// as "1'000" fails the conversion, raises the message and is cleared.
void TfrmCreaCar::EdtNbCartExit() {
  const QString text = EdtNbCart->text().trimmed();
  bool ok = false;
  QString(text).replace(u',', u'.').toDouble(&ok);
  if (text.isEmpty() || ok) return;
  MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ValidationFailedCheckEntries),
            platform::mtError, {platform::mbOK});
  EdtNbCart->clear();
}

// The quantity goes raw as text, and the date is stamped as dd/MM/yyyy hh:mm:ss. Every status
// other than Edited shows its message and returns, leaving the dialog open. NoCount and NotWhole
// also put the focus back on the quantity.
void TfrmCreaCar::BtnValiderClick() {
  using printing::EditionResult;
  printing::EditionRequest request;
  request.gamePath = gamePath();
  request.capacity = Capacite;
  request.count = EdtNbCart->text();
  request.bingo = bingo();
  request.texts = {EdtTxtCmtHaut->text(), EdtTxtCmtBas->text(), EdtCpnHaut->text(), EdtCpnBas->text()};
  request.date = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const EditionResult result = printing::editCards(request);
  const auto missing = [this] {
    return services_.text(texts::CardsFileMissing) + u'\r' + services_.text(texts::RestartOrReinstallProgram);
  };
  switch (result.status) {
  case EditionResult::BadCapacity:
    info(services_.text(texts::CannotReadCardQuantities) + u'\r' +
             services_.text(texts::RestartOrReinstallProgram),
         services_.text(texts::ErrorTitle), true);
    return;
  case EditionResult::Missing: info(missing(), services_.text(texts::NoteTitle)); return;
  case EditionResult::NoCount:
    info(services_.text(texts::EnterCardQuantity), services_.text(texts::NoteTitle));
    EdtNbCart->setFocus();
    return;
  case EditionResult::NotWhole:
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ValidationFailedCheckEntries),
              platform::mtError, {platform::mbOK});
    EdtNbCart->setFocus();
    return;
  case EditionResult::Unreadable:
    info(services_.text(texts::GameFileUnusable), services_.text(texts::NoteTitle), true);
    return;
  case EditionResult::TooFew:
    MsgDlgLng(services_.text(texts::ProgramTitle),
              services_.text(texts::CardLimitReachedStart) + Capacite.trimmed() +
                  services_.text(texts::CardLimitReachedEnd) + u'\r' +
                  services_.text(texts::ChooseFewerCardsOrNewGame),
              platform::mtInformation, {platform::mbOK});
    return;
  case EditionResult::WriteFailed:
    platform::notices().errorBox(services_.text(texts::GameFileUnusable) + u'\n' +
                                 platform::causeLine(result.failure, services_.english()));
    return;
  case EditionResult::Edited: break;
  }
  // Yes prints the edited cards and accepts. No, or Cancel if returned, rejects. Any other answer
  // leaves the dialog open.
  const int answer = MsgDlgLng(services_.text(texts::ProgramTitle),
                               services_.text(texts::CardCreationCompleted) + u'\n' +
                                   services_.text(texts::PrintCardsNowQuestion),
                               platform::mtCustom, {platform::mbYes, platform::mbNo});
  if (answer == platform::mrYes) {
    // preview is false, so Impression treats result.cards as card numbers and reads their print
    // lines from the game file.
    Impression(result.cards, false);
    accept();
  } else if (answer == platform::mrNo || answer == platform::mrCancel) {
    reject();
  }
}

// The game file must exist in both modes. For a real print, the card numbers in RensSL become
// print lines through printLinesOf, and a read failure stops with a message. In preview, RensSL
// already holds the lines.
void TfrmCreaCar::Impression(const QStringList& RensSL, bool preview) {
  if (!platform::fileExists(gamePath())) {
    info(services_.text(texts::CardsFileMissing) + u'\r' + services_.text(texts::RestartOrReinstallProgram),
         services_.text(texts::NoteTitle));
    return;
  }
  QStringList lines = RensSL;
  if (!preview) {
    const auto read = printing::printLinesOf(gamePath(), RensSL);
    if (!read) {
      info(services_.text(texts::GameFileUnusable), services_.text(texts::NoteTitle), true);
      return;
    }
    lines = *read;
  }
  auto form = std::make_unique<TMainForm>(services_, this);
  // Bar-code fields are set only when the setting is on. The corner comes from the list, and the
  // prefix is a fixed sample in preview or comes from CreationEnregistrementCodeBarre for the game
  // otherwise.
  if (services_.Utils_Code_Barre_YN == QLatin1String("Y")) {
    form->BarCode.BC_POS = barCodeCorner(CbxCodeBarre->currentIndex());
    form->BarCode.BC_PREFIX_PPAL =
        preview ? QStringLiteral("8888888")
                : CreationEnregistrementCodeBarre(services_, CbxNomTirage->currentText());
  }
  printing::CardPrintJob job{.lines = lines, .model = CbxStylPerso->currentText().trimmed()};
  // Only non-bingo jobs carry the four typed texts. Bingo jobs leave job.texts at its default.
  if (!bingo())
    job.texts = {EdtTxtCmtHaut->text().trimmed(), EdtTxtCmtBas->text().trimmed(),
                 EdtCpnHaut->text().trimmed(), EdtCpnBas->text().trimmed()};
  // The layout follows from the game type, the style radio and the predefined style index.
  form->layOutCards(printing::chooseLayout(bingo(), RbtStylPers->isChecked(), CbxStylePreDef->currentIndex()),
                    job);
  showPrintWindow(*form);
}

// Runs only for a non-bingo game with predefined styles chosen and a style listed. It lays out
// four copies of one fixed sample line, and preview keeps them from being looked up in the game
// file.
void TfrmCreaCar::BtnApercPreDefClick() {
  if (bingo() || !RbtPreDef->isChecked() || CbxStylePreDef->currentText().isEmpty()) return;
  const QString sample = QStringLiteral(
      "EX000,03,08,00,00,00,10,25,00,00,37,34,33,00,45,44,51,00,53,00,61,00,00,71,78,84,00,00");
  Impression({sample, sample, sample, sample}, true);
}

// Previews the chosen model with 70 sample lines, a fixed bar-code prefix, no coupon flag and the
// sample flag "Y". Bar codes appear only when the setting is on, because the layout draws them
// only when its context says so.
void TfrmCreaCar::BtnCrCartApercuStyleClick() {
  auto form = std::make_unique<TMainForm>(services_, this);
  form->BarCode.BC_POS = barCodeCorner(CbxCodeBarre->currentIndex());
  form->BarCode.BC_PREFIX_PPAL = QStringLiteral("8888888");
  QStringList samples;
  for (int i = 0; i < 70; ++i)
    samples << models::sampleCardLine(bingo());
  form->EnvoiInfosImpressionIM(CbxStylPerso->currentText().trimmed(), samples, {},
                               EdtTxtCmtHaut->text().trimmed(), EdtTxtCmtBas->text().trimmed(),
                               EdtCpnHaut->text().trimmed(), EdtCpnBas->text().trimmed(),
                               QStringLiteral("Y"));
  showPrintWindow(*form);
}

// The model editor is optional. The current model name is remembered, the list is rebuilt because
// the editor may have changed the models, and the same name is selected again when it is still
// listed.
void TfrmCreaCar::BtnCrCartStyleNouveauClick() {
  if (openModelEditor) openModelEditor();
  const QString model = CbxStylPerso->currentText();
  rebuildModels();
  CbxStylPerso->setCurrentIndex(printing::modelIndex(listedItems(CbxStylPerso), model));
  CbxStylPersoChange();
}
