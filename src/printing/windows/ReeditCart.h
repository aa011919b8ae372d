#pragma once

#include "platform/PageDocument.h"
#include "platform/PrinterSetup.h"
#include "printing/PrintedLayouts.h"
#include "printing/ReprintData.h"
#include "shell/Texts.h"

#include <QDialog>

#include <functional>
#include <memory>

class CardSelectionInputs;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ShellServices;
class TMainForm;
namespace platform {
class PrintPreview;
}

// The 90-ball card of the reprint's view: 27 cells in a frame, sized to the widget.
class ContCartREE : public QWidget {
public:
  explicit ContCartREE(QWidget* parent = nullptr);
  void setItems(const QStringList& items, bool dark);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QStringList items_;
  bool dark_ = false;
};

// Reprint and viewing: the cards of a game already edited or in play, grouped by date or
// holder, shown one at a time and printed again; nothing is written into the cards.
class TfrmReedit : public QDialog {
  Q_OBJECT
public:
  explicit TfrmReedit(ShellServices& services, QWidget* parent = nullptr);
  ~TfrmReedit() override;

  QLabel* LblJeu;
  QComboBox* ComboBox1;
  QComboBox* CbxCodeBarre;
  QLabel *LblSelection, *LblDe, *LblA, *LblSerie;
  QLineEdit *Edit1, *Edit2, *Edit11;
  QPushButton* Button2;
  QListWidget* ListBox1;
  QPushButton* Button1;
  QRadioButton *RadioButton1, *RadioButton2;
  QListWidget* ListBox2;
  QLabel* Label3;
  QStackedWidget* CardView;
  ContCartREE* ContCart;
  platform::PrintPreview* PrintPreview1;
  QRadioButton* RbtStylePerso;
  QComboBox* CbxStylePerso;
  QRadioButton* RbtStylePreDef;
  QComboBox* CbxStylePreDef;
  QPushButton* BtnCreaNvStyle;
  QPushButton *Button5, *Button6, *Button3, *Button4;
  QString LblTp;

  // Shows the laid-out print window modally; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;
  // Opens the model editor modally.
  std::function<void()> openModelEditor;

  void initialFrm();
  void ComboBox1Change();
  void RadioButtonClick(bool byName);
  void ListBox2Click();
  void ListBox1Click();
  void RbtStylePersoClick();
  void RbtStylePreDefClick();
  void Button5Click();
  void Button6Click();
  void Button3Click();
  void Button4Click();
  void BtnCreaNvStyleClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MajCaptionNv();
  void showCards(const QStringList& cards);
  void fillGroups();
  void rebuildModels();
  QStringList selectedCards() const;
  QString gamePath() const;
  bool bingo() const { return LblTp == QLatin1String("US"); }
  int ballCount() const { return bingo() ? 75 : 90; }
  // The layout the presentation controls choose.
  printing::LayoutChoice presentationLayout() const;
  // Prints `cards` (five-digit numbers) in `layout`; `missingText` is the message of a missing file.
  void print(const QStringList& cards, const printing::LayoutChoice& layout, TextId missingText,
             bool alwaysBarCodes);
  ShellServices& services_;
  printing::ReprintData data_;
  QStringList ITG;
  std::unique_ptr<CardSelectionInputs> selection_;
  platform::PrinterSetup viewPrinter_;
  platform::PageDocument view75_{viewPrinter_};
};
