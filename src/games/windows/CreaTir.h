#pragma once

#include "games/CreaTirExt.h"
#include "games/RandomSource.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class ShellServices;

// The automatic creation window: a name, loto or bingo, and a new game is written.
// The game is built in slices from a zero-delay timer so that the window keeps
// painting its progress, and it cannot be closed until the game is written.
class TfrmCreaTir : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCreaTir(ShellServices& services, QWidget* parent = nullptr,
                       RandomSource& random = systemRandom());
  ~TfrmCreaTir() override;

  // The components of the window.
  QGroupBox* GbxCreation;
  QLabel* LblNomTirage;
  QLineEdit* EdtNomTirage;
  QGroupBox* GbxChoix;
  QRadioButton* RbtChoixLoto;
  QRadioButton* RbtChoixBingo;
  QPushButton* BtnLancement;
  QGroupBox* GbxGauge;
  QProgressBar* ProgressBar1;
  QLabel* Label1;
  QProgressBar* PrgsBar;
  QStatusBar* StatusBar1;

  void BtnLancementClick();
  void CreationJeuLoto();
  void CreationJeuBingo();
  // A game is being written: the name panel is hidden until it is done.
  bool writing() const;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override; // Escape

private:
  void FormCreate();
  void FormShow();
  bool FormCloseQuery() const;
  void RbtChoixLotoClick();
  void RbtChoixBingoClick();
  void startCreation(games::gamefile::GameType type);
  void buildSlice();
  void showProgress();
  void endCreation(bool succeeded);

  ShellServices& services_;
  RandomSource& random_;
  std::unique_ptr<games::creatirext::AutoGame> game_;
  QString path_;
  QTimer slices_;
  QElapsedTimer sinceProgress_;
};
