/*
 * Photographs the model editor and its dialogs, then prints a model made in it. The shots first
 * write a logo picture into the pictures folder and open the editor on a built-in model. They save
 * each style page of its card frame, then make a new model through a replaced askNewModel and add
 * a card and an image to it. Fields are filled by setting the text and then signalling or calling
 * the handler a user's edit would trigger. After the model is saved, each dialog is shot in turn,
 * and five sample cards are printed with the new model to a PDF in the session folder.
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
#include "models/BuiltInModels.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "models/windows/ColourButton.h"
#include "models/windows/FrmPresAide.h"
#include "platform/RecordFile.h"
#include "platform/windows/DesktopAlert.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ZFrmVisual.h"
#include "shots/Shots.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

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

// The model editor on a built-in model, the pages of its element frames and its dialogs;
// then a model made in it, printed with sample cards.
void shootModelEditor(const ShotSession& session) {
  ShellServices& services = session.services;
  TfrmMain& frmMain = session.frmMain;
  const QString& folder = session.folder;
  // save forwards each capture to the session, which writes the shot under its name.
  const auto save = [&session](QWidget& window, const QString& shot) { session.save(window, shot); };
  // The logo is blue with a yellow rectangle inset 40 pixels, running from x 40 to 280 and from y
  // 40 to 160.
  QImage logo(320, 200, QImage::Format_RGB32);
  logo.fill(QColor(40, 90, 160));
  QPainter(&logo).fillRect(40, 40, 240, 120, QColor(250, 200, 40));
  logo.save(services.fullPath(services.STR_CHEM_PRES_IMG_SL) + QStringLiteral("Logo du club.jpg"));
  TFrmPresntCart editor(services, &frmMain);
  editor.resize(1600, 1000);
  editor.show();
  // The built-in model at index 12 is looked up by its name in the services' language, so findText
  // matches the entry in the combo box.
  const QString example = models::builtInModels()[12].name(services.english());
  editor.CbxChoixModele->setCurrentIndex(editor.CbxChoixModele->findText(example));
  save(editor, QStringLiteral("model-editor"));
  TAncestorFrame1* card = editor.frame(1);
  // When frame 1 does not exist the loop does not run. Style pages are numbered from 1 in the shot
  // names.
  for (int page = 0; card && page < card->PgCtrlPresBas->count(); ++page) {
    card->PgCtrlPresBas->setCurrentIndex(page);
    save(editor, QStringLiteral("model-frame-style%1").arg(page + 1));
  }
  // askNewModel is replaced by fixed answers, so adding a model asks nothing and always creates
  // the same one.
  editor.editor.askNewModel = [] {
    return std::optional<models::NewModelAnswers>(
        models::NewModelAnswers{QStringLiteral("Soirée du club"), {"Port", "A4", "2", "LT"}});
  };
  editor.BtnAjoutModele->click();
  editor.BtnAjoutCarte->click();
  editor.BtnAjoutImage->click();
  // Frames 3 and 2 are edited only if they exist after the additions.
  if (TAncestorFrame1* picture = editor.frame(3)) {
    picture->CbxChoixImage->setCurrentIndex(0);
    // setCurrentIndex does not emit textActivated, which Qt sends only on a user's choice, so the
    // signal is sent by hand to make the frame take the first picture.
    emit picture->CbxChoixImage->textActivated(picture->CbxChoixImage->currentText());
    picture->EdtGauchImage->setText(QStringLiteral("60"));
    // Each value is followed by fieldKeyUp on its field, as a key release would be, so the frame
    // takes the typed number.
    picture->fieldKeyUp(picture->EdtGauchImage);
    picture->EdtHautImage->setText(QStringLiteral("215"));
    picture->fieldKeyUp(picture->EdtHautImage);
    picture->EdtImageLong->setText(QStringLiteral("60"));
    picture->fieldKeyUp(picture->EdtImageLong);
    picture->EdtImageLargeur->setText(QStringLiteral("40"));
    picture->fieldKeyUp(picture->EdtImageLargeur);
  }
  if (TAncestorFrame1* second = editor.frame(2)) {
    second->EdtCasesMargeHaut->setText(QStringLiteral("120"));
    second->fieldKeyUp(second->EdtCasesMargeHaut);
    second->ClrFondCasePleine->choose(QColor(255, 230, 150));
    second->RbtAfficherTxt->click();
    second->EdtTxtA->setText(QStringLiteral("Loto du club - carte #"));
    // setText does not emit textEdited, so the signal is sent by hand to make the frame take the
    // new text.
    emit second->EdtTxtA->textEdited(second->EdtTxtA->text());
  }
  // The model is saved before the page shots, so they show it stored.
  editor.BtnEnrgSlt->click();
  editor.PageControl1->setCurrentIndex(2);
  save(editor, QStringLiteral("model-frame-picture"));
  editor.PageControl1->setCurrentIndex(1);
  save(editor, QStringLiteral("model-frame-cells"));
  TFrmCreationMdl creation(services, &editor);
  creation.EdtNouveauCrNom->setText(QStringLiteral("Loto de printemps"));
  save(creation, QStringLiteral("model-new"));
  TFrmModeleEnrgSous saveAs(services, QStringLiteral("Soirée du club"), &editor);
  save(saveAs, QStringLiteral("model-save-as"));
  TFrmChxImage library(services, &editor);
  library.show();
  library.CbxListeImage->setCurrentIndex(0);
  library.CbxListeImageChange(library.CbxListeImage->currentText());
  save(library, QStringLiteral("model-pictures"));
  library.hide();
  TFrmAidePerson help(services, &editor);
  // The help pages are numbered from 0 in their shot names, unlike the style pages.
  for (int page = 0; page < help.PageControl1->count(); ++page) {
    help.PageControl1->setCurrentIndex(page);
    save(help, QStringLiteral("model-help%1").arg(page));
  }
  help.hide();
  editor.hide();

  TMainForm print(services);
  // Five sample cards of 90-ball lines are printed with the model saved above, and the print is
  // written as a PDF into the session folder.
  print.EnvoiInfosImpressionIM(QStringLiteral("Soirée du club"), printLines(5, printLine90), {}, {}, {}, {},
                               {}, {});
  print.SavePdf(folder + QStringLiteral("/model-made-in-editor.pdf"));
}
