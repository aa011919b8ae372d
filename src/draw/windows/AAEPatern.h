#pragma once

#include "shell/Texts.h"

#include <QDialog>

#include <functional>

class PatternGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ShellServices;

// The editor of the bingo winning patterns: the list of the pattern file, one pattern on
// 25 squares, add, replace and delete.
class TFrmPat : public QDialog {
  Q_OBJECT
public:
  explicit TFrmPat(ShellServices& services, QWidget* parent = nullptr);

  // Called after every change so the open draw preparation lists the patterns again.
  std::function<void()> refreshPatternLists;

  // Opens a new editor modally; it does not open when the patterns folder cannot be made.
  static void open(ShellServices& services, QWidget* parent, std::function<void()> refreshPatternLists);

  QLabel *Label1, *Label2, *Label3, *Label4;
  QGroupBox* GroupBox1;
  QLineEdit* Edit2; // the pattern's name
  QTreeWidget* ListView1;
  PatternGrid* Squares;
  QPushButton *Button1, *Button2, *Button3, *Button4;

  // False when the patterns folder is missing and cannot be made.
  bool FormShow();
  void ListView1Click();
  void Button2Click(); // add
  void Button1Click(); // replace
  void Button3Click(); // delete
  void Button4Click(); // all squares white

private:
  void MajCaptionNv();
  void MajLWBP();
  QString patternFile() const;
  QString patternFolder() const;
  bool fileMissing(TextId text);                // says so with UI text `text`
  bool refusedSquares(const QString& noSquare); // `noSquare`: said when no square is black
  int selectedId() const;                       // -1 without a selected row
  // The pattern the editor shows, by its name in the list; false, after saying how to show
  // one, when none is shown.
  bool shownPattern(int& id, QString& name) const;
  bool confirm(const QString& name, const QString& ending);
  void clearEditor();
  void saveFailed(const QString& cause);
  ShellServices& services_;
  // The pattern the squares and the name were loaded from, -1 when none: Replace and Delete
  // act on it, whatever row the list highlights.
  int shownId_ = -1;
};
