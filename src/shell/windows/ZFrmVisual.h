#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;
class ShellServices;
namespace platform {
class RecordLayout;
}
namespace shell::viewer {
class CardTableModel;
}

// The card viewer: every card of one game in a grid that sorts by any column. It only
// reads the game file.
class TFrmVisual : public QDialog {
  Q_OBJECT
public:
  // The game's kind as the games subsystem tells it ("US" for 75 balls), by file name.
  using TypeOfGame = std::function<QString(const QString& NmFl)>;
  // `cardLayout` is the layout of the game file's records.
  TFrmVisual(ShellServices& services, const platform::RecordLayout& cardLayout, TypeOfGame rechercheTypeTir,
             QWidget* parent = nullptr);
  ~TFrmVisual() override;

  QLabel* Label1;       // the sorting hint
  QGroupBox* GroupBox1; // frame of the game list
  QComboBox* ComboBox1; // the games
  QTableView* Lwc;      // the cards
  shell::viewer::CardTableModel* model() const { return model_; }

  QString nomf;       // full path of the game shown
  QString NomFichier; // its file name, with ".dat"
  QString TypeTirage; // "Loto" or "Bingo"

  void FormShow();
  void ComboBox1Change();
  void RechercheLwCarte();
  void CreationListeCarteCbx();
  void MajCaptionNv();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void choisirFichier(); // nomf and NomFichier from the list's entry
  void typeDuJeu();
  ShellServices& services_;
  const platform::RecordLayout& layout_;
  TypeOfGame rechercheTypeTir_;
  shell::viewer::CardTableModel* model_;
};
