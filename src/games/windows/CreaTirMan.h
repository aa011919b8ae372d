#pragma once

#include "games/RandomSource.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class ShellServices;
class TFrmSaisieMan;

// The entry to manual games: create a new empty loto or bingo game, or pick a manual
// game and hand it to the entry window of its kind.
class TFrmCreaTirMan : public QDialog {
  Q_OBJECT
public:
  explicit TFrmCreaTirMan(ShellServices& services, QWidget* parent = nullptr,
                          RandomSource& random = systemRandom());

  QGroupBox* GroupBox1;
  QGroupBox* GroupBox3;
  QLineEdit* EdtNomTirageManuel;
  QPushButton* Button1; // create a 90-ball game
  QPushButton* Button3; // create a 75-ball game
  QGroupBox* GroupBox2;
  QComboBox* ComboBox1;
  QLabel* LblTp;        // hidden: the chosen game's type, "" or "US"
  QPushButton* Button2; // complete a 90-ball game
  QPushButton* Button4; // complete a 75-ball game
  QStatusBar* StatusBar1;

  void InitialFrm();
  void MajCaptionNv();
  void MajPresentation();
  void CreationListeCarteCbxMan();
  void Button1Click();
  void Button3Click();
  void Button2Click();
  void Button4Click();
  void ComboBox1Change();

  // Shows an entry window modally; tests replace it so that nothing waits.
  std::function<void(TFrmSaisieMan&)> showEntry;

protected:
  void showEvent(QShowEvent* event) override;
  // Keys typed into the list are dropped (`ComboBox1KeyPress`): a letter must not choose
  // another game behind the organiser's back.

private:
  void FormCreate();
  QString selectedType() const;
  void openEntry(TFrmSaisieMan& entry);

  ShellServices& services_;
  RandomSource& random_;
};
