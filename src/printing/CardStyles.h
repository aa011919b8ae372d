#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

class InterfaceTexts;

// The 60 predefined card styles: a decorative font, a colour scheme and one or two
// printed copies of each number per cell. Entry 0 stands for "no style".
struct CardStyle {
  QString NmPl;         // font family of the numbers (and of every text on 90-ball cards)
  QString NmFicPl;      // its TrueType file in the program folder
  int NbElt = 1;        // 1: one centred number; 3: a large number and a small copy
  int PlTG = 44;        // the single or large number, points
  int PlHT = 44;        // carried, unused
  int PlBS = 12;        // the small copy
  int PlNum = 12;       // the card number in its boxes
  int PlTxtPers = 12;   // the card's two text lines
  int PlTxtPub = 12;    // the publicity line
  int Rectif1 = 100;    // units between a cell's top and its large number
  QColor Fcl, Mcl, Ccl; // lines and borders, empty cells, card background
  QString Spe;          // carried, unused
};

inline constexpr int kStyleCount = 60;

// `StylesPreDef`: entries 1 to 60 (entry 0 is an empty style).
const std::array<CardStyle, kStyleCount + 1>& StylesPreDef();

// The 61 captions of the style lists, entry 0 first, in the interface language.
QStringList styleCaptions(const InterfaceTexts& texts);

// The five bar-code corner captions of the windows that offer them, "none" first, and
// the corner code of each ("", "HD", "HG", "BD", "BG").
QStringList barCodeCornerCaptions(const InterfaceTexts& texts);
QString barCodeCorner(int index);
