/*
 * `TfrmVDir` is the sale-at-the-door dialog. The organiser picks a game, types a quantity and
 * optionally a buyer and card texts, and chooses price, warning, print mode and style options,
 * most of which are kept in the settings. The constructor builds every widget, and the first show
 * runs `initialFrm`, which applies the texts, fills the games and restores the options. Many radio
 * buttons write their setting as they are chosen. `ComboBox1Change` adapts the window to the
 * chosen game's kind, which is held in the hidden `LblTp` and tested by `bingo()`. `Button1Click`
 * checks the input, sends a `SaleRequest` to `sales::ValidCrDir`, reports the result, prints the
 * sold cards through `Impression` and `presentPrint`, and then empties the window.
 */
#include "sales/windows/VteDir.h"

#include "games/GameIdentity.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/ChoiceOnly.h"
#include "platform/windows/ReaderFields.h"
#include "printing/CardPrintLines.h"
#include "printing/CardStyles.h"
#include "printing/windows/ImpMain.h"
#include "sales/DirectSale.h"
#include "sales/windows/SalesWindow.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/VteDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

using sales::windows::infoBox;

namespace {

namespace settings = shell::settings;

// More cards than one buyer takes at the door: likely a code from a reader read as a
// quantity, so the sale is confirmed first.
constexpr int kLargeSale = 100;

// Numbers as the organiser types them, with "," as the decimal separator.
std::optional<double> readNumber(const QString& text) {
  // A copy is edited, so the caller's text is unchanged. "2,5" gives 2.5, and text that is not a
  // number gives no value.
  bool ok = false;
  const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

QString withComma(double value, int decimals) {
  // Fixed notation with "," as the separator, so 2.5 with 2 decimals gives "2,50".
  return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// The quantity as it is sold: the number typed, without decimals; none below one card.
std::optional<double> wholeQuantity(const QString& text) {
  // For example, "2,6" reads as 2.6 and is written as "3", which reads back as 3. "0,4" is below
  // 0.5 and gives no value.
  const auto value = readNumber(text);
  if (!value || *value < 0.5) return std::nullopt;
  return readNumber(withComma(*value, 0));
}

// A radio button that stores its choice, and does what else follows, when it is chosen.
QRadioButton* settingRadio(std::function<void()> chosen) {
  auto* radio = new QRadioButton;
  // `toggled` fires on uncheck as well as check, so only the button that becomes checked writes
  // its choice.
  QObject::connect(radio, &QRadioButton::toggled, radio, [chosen](bool on) {
    if (on) chosen();
  });
  return radio;
}

// The print mode's button: the mode and whether the sale prints.
QRadioButton* printModeRadio(const char* mode, bool prints) {
  // The mode letter and the print flag are written together each time this button is chosen.
  return settingRadio([mode, prints] {
    settings::SalePrintMode.write(QString::fromLatin1(mode));
    settings::SalePrints.write(prints);
  });
}

} // namespace

TfrmVDir::TfrmVDir(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmVDir");
  // Direct mode prints straight away, and any other mode opens the print window modally.
  presentPrint = [](TMainForm& window, sales::PrintMode mode) {
    if (mode == sales::PrintMode::Direct)
      window.FilePrintClick();
    else
      window.exec();
  };
  buildDesign();
}

// A window torn down while shown moves the focus out of its field as it goes: the handlers of
// leaving a field need the whole window, so they are let go first.
TfrmVDir::~TfrmVDir() {
  // Cuts every signal from a child widget to this dialog, so focus changes during teardown run no
  // handler.
  for (QWidget* child : findChildren<QWidget*>())
    child->disconnect(this);
}

// The game choice over the window.
QHBoxLayout* TfrmVDir::buildGameChoice() {
  LblGame = new QLabel;
  ComboBox1 = new QComboBox;
  ComboBox1->setMinimumWidth(260);
  refuseTyping(ComboBox1);
  LblTp = new QLabel(this); // holds the game kind, never shown
  LblTp->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(LblGame);
  top->addWidget(ComboBox1, 1);
  return top;
}

// Quantity, validation and price.
QVBoxLayout* TfrmVDir::buildSalePanel() {
  GroupBox1 = new QGroupBox;
  Edit9 = new QLineEdit;
  // Four characters, so at most 9999 can be typed as a quantity.
  Edit9->setMaxLength(4);
  Edit9->setAlignment(Qt::AlignCenter);
  QFont big = Edit9->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  Edit9->setFont(big);
  // Keys typed here go through `eventFilter` first.
  Edit9->installEventFilter(this);
  platform::markNumberField(Edit9);
  // Each change recolours the quantity and recomputes the total.
  connect(Edit9, &QLineEdit::textChanged, this, [this] { showTotal(); });
  (new QVBoxLayout(GroupBox1))->addWidget(Edit9);
  Button1 = new QPushButton;
  Button1->setMinimumHeight(48);
  Button1->setFont(big);
  LblPrice = new QLabel;
  LblPrice->setAlignment(Qt::AlignCenter);
  Label10 = new QLabel("0,00");
  Label10->setAlignment(Qt::AlignCenter);
  Label10->setFont(big);
  auto* sale = new QVBoxLayout;
  sale->addWidget(GroupBox1);
  sale->addWidget(Button1);
  sale->addWidget(LblPrice);
  sale->addWidget(Label10);
  sale->addStretch();
  return sale;
}

// The buyer.
void TfrmVDir::buildBuyer() {
  GroupBox2 = new QGroupBox;
  holderPanel = sales::windows::buildHolderPanel(GroupBox2, sales::windows::HolderWindow::Sale);
}

// Card texts and coupon.
void TfrmVDir::buildCardTexts() {
  GroupBox3 = new QGroupBox;
  const auto textsRadio = [this](bool on) {
    return settingRadio([this, on] {
      settings::SaleTexts.write(on);
      showTextsChoice(on);
    });
  };
  RadioButton9 = textsRadio(true);
  RadioButton10 = textsRadio(false);
  Label11 = new QLabel;
  Memo1 = new QLineEdit;
  Memo2 = new QLineEdit;
  Memo3 = new QLineEdit;
  Memo4 = new QLineEdit;
  // The coupon lines, 17 characters each, stay hidden until the coupon box is ticked.
  Memo3->setMaxLength(17);
  Memo4->setMaxLength(17);
  Memo3->hide();
  Memo4->hide();
  auto* texts = new QGridLayout(GroupBox3);
  texts->addWidget(RadioButton9, 0, 0);
  texts->addWidget(RadioButton10, 0, 1);
  texts->addWidget(Label11, 0, 2);
  texts->addWidget(Memo1, 1, 0, 1, 3);
  texts->addWidget(Memo2, 2, 0, 1, 3);
  texts->addWidget(Memo3, 3, 0, 1, 2);
  texts->addWidget(Memo4, 4, 0, 1, 2);
  texts->setRowStretch(5, 1);
  // Only the two text lines are stored, on each edit and on leaving the field. The coupon lines
  // are never stored.
  for (QLineEdit* memo : {Memo1, Memo2}) {
    connect(memo, &QLineEdit::textEdited, this, [this] { storeMemos(); });
    connect(memo, &QLineEdit::editingFinished, this, [this] { storeMemos(); });
  }
}

// Options kept in the settings.
void TfrmVDir::buildOptions() {
  GroupBox4 = new QGroupBox;
  // Whether validating needs the buyer's last name.
  RadioButton1 = settingRadio([] { settings::SaleNameRequired.write(true); });
  RadioButton2 = settingRadio([] { settings::SaleNameRequired.write(false); });
  auto* warning = new QHBoxLayout(GroupBox4);
  warning->addWidget(RadioButton1);
  warning->addWidget(RadioButton2);
  GroupBox5 = new QGroupBox;
  Label1 = new QLabel;
  Edit1 = new QLineEdit("0,00");
  Edit1->setMaxLength(10);
  Edit1->installEventFilter(this);
  platform::markNumberField(Edit1);
  // The price option enables the unit price input and recomputes the total.
  const auto priceRadio = [this](bool on) {
    return settingRadio([this, on] {
      settings::SalePriced.write(on);
      Edit1->setEnabled(on);
      showTotal();
    });
  };
  RadioButton3 = priceRadio(true);
  RadioButton4 = priceRadio(false);
  auto* price = new QGridLayout(GroupBox5);
  price->addWidget(RadioButton3, 0, 0);
  price->addWidget(RadioButton4, 0, 1);
  price->addWidget(Label1, 1, 0);
  price->addWidget(Edit1, 1, 1);
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1OnExit(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { showTotal(); });
  GroupBox6 = new QGroupBox;
  // Four print modes. Only "J" turns printing off.
  RadioButton5 = printModeRadio("D", true);
  RadioButton6 = printModeRadio("A", true);
  RadioButton7 = printModeRadio("J", false);
  RadioButton8 = printModeRadio("S", true);
  auto* printing = new QGridLayout(GroupBox6);
  printing->addWidget(RadioButton5, 0, 0);
  printing->addWidget(RadioButton6, 0, 1);
  printing->addWidget(RadioButton7, 1, 0);
  printing->addWidget(RadioButton8, 1, 1);
  GroupBox10 = new QGroupBox;
  CheckBox2 = new QCheckBox;
  (new QVBoxLayout(GroupBox10))->addWidget(CheckBox2);
  // `clicked` comes only from the user, not from `setChecked`. Code that ticks the box itself must
  // call `CheckBox2Click` afterwards, as `emptyAfterSale` does.
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  GroupBox9 = new QGroupBox;
  CheckBox1 = new QCheckBox;
  (new QVBoxLayout(GroupBox9))->addWidget(CheckBox1);
}

// Styles.
void TfrmVDir::buildStyles() {
  GroupBox11 = new QGroupBox;
  RbtStylePreDef = new QRadioButton;
  RbtStylePerso = new QRadioButton;
  CbxStylePreDef = new QComboBox;
  CbxStylePerso = new QComboBox;
  refuseTyping(CbxStylePreDef);
  refuseTyping(CbxStylePerso);
  auto* styles = new QGridLayout(GroupBox11);
  styles->addWidget(RbtStylePreDef, 0, 0);
  styles->addWidget(CbxStylePreDef, 1, 0);
  styles->addWidget(RbtStylePerso, 2, 0);
  styles->addWidget(CbxStylePerso, 3, 0);
  // Choosing custom styles greys out the predefined list. Outside bingo it also puts that list
  // back on its first entry.
  connect(RbtStylePerso, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    if (!bingo()) CbxStylePreDef->setCurrentIndex(0);
    CbxStylePreDef->setEnabled(false);
    CbxStylePerso->setEnabled(true);
  });
  connect(RbtStylePreDef, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    CbxStylePreDef->setEnabled(true);
    CbxStylePerso->setEnabled(false);
  });
}

void TfrmVDir::buildDesign() {
  // Built in this order, which is also the order of the Tab key.
  QHBoxLayout* top = buildGameChoice();
  QVBoxLayout* sale = buildSalePanel();
  buildBuyer();
  buildCardTexts();
  buildOptions();
  buildStyles();

  // The sale panel sits on the left, then the buyer with the card texts, then the options. The two
  // right columns share the width equally.
  auto* left = new QVBoxLayout;
  left->addWidget(GroupBox2);
  left->addWidget(GroupBox3);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox4);
  right->addWidget(GroupBox5);
  right->addWidget(GroupBox6);
  right->addWidget(GroupBox10);
  right->addWidget(GroupBox9);
  right->addWidget(GroupBox11);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(sale);
  columns->addLayout(left, 2);
  columns->addLayout(right, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(columns, 1);
  resize(1100, 640);

  // `activated` fires only on the user's choice, so `initialFrm` calls `ComboBox1Change` itself
  // after filling the list.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TfrmVDir::applyTexts() {
  // Each widget and its text id, applied in the current language.
  const Caption captions[] = {
      {this, texts::SaleAtDoorTitle},
      {GroupBox1, texts::SaleQuantity},
      {Button1, texts::SaleValidate},
      {LblPrice, texts::SalePriceLabel},
      {GroupBox2, texts::SaleHolderInfoOptional},
      {RadioButton9, texts::SaleTextsYes},
      {RadioButton10, texts::SaleTextsNo},
      {Label11, texts::SaleCustomizableTexts},
      {GroupBox4, texts::SaleWarnMissingHolderInfo},
      {RadioButton1, texts::SaleEnable},
      {RadioButton2, texts::SaleDisable},
      {GroupBox5, texts::SalePriceGroup},
      {RadioButton3, texts::SaleEnable},
      {RadioButton4, texts::SaleDisable},
      {Label1, texts::SaleUnitPrice},
      {GroupBox6, texts::SalePrintAfterValidation},
      {RadioButton5, texts::SalePrintAsk},
      {RadioButton6, texts::SalePrintYesPreview},
      {RadioButton7, texts::SalePrintNever},
      {RadioButton8, texts::SalePrintYesNoPreview},
      {GroupBox10, texts::SalePrintOptions},
      {CheckBox2, texts::SaleAddCoupon},
      {GroupBox9, texts::SaleTextBoxOnCards},
      {CheckBox1, texts::SaleRemoveTextBox},
      {GroupBox11, texts::SaleCardStyles},
      {RbtStylePreDef, texts::SalePredefinedStyles},
      {RbtStylePerso, texts::SaleCustomStyles},
      {LblGame, texts::SaleGameNameLabel},
      {GroupBox3, texts::SaleTextsOnCards},
  };
  applyCaptions(services_, captions);
  applyCaptions(services_, holderPanel.captions);
  // The predefined styles are refilled with their translated names, and the first one is selected.
  CbxStylePreDef->clear();
  CbxStylePreDef->addItems(styleCaptions(services_));
  CbxStylePreDef->setCurrentIndex(0);
}

void TfrmVDir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show sets the window up. Later shows keep what the window holds.
  if (!opened_) initialFrm();
}

// Compares the game kind that `ComboBox1Change` stored in the hidden label.
bool TfrmVDir::bingo() const { return LblTp->text() == u"US"; }
// The chosen game's file: its name appended to the games folder.
QString TfrmVDir::nomf() const { return services_.gamesFolder() + ComboBox1->currentText(); }

void TfrmVDir::initialFrm() {
  // Set before anything can fail, so a missing games folder is not reported again on the next
  // show.
  opened_ = true;
  CheckBox2->setChecked(false);
  applyTexts();
  // The reader is set up once, and only when the setting is "Y".
  if (services_.Utils_Code_Barre_YN == u"Y" && !wedge_) {
    // A code read here, of any game, is taken back out of the quantity or the price and its
    // Enter presses nothing: it is never a quantity, a price or a sale.
    wedge_ = std::make_unique<platform::BarcodeWedge>(this);
    wedge_->setOtherGameNotice(services_.text(texts::NoteTitle),
                               services_.text(texts::CardBelongsToAnotherGame));
  }
  // With no games folder the options are left unrestored.
  if (!sales::windows::fillGames(services_, ComboBox1)) return;
  ComboBox1Change();
  // Every option shown is written back, a missing one with its default.
  (settings::SaleNameRequired.read() ? RadioButton1 : RadioButton2)->setChecked(true);
  const bool priced = settings::SalePriced.read();
  // The stored price is shown before its radio is checked, so the total computed by that radio's
  // handler uses it.
  if (priced) Edit1->setText(settings::SalePrice.read());
  (priced ? RadioButton3 : RadioButton4)->setChecked(true);
  Edit1->setEnabled(priced);
  if (!priced) Edit1->setText("0,00");
  const bool withTexts = settings::SaleTexts.read();
  (withTexts ? RadioButton9 : RadioButton10)->setChecked(true);
  // Also called directly, because `setChecked` on a radio that is already checked sends no
  // `toggled` signal.
  showTextsChoice(withTexts);
  const QString print = settings::SalePrintMode.read();
  // An empty or "D" mode selects asking. Any other letter not listed selects nothing.
  if (print.isEmpty() || print == u"D") RadioButton5->setChecked(true);
  if (print == u"A") RadioButton6->setChecked(true);
  if (print == u"J") RadioButton7->setChecked(true);
  if (print == u"S") RadioButton8->setChecked(true);
}

void TfrmVDir::showTextsChoice(bool on) {
  // The stored texts are always reloaded. Turning texts off only disables the inputs and keeps
  // what they show.
  Memo1->setText(settings::SaleTextA.read());
  Memo2->setText(settings::SaleTextB.read());
  Memo1->setEnabled(on);
  Memo2->setEnabled(on);
}

void TfrmVDir::storeMemos() {
  const auto kept = [](const QLineEdit* memo) {
    // A line of spaces only is stored as an empty text.
    return memo->text().trimmed().isEmpty() ? QString() : memo->text();
  };
  settings::SaleTextA.write(kept(Memo1));
  settings::SaleTextB.write(kept(Memo2));
}

void TfrmVDir::ComboBox1Change() {
  // A listed game whose file is gone puts the list back on its first entry and changes nothing
  // else. `setCurrentIndex` does not emit `activated`, so this does not run again by itself.
  if (!QFileInfo::exists(nomf())) {
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    return;
  }
  Nettoyage();
  if (wedge_) {
    // The reader learns the new game's code, and anything it had collected is dropped.
    wedge_->setGameCode(CreationEnregistrementCodeBarre(services_, ComboBox1->currentText()));
    wedge_->clear();
  }
  LblTp->setText(RechercheTypeTir(services_, ComboBox1->currentText()));
  // Bingo cards allow 30 characters per text line, and other games 65.
  const int textLength = bingo() ? 30 : 65;
  Memo1->setMaxLength(textLength);
  Memo2->setMaxLength(textLength);
  // Bingo shows the text-box option and other games show the coupon option.
  GroupBox9->setVisible(bingo());
  GroupBox10->setVisible(!bingo());
  if (bingo()) {
    Memo3->hide();
    Memo4->hide();
  } else if (!CheckBox2->isChecked()) {
    CheckBox2Click();
  }
  CreationListeCbxPresentationVte();
}

void TfrmVDir::Nettoyage() {
  // Resets the total, the quantity and the buyer, then puts the cursor back on the quantity for
  // the next sale.
  Label10->setText("0,00");
  Edit9->setText("0");
  setQuantityColour(Qt::white);
  for (QLineEdit* edit : holderPanel.edits)
    edit->clear();
  Edit9->setFocus();
}

// The next buyer starts without the coupon or its texts.
void TfrmVDir::emptyAfterSale() {
  Nettoyage();
  // The box is unticked in code, so its handler is called here to clear and hide the coupon lines.
  CheckBox2->setChecked(false);
  CheckBox2Click();
}

bool TfrmVDir::confirmLargeSale(int quantity) {
  // Fewer than `kLargeSale` cards sell without a question, while 100 or more ask first.
  if (quantity < kLargeSale) return true;
  platform::MessageDialog question = prepareMsgDlg(
      services_.text(texts::ProgramTitle), services_.text(texts::LargeSaleQuestion).arg(quantity),
      platform::mtConfirmation, {platform::mbYes, platform::mbNo}, 0);
  question.defaultButton = platform::mbNo; // a reader's Enter must not sell
  return platform::notices().messageDialog(question) == platform::mrYes;
}

void TfrmVDir::setQuantityColour(const QColor& colour) {
  QPalette palette = Edit9->palette();
  palette.setColor(QPalette::Base, colour);
  // The background shows the state: white when empty, green when valid and red when refused.
  palette.setColor(QPalette::Text, Qt::black); // readable on its light colours, whatever the theme
  Edit9->setPalette(palette);
}

void TfrmVDir::CheckBox2Click() {
  const bool coupon = CheckBox2->isChecked();
  // The coupon lines are emptied at each change, so a coupon's texts never carry over.
  Memo3->clear();
  Memo4->clear();
  Memo3->setVisible(coupon);
  Memo4->setVisible(coupon);
  Label11->setVisible(!coupon);
  GroupBox3->setTitle(services_.text(coupon ? texts::SaleCardInfoWithCoupon : texts::SaleCardInfo));
  // The title changes length, so the group is refitted to it.
  fitGroupTitle(GroupBox3);
}

void TfrmVDir::CreationListeCbxPresentationVte() {
  CbxStylePerso->clear();
  // Bingo and other games keep their own style folders. Each ".dat" file is listed without its
  // four-character extension. A missing folder leaves a single entry asking for a restart.
  const QString folder = services_.fullPath(bingo() ? services_.STR_CHEM_PRES_BNG : services_.STR_CHEM_PRES);
  if (QFileInfo(folder).isDir()) {
    for (const QString& file : platform::listFiles(folder, QStringLiteral(".dat")))
      CbxStylePerso->addItem(file.chopped(4));
  } else {
    CbxStylePerso->addItem(services_.text(texts::RestartApplication));
  }
  // Every game change selects the custom styles with their first entry. This runs the custom
  // radio's handler only if that radio was not already checked.
  RbtStylePerso->setChecked(true);
  RbtStylePreDef->setEnabled(true);
  RbtStylePerso->setEnabled(true);
  CbxStylePerso->setEnabled(true);
  CbxStylePreDef->setEnabled(false);
  if (!bingo()) CbxStylePreDef->setCurrentIndex(0);
  CbxStylePerso->setCurrentIndex(0);
}

// Keys: the quantity takes digits, "," and "."; the unit price digits and one ",". Enter
// checks the quantity (a reader's Enter never comes here: the reader's filter holds it back).
bool TfrmVDir::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the quantity and the unit price are filtered.
  if (event->type() == QEvent::KeyPress && (watched == Edit9 || watched == Edit1)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter on the price moves on. Enter on the quantity moves on only when the quantity is
      // accepted and, when priced, the price too. Enter is swallowed in either case, so it never
      // presses a button.
      if (watched == Edit1 || CtrlEtFormat(true)) focusNextChild();
      return true;
    }
    const QString text = key->text();
    // Keys without printable text, such as Backspace or the arrows, pass.
    if (text.isEmpty() || !text[0].isPrint()) return false;
    const QChar c = text[0];
    // The quantity takes digits, "," and "." and swallows every other printable key.
    if (watched == Edit9) return !(c.isDigit() || c == u',' || c == u'.');
    // Either separator becomes the one comma of the price. "12" followed by "." gives "12,", and
    // an empty price gives "0,". A second comma is swallowed unless the selection it replaces
    // holds the first one.
    if (c == u'.' || c == u',') {
      // What the key leaves of the price: a selection is replaced by what is typed.
      QString kept = Edit1->text();
      if (Edit1->hasSelectedText()) kept.remove(Edit1->selectionStart(), Edit1->selectedText().size());
      if (kept.contains(u',')) return true;
      Edit1->insert(kept.isEmpty() ? QStringLiteral("0,") : QStringLiteral(","));
      return true;
    }
    // Other printable keys in the price pass only if they are digits.
    return !c.isDigit();
  }
  return QDialog::eventFilter(watched, event);
}

// The quantity's colour and the total follow both fields as they change, without a word:
// the checks that speak come with Enter and the validation, never from digits that a
// reader may still be typing.
void TfrmVDir::showTotal() {
  // The total is shown only when the quantity is whole and positive, the price is read and not
  // zero, and pricing is on. For example, a quantity of "3" at "2,50" shows "7,50" followed by the
  // currency suffix.
  const auto quantity = wholeQuantity(Edit9->text());
  setQuantityColour(quantity ? QColor(0, 255, 0) : QColor(Qt::white));
  const auto price = readNumber(Edit1->text());
  if (!quantity || !price || *price == 0 || !settings::SalePriced.read())
    Label10->setText("0,00");
  else
    Label10->setText(totalText(*price * *quantity));
}

QString TfrmVDir::totalText(double total) const {
  return withComma(total, 2) + services_.text(texts::SaleCurrencySuffix);
}

// `CtrlEtFormat`: the quantity must be a number other than 0; it is shown without decimals.
bool TfrmVDir::CtrlEtFormat(bool showTotal) {
  // Checks run in this order: empty, a plain "0", not a number (the only case with an error
  // dialog), then below 0.5 after reading. For example, "2,7" is rewritten as "3" and "0,0" is
  // refused as zero. Rewriting the text also reruns `showTotal`.
  const QString text = Edit9->text().trimmed();
  const auto refuse = [this](TextId text, bool dialog) {
    if (dialog)
      MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(text), platform::mtError,
                {platform::mbOK});
    else
      infoBox(services_, {text});
    setQuantityColour(Qt::red);
    Edit9->setFocus();
    return false;
  };
  if (text.isEmpty()) return refuse(texts::SpecifyQuantityToCreate, false);
  if (text == u"0") return refuse(texts::QuantityMustNotBeZero, false);
  const auto value = readNumber(text);
  if (!value) return refuse(texts::EnteredNumberInvalid, true);
  if (*value < 0.5) return refuse(texts::QuantityMustNotBeZero, false);
  Edit9->setText(withComma(*value, 0));
  setQuantityColour(QColor(0, 255, 0));
  // With `showTotal`, a priced sale also has its price checked, and that check may speak. An
  // unpriced sale shows a zero total.
  if (showTotal) {
    if (settings::SalePriced.read()) return MakeCalc();
    Label10->setText("0,00");
  }
  return true;
}

bool TfrmVDir::MakeCalc() {
  // An empty price and a zero or unreadable price each get their own message, and the cursor goes
  // back to the price.
  const QString unit = Edit1->text().trimmed();
  if (unit.isEmpty()) {
    infoBox(services_, {texts::SaleEnterValidPrice});
    Edit1->setFocus();
    return false;
  }
  const auto price = readNumber(unit);
  if (!price || *price == 0) {
    infoBox(services_, {texts::SalePriceNotZero});
    Edit1->setFocus();
    return false;
  }
  // By this point the quantity has been rewritten as a whole number by `CtrlEtFormat`.
  Label10->setText(totalText(*price * readNumber(Edit9->text()).value_or(0)));
  return true;
}

void TfrmVDir::Edit1OnExit() {
  // A blank price is stored as "0" and its field is left blank.
  if (Edit1->text().trimmed().isEmpty()) {
    settings::SalePrice.write(QStringLiteral("0"));
    return;
  }
  const auto price = readNumber(Edit1->text());
  if (!price) {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::EnteredNumberInvalid),
              platform::mtError, {platform::mbOK});
    Edit1->setText("0,00");
    Edit1->setFocus();
    return;
  }
  // A valid price is shown and stored with two decimals, so "3,5" becomes "3,50".
  Edit1->setText(withComma(*price, 2));
  settings::SalePrice.write(Edit1->text());
}

void TfrmVDir::Button1Click() {
  const QString quantity = Edit9->text().trimmed();
  // The quick checks only pick which message `CtrlEtFormat` gives.
  if (quantity.isEmpty() || quantity == u"0" || !readNumber(quantity)) {
    CtrlEtFormat(false);
    return;
  }
  if (settings::SaleNameRequired.read() &&
      holderPanel.edit(&sales::Holder::Nom)->text().trimmed().isEmpty()) {
    infoBox(services_, {texts::SaleAssignPlayerOrDisable});
    holderPanel.edit(&sales::Holder::Nom)->setFocus();
    return;
  }
  // Run again to round the quantity before it is read below.
  if (!CtrlEtFormat(false)) return;
  if (settings::SalePriced.read() && !MakeCalc()) return;

  sales::SaleRequest request;
  // The quantity is whole here, so the cast drops nothing.
  request.quantity = static_cast<int>(readNumber(Edit9->text()).value_or(0));
  if (!confirmLargeSale(request.quantity)) return;
  request.buyer = sales::windows::typedHolder(holderPanel.edits);
  request.withTexts = settings::SaleTexts.read();
  request.InfA = Memo1->text();
  request.InfB = Memo2->text();
  request.InfMA = Memo3->text();
  request.InfMB = Memo4->text();
  // Bingo sales never carry a coupon, even with the box ticked.
  request.coupon = CheckBox2->isChecked() && !bingo();
  request.when = QDateTime::currentDateTime();
  const sales::SaleResult result = sales::ValidCrDir(nomf(), request);
  // Every outcome is reported, and the window is emptied for the next buyer even after a failure.
  // Earlier returns keep the input for correction.
  switch (result.status) {
  case sales::SaleResult::Missing:
    infoBox(services_, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
    break;
  case sales::SaleResult::NotAGame:
    platform::notices().showMessage(services_.text(texts::SaleFailedInvalidFile));
    break;
  case sales::SaleResult::NotEnough:
    MsgDlgLng(services_.text(texts::ProgramTitle),
              services_.text(texts::CardLimitReachedStart) + QString::number(result.available) +
                  services_.text(texts::CardLimitReachedEnd) + u'\n' +
                  services_.text(texts::ChooseFewerCardsOrNewGame),
              platform::mtInformation, {platform::mbOK});
    break;
  case sales::SaleResult::Failed:
    infoBox(services_, {texts::GameFileNotWrittenNoCardChanged},
            platform::causeLine(result.failure, services_.english()));
    break;
  case sales::SaleResult::Sold:
    infoBox(services_, {texts::SavedSuccessfully});
    // Printing follows the print flag, which only the "J" mode turns off.
    if (settings::SalePrints.read()) Impression(result.sold);
    break;
  }
  emptyAfterSale();
}

void TfrmVDir::Impression(const QStringList& RensSL) {
  // The file is checked again, since it may be gone after the sale.
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
  // Unreadable print lines give an empty list and no error here.
  const QStringList lines = printing::printLinesOf(nomf(), RensSL).value_or(QStringList{});
  const sales::PrintMode mode = sales::printMode(settings::SalePrintMode.read());
  // A "never" mode found in the settings also checks the "J" radio, which writes that choice back.
  if (mode == sales::PrintMode::Never) RadioButton7->setChecked(true);
  if (mode == sales::PrintMode::Never || mode == sales::PrintMode::Nothing) return;
  // Ask mode prints only on Yes.
  if (mode == sales::PrintMode::Ask &&
      MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::SalePrintCardsQuestion),
                platform::mtCustom, {platform::mbYes, platform::mbNo}) != platform::mrYes)
    return;

  TMainForm window(services_, this);
  // The printed codes start with the chosen game's code.
  window.BarCode.BC_PREFIX_PPAL =
      CreationEnregistrementCodeBarre(services_, ComboBox1->currentText()).trimmed();
  const printing::LayoutChoice layout =
      printing::chooseLayout(bingo(), RbtStylePerso->isChecked(), CbxStylePreDef->currentIndex());
  // Cards sold from a personalised model carry their code, for the reader at the draw.
  if (layout.kind == printing::LayoutKind::Model) window.BarCode.BC_POS = QStringLiteral("BD");
  window.layOutCards(layout, {.lines = lines, .model = CbxStylePerso->currentText().trimmed()});
  // The print window lives in this function, so `presentPrint` must finish with it before
  // returning.
  presentPrint(window, mode);
}
