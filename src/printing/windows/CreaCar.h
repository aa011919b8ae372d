#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ShellServices;
class TMainForm;

// Card edition: the first N available cards of an automatic game take two card lines,
// two coupon lines and the date, then print at once if the organiser wants, in a
// personalised model or a predefined style.
class TfrmCreaCar : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCreaCar(ShellServices& services, QWidget* parent = nullptr);

  QLabel* LblNomTirage;
  QComboBox* CbxNomTirage;
  QComboBox* CbxCodeBarre;
  QPushButton* InfCb;
  QLabel* LblNbCart;
  QLineEdit* EdtNbCart;
  QPushButton* BtnValiderHautLk;
  QLabel *LblCmt, *LblCpn;
  QLineEdit *EdtTxtCmtHaut, *EdtTxtCmtBas;
  QPushButton *BtnEffacerCmt, *BtnInfoDiese;
  QLineEdit *EdtCpnHaut, *EdtCpnBas;
  QPushButton* BtnEffacerCpn;
  QCheckBox* ChkCpn;
  QRadioButton* RbtStylPers;
  QComboBox* CbxStylPerso;
  QPushButton *InfosTextes, *BtnCrCartApercuStyle, *BtnCrCartStyleNouveau;
  QRadioButton* RbtPreDef;
  QComboBox* CbxStylePreDef;
  QPushButton *BtnAide, *BtnApercPreDef;
  QPushButton* BtnValider;
  QString LblTp; // "US" for a 75-ball game

  // Shows the laid-out print window modally; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;
  // Opens the model editor modally.
  std::function<void()> openModelEditor;

  void initialFrm();
  bool CtrleCbxVide() const;
  void CbxNomTirageChange();
  void CbxStylPersoChange();
  void ChkCpnClick();
  void RbtPreDefClick();
  void RbtStylPersClick();
  void BtnValiderClick();
  // Prints the card numbers `RensSL`, or sample lines when `preview`.
  void Impression(const QStringList& RensSL, bool preview);
  void BtnApercPreDefClick();
  void BtnCrCartApercuStyleClick();
  void BtnCrCartStyleNouveauClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MajCaptionNv();
  void EdtNbCartExit();
  void rebuildModels();
  bool bingo() const { return LblTp == QLatin1String("US"); }
  QString gamePath() const;
  void info(const QString& text, const QString& title, bool error = false);
  ShellServices& services_;
  QString Capacite;
};
