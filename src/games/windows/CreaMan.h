#pragma once

#include "games/windows/SaisieMan.h"

class QRadioButton;

// The entry of loto cards (nine columns by three rows) into a manual game, with the two
// text lines of the card and the update of a file of the earlier layout.
class TfrmCreaMan : public TFrmSaisieMan {
  Q_OBJECT
public:
  explicit TfrmCreaMan(ShellServices& services, QWidget* parent = nullptr,
                       RandomSource& random = systemRandom());

  QLabel *Label4, *Label5, *Label6, *Label8; // help lines under the grid
  QGroupBox* GroupBox5;                      // the card texts
  QRadioButton* RadioButton1;                // "Oui": the texts are written on the cards
  QRadioButton* RadioButton2;                // "Non"
  QString ActivMajYN;

  void BtnMiseAJourTirageClick();
  void Button2Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void MemoTxtComptRegistre();

protected:
  void MajCaptionNv() override;
  void prepareTexts() override;
  void fillTexts(games::manual::CardEntry& card, bool append) const override;
  void showTexts(const games::manual::StoredCard& card) override;
  void storeTexts() override { MemoTxtComptRegistre(); }
  QString duplicateQuestion() const override;

private:
  void loadMemos();
  RandomSource& random_;
};
