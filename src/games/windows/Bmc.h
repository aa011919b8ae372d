#pragma once

#include "games/windows/SaisieMan.h"

// The entry of bingo cards (B, I, N, G, O by five rows, free centre) into a manual game,
// with the card's two text lines and its coupon text.
class TFrmBmc : public TFrmSaisieMan {
  Q_OBJECT
public:
  explicit TFrmBmc(ShellServices& services, QWidget* parent = nullptr);

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5; // the column letters
  QGroupBox* GroupBox4;                               // the card texts
  QCheckBox* CheckBox1;                               // "Pas de zone de texte"
  QLineEdit* Memo3;                                   // the coupon text, two lines of 17
  QPushButton* Button5;                               // empties the three texts

  void CheckBox1Click();
  void Button5Click();
  void Memo3Exit(); // leaving or typing in any of the three texts

protected:
  void MajCaptionNv() override;
  void prepareTexts() override;
  void fillTexts(games::manual::CardEntry& card, bool append) const override;
  void showTexts(const games::manual::StoredCard& card) override;
  void storeTexts() override;
  QString duplicateQuestion() const override;
};
