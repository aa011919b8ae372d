#pragma once

#include "models/ElementLimits.h"
#include "models/TPresPers.h"

#include <QWidget>

#include <functional>
#include <vector>

class ColourButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ShellServices;
namespace models {
class ModelEditor;
}

// The element frame of the model editor: one element's values in fields, colour
// selectors, font lists and switches. Every accepted input goes straight into the
// editor's model, the element is recomputed, and `redraw` asks for a new preview. A card
// element shows its construction page (card first or cells first) above the style pages;
// a picture element its picture page.
class TAncestorFrame1 : public QWidget {
  Q_OBJECT
public:
  TAncestorFrame1(ShellServices& services, models::ModelEditor& editor, int element,
                  std::function<void()> redraw, QWidget* parent = nullptr);

  // Captions in the interface language.
  void TraitementUn();
  // Fills the controls from element IdBddPosition, by its kind, without writing anything.
  void showElement();
  // The picture list from the library.
  void CreationListeImgCbx();
  // Lays the cells page's four groups one under another, for a column too narrow for two side
  // by side.
  void stackCellGroups();

  const int IdBddPosition;

  // Pages.
  QTabWidget *PgCtrl1, *PgCtrlPresBas, *PageCtrlImg;
  QWidget *stbsht5, *stbsht6, *stbsht1, *stbsht7, *stbsht2, *stbshtTraits, *stbsht4, *stbsht3;
  QGroupBox *sGroupBox, *GbxB, *GbxCases, *GbxCasesCC, *GbxCasesIntEntreCases, *GbxCasesInf, *GbxImgHt,
      *GbxSelectionImg;
  // Card first.
  QLineEdit *EdtLong, *EdtLarg, *EdtGauche, *EdtTop;
  QPushButton *BtnCentrageA, *Btn2, *BtnInfosCarte;
  QCheckBox *ChkCartCaseVisible, *ChkCouponCartCase;
  QLabel *LblInfCarteA, *LblInfCarteB;
  // Cells first.
  QLineEdit *EdtCaseLong, *EdtCasesLarg, *EdtCasesIntervDrtGch, *EdtCasesIntervHtBas, *EdtIntervEntrCasesHrzt,
      *EdtIntervEntrCasesVrt, *EdtCasesMargeGch, *EdtCasesMargeHaut;
  QPushButton *BtnCentrageB, *Btn1, *BtnCasesInfos;
  QCheckBox *ChkCaseCartVisible, *ChkCouponCaseCart;
  QLabel *LblInfCasesA, *LblInfCasesB;
  // Style pages.
  ColourButton *ClrNumCases, *ClrComtCases, *ClrFondCasePleine, *ClrFondCaseVides, *ClrFondCartePleine,
      *CltTraitCartes, *ClrTraitCases;
  QLineEdit *EdtTailleNumCases, *EdtComtCases, *EdtTailleTraitCarte, *EdtTailleTraitCases;
  QComboBox *CbxPoliceNumCases, *CbxPoliceCmtCases;
  QCheckBox *ChkTxtCasesNmGrasYN, *ChkTxtComtTxGrasYN;
  QRadioButton *RbtAfficherTxt, *RbtTexteDefaut, *RbtPasDeTexte;
  QLineEdit *EdtTxtA, *EdtTxtB, *EdtCouponHaut, *EdtCouponBas;
  QLabel* LblCoupon;
  // Picture.
  QLineEdit *EdtGauchImage, *EdtHautImage, *EdtImageLong, *EdtImageLargeur;
  QComboBox* CbxChoixImage;
  QPushButton* BtnAjoutImage;
  QCheckBox* ChkImageVisible;

  // The three moments of a numeric field: entered (title and range shown), typed (the
  // value written and the element recomputed when accepted), left (a refusal said, the
  // focus back).
  void fieldEnter(QLineEdit* edit);
  void fieldKeyUp(QLineEdit* edit);
  void fieldExit(QLineEdit* edit);

  // Opens the picture library; the picture list is filled again afterwards.
  std::function<void()> openPictureLibrary;
  // Opens the help on page 1 (card first) or 2 (cells first).
  std::function<void(int page)> openHelp;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct NumericField {
    QLineEdit* edit;
    models::Measure measure;
    std::vector<models::tprespers::Field> fields;
    bool picture;
  };
  const NumericField* numeric(const QLineEdit* edit) const;
  models::tprespers::Element& element();
  bool cardElement() const;
  void buildCardPages();
  void buildStylePages();
  void buildPicturePage();
  QLineEdit* addNumeric(QWidget* parent, models::Measure measure,
                        std::vector<models::tprespers::Field> fields, bool picture, int maxLength);
  void showCard();
  void showPicture();
  // The element was changed: recompute it and redraw when it passes its checks.
  void changed();
  void setText(models::tprespers::Field field, const QString& value);
  void setSwitch(models::tprespers::Field field, bool on);
  void layTextPage(bool coupon);
  void fillFonts();
  void setInfo(const QString& title, const QString& range);
  void setRed(QLineEdit* edit, bool red);
  void centre();
  void copyStyle();

  ShellServices& services_;
  models::ModelEditor& editor_;
  QGridLayout* cellGroups_ = nullptr;
  std::function<void()> redraw_;
  std::vector<NumericField> numerics_;
  bool filling_ = false;
};
