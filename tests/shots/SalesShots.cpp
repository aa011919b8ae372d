/*
 * Pictures the sales windows on the sample game and saves a direct sale as a PDF. A players base
 * named Club.dat is written first with two holders, because the distribution window is then
 * pointed at that file. Print settings are written to the settings store before the direct-sale
 * window is built. That window's print hook saves a PDF in place of presenting the print. The
 * withdrawal and sheets-of-six windows follow, each filled before its picture.
 */
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "games/windows/SaisieMan.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "platform/Paths.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/PlayersBase.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ZFrmVisual.h"
#include "shots/Shots.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBox>
#include <QTreeWidget>

// The sales windows on the sample game, and a direct sale printed for its buyer.
void WindowShots::shootSalesWindows() {
  const QString sample = services.DemoName + QStringLiteral(".dat");
  chooseGame(sample);
  // The addresses folder is created first, because writeBase writes the file straight into it.
  QDir().mkpath(services.fullPath(services.STR_CHEM_ADRESSES_SL));
  // Each entry pairs 0 with a holder. Fields left out of an initialiser keep their defaults, so
  // the second holder has no street or phone.
  sales::playersbase::writeBase(services.fullPath(services.STR_CHEM_ADRESSES_SL) + QStringLiteral("Club.dat"),
                                {{0,
                                  {.Nom = "Martin",
                                   .Prenom = "Léa",
                                   .Adres1 = "3 rue des Lilas",
                                   .CP = "69003",
                                   .Ville = "Lyon",
                                   .Tel = "0472000000"}},
                                 {0, {.Nom = "Dupont", .Prenom = "Marc", .CP = "75001", .Ville = "Paris"}}});
  TfrmGestDist distribution(services, &frmMain);
  distribution.show();
  // The base is named through Label10 before MajLWB runs, so the update works on the file just
  // written.
  distribution.Label10->setText(QStringLiteral("Club.dat"));
  distribution.MajLWB();
  // A range and a single card are given in one entry. VerActSL then runs on that text before the
  // picture is taken.
  distribution.Edit11->setText(QStringLiteral("3-8,12"));
  distribution.VerActSL();
  save(distribution, QStringLiteral("distribution"));
  TfrmGesBAs bases(services, &frmMain);
  save(bases, QStringLiteral("players-bases"));

  // These settings are stored before TfrmVDir is constructed, so the sale window and its print
  // both see them.
  EcrireValeurReg(QStringLiteral("InfImp"), QStringLiteral("A"));
  EcrireValeurReg(QStringLiteral("InfCompA"), QStringLiteral("O"));
  EcrireValeurReg(QStringLiteral("VInfCompA"), QStringLiteral("Loto du club - samedi 14 mars"));
  EcrireValeurReg(QStringLiteral("VInfCompB"), QStringLiteral("Bonne chance !"));
  TfrmVDir sale(services, &frmMain);
  // The print mode is ignored: whatever the sale prints is saved as direct-sale.pdf.
  sale.presentPrint = [this](TMainForm& window, sales::PrintMode) {
    window.SavePdf(folder + QStringLiteral("/direct-sale.pdf"));
  };
  sale.show();
  // A card count and a holder's name fill the sale before its picture. The holder edits are found
  // by the Holder member they stand for.
  sale.Edit9->setText(QStringLiteral("3"));
  sale.holderPanel.edit(&sales::Holder::Nom)->setText(QStringLiteral("Martin"));
  sale.holderPanel.edit(&sales::Holder::Prenom)->setText(QStringLiteral("Léa"));
  save(sale, QStringLiteral("direct-sale"));
  // Predefined style 0 is chosen before Button1Click, so the PDF uses that style.
  sale.RbtStylePreDef->setChecked(true);
  sale.CbxStylePreDef->setCurrentIndex(0);
  sale.Button1Click();

  TfrmRetir withdrawal(services, &frmMain);
  withdrawal.show();
  // The range 501-502 goes through the same VerActSL step as the distribution window.
  withdrawal.Edit11->setText(QStringLiteral("501-502"));
  withdrawal.VerActSL();
  save(withdrawal, QStringLiteral("withdrawal"));
  TfrmGstPlc sheets(services, &frmMain);
  sheets.show();
  // Row 2 of the sheets list is selected, and a holder's name is typed before the picture.
  sheets.ListBox1->item(2)->setSelected(true);
  sheets.holderPanel.edit(&sales::Holder::Nom)->setText(QStringLiteral("Dupont"));
  save(sheets, QStringLiteral("sheets-of-six"));
}
