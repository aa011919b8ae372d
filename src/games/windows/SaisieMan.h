#pragma once

#include "games/CreaTirExt.h"
#include "games/ManualCard.h"
#include "games/ManualGame.h"
#include "shell/Setting.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;
class ShellServices;
namespace platform {
class Led;
}
namespace games::windows {
class CardListModel;
}

// What the loto and bingo entry windows share: a manual game's cards are typed into a
// grid by number and added, modified, blocked and unblocked, put in play and listed.
// The window applies the engine's answers; the card's kind (its grid, its texts and its
// settings) is the only thing the two windows do differently.
class TFrmSaisieMan : public QDialog {
  Q_OBJECT
public:
  ~TFrmSaisieMan() override;

  games::manual::Kind kind() const { return kind_; }

  // The game's file name as the hub lists it ("Loto du 12.dat"), set before showing.
  QLabel* Label7;

  QGroupBox* sGroupBox1;
  QLineEdit* MemNumBox;
  QLabel* LblNumBox;
  QLabel* LblInfosCarte;
  platform::Led* LED_Ajout_Haut;
  QLabel* LblInfosCarteSCND;
  QCheckBox* ChkBxNumCarteAutom;
  QPushButton* BtnMiseAJourTirage;
  QCheckBox* ChBxArretCtrlCasesVides;
  QCheckBox* ChBxRemiseCaseAVide; // always ticked and hidden: the grid is reset after an add
  QPushButton* BtnNoteCasesVides; // `Button2` of the loto window, `sButton1` of the bingo one

  QGroupBox* GroupBox1;
  std::vector<QLineEdit*> Edit; // Edit[0] is `Edit1`, row by row
  QPushButton* BtnAjoutNouveau;
  QPushButton* BtnModifierSCND;
  QPushButton* Button4; // example

  QGroupBox* GroupBoxNoms; // `GroupBox4` of the loto window, `GroupBox6` of the bingo one
  QLineEdit* EdtBoxNomDet;
  QLabel* LblNom;
  QPushButton* BtnRepriseNom;
  QLineEdit* EdtBoxPrenomDet;
  QLabel* LblPrenom;
  QPushButton* BtnReprisePrenom;
  QCheckBox* ChkAjoutJeu;
  QPushButton* BtnBlocDebloc;
  QPushButton* BtnModifier;
  QLabel* LblnfosModif;

  QGroupBox* GroupBox2;
  QListView* ListBoxCartes;

  QLineEdit* Memo1;
  QLineEdit* Memo2;

  // Window state.
  QString Etat_MajAN;        // "N": cards go to the slot of their number; "A": they are appended
  QString AnnulRemiseZeroYN; // "Y" while an action button runs the number check
  QString LaDate;            // written into `Edit` of every card written here
  QString PourMemoNom, PourMemoPrenom;
  QStringList ITG; // the lines of the card list

  // Operations the number check and the controls run.
  void ActivationFrm();
  void MemNumBoxKeyUp();
  void MemNumBoxExit();
  void CtrlEtFormat(int cell);
  void BtnAjoutNouveauClick();
  void BtnModifierSCNDClick();
  void BtnModifierClick();
  void BtnBlocDeblocClick();
  void ListBoxCartesClick();
  void ModifParChgtEdtNumCrt(int number);
  void Remiseazero();
  void BlocEnabledEdits();
  void DeBlocEnabledEdits();
  void Button4Click();
  void BtnRepriseNomClick();
  void BtnReprisePrenomClick();
  QString path() const;

protected:
  TFrmSaisieMan(ShellServices& services, games::manual::Kind kind, QWidget* parent);

  // The kind's own captions, put after the shared ones.
  virtual void MajCaptionNv() = 0;
  virtual void prepareTexts() = 0; // from the settings, at each preparation
  virtual void fillTexts(games::manual::CardEntry& card, bool append) const = 0; // what a writer stores
  virtual void showTexts(const games::manual::StoredCard& card) = 0;
  virtual void storeTexts() = 0; // after an add or a modification
  virtual QString duplicateQuestion() const = 0;
  // The game's balls, which choose its copy of the settings of the two check boxes.
  int ballCount() const { return kind_ == games::manual::Kind::Bingo ? 75 : 90; }

  void showEvent(QShowEvent* event) override;
  // Escape and the window's close button: cells typed and not stored are not lost unasked.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void refuse(const games::manual::Refusal& refusal);
  // Shows `LblnfosModif` for 1300 ms, without blocking the window: its caption after a
  // modification, `text` otherwise.
  void flashModified();
  void flashNotice(const QString& text);

  ShellServices& services_;
  QGridLayout* gridLayout_;  // the cells from its row 1; row 0 is free for column headings
  QVBoxLayout* gridHelp_;    // under the grid, for the kind's help lines
  QVBoxLayout* textsLayout_; // where the kind puts its text controls
  QGroupBox* textsGroup_;

private:
  void applySharedCaptions();
  void buildWindow();
  void buildNumberGroup();
  void buildGrid();
  void buildNamesGroup();
  void buildTextsAndList();
  void connectControls();
  void setMode(games::creatirext::FileStatus status);
  void runNumberCheck(const QString& typed);
  void applyNumberCheck(const games::creatirext::NumberCheck& check);
  bool numberBoxForAction();
  bool writeCard(int number);
  // A failed write ends with its cause.
  bool reportWrite(games::manual::WriteResult result, int number, const platform::FileFailure& failure);
  QStringList cells() const;
  games::manual::CardEntry entry(int number, bool append) const;
  int selectedNumber() const;
  void proposeNextNumber(const games::manual::GameImage& image);
  void refreshList(const games::manual::GameImage& image);
  void numberKeyFilter(QKeyEvent* key, QLineEdit* edit, bool& drop);
  void storeCheck(QCheckBox* box, const shell::settings::Flag& setting);
  void enableGrid(bool enabled);
  void focusFirstCell();
  void focusNumberBox();
  void loadCheck(QCheckBox* box, const shell::settings::Flag& setting);
  // The grid now holds what the file holds, or nothing typed yet.
  void settleGrid() { settledCells_ = cells(); }
  bool keepUnstoredCells();

  games::manual::Kind kind_;
  games::windows::CardListModel* listModel_;
  bool exampleFilling_ = false; // the example fills the grid: no check on leaving a cell
  QStringList shownLines_;      // the card list as the organiser reads it, a line per `ITG` line
  int shownCard_ = -1;          // the card of the list shown in the grid, -1 when none
  QStringList settledCells_;    // the grid as last emptied, loaded or stored
};
