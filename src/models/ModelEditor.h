#pragma once

#include "models/ElementRules.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "models/TPresPers.h"

#include <QStringList>

#include <functional>
#include <optional>

class DataPaths;
class InterfaceTexts;

// The model editor without its widgets: the list of models of one game kind, the open
// model and its saved state, the save question before anything would be lost, new models,
// save-as, deletion to the trash, closing, and the elements with their limits. Questions
// and messages go through the notices; the two naming dialogs are call-backs. After each
// operation the window shows what `model()`, `counts()`, `list()` and `currentIndex()` say,
// rebuilding every tab when `openings()` has moved on.
namespace models {

struct NewModelAnswers {
  QString name; // cleaned, not a base model, no model of either kind
  ModelWide wide;
};

struct ElementCounts {
  int elements = 0, cards = 0, pictures = 0;
  bool operator==(const ElementCounts&) const = default;
};

class ModelEditor {
public:
  // Cards and pictures the add buttons allow, and the tabs a model read from its file gets.
  static constexpr int MaxAddedCards = 24, MaxCardTabs = 25, MaxPictures = 5;

  ModelEditor(const InterfaceTexts& texts, const DataPaths& paths);

  // The new-model dialog: its answers, nothing when it was closed without confirming.
  std::function<std::optional<NewModelAnswers>()> askNewModel;
  // The save-as dialog, shown with the current model's name: the new name, empty when cancelled.
  std::function<QString(const QString& current)> askSaveAsName;

  const models::tprespers::Model& model() const { return model_; }
  models::tprespers::Element& element(int n) { return model_[n]; }
  bool lotos() const { return lotos_; }
  const QStringList& list() const { return list_; }
  int currentIndex() const { return current_; }
  // The model whose values the editor holds; empty while none is current.
  const QString& NomAncienFichier() const { return NomAncienFichier_; }
  const ElementCounts& counts() const { return counts_; }
  // Grows each time a model is opened: the window then rebuilds every tab.
  int openings() const { return openings_; }
  // Some value differs from the model as it was opened or last saved.
  bool changed() const;
  bool markers() const { return markers_; }
  // The tab caption of element n: "Card3", "Picture4" ("Carte3", "Image4").
  QString caption(int n) const;

  // Window shown: the list of the kind chosen, its first model opened; markers off.
  void FormShow();
  // Another entry of the list chosen, or the same one reloaded ("Refresh").
  void CbxChoixModeleChange(int index);
  void setKind(bool lotos);
  void BtnEnrgSltClick();
  void BtnEnregSousClick();
  void BtnAjoutModeleClick();
  void BtnSupprModeleClick();
  // True when the window may close.
  bool FormCloseQuery();
  bool BtnAjoutCarteClick();
  bool BtnAjoutImageClick();
  bool BtnSupprimerCarteClick();
  // Element markers on the preview; refused (false) while there are unsaved changes.
  bool RepCartesChkClick(bool on);

  // What the element frames use: the model-wide values, the bounds, and the rules run
  // on element n after a change, each true when the preview is to be drawn again.
  ModelWide wide() const { return modelWide(model_); }
  ElementLimits limits() const { return limitsFor(wide()); }
  bool recompute(int n);
  bool checkPicture(int n);
  bool centre(int n);
  // Copies the style of the nearest earlier card into element n, after the question.
  bool RepriseCartePreced(int n);

  // The one-page preview of the open model with sample cards.
  void drawPreview(platform::PageDocument& doc, const RenderOptions& options) const;

private:
  void fillList();
  int indexOf(const QString& name) const;
  void open(int index);
  void arrangeElements();
  bool addElement(bool picture, const QString& limitMessage);
  // Empties element n but for the model's page, mode and game, which every element keeps.
  void clearElement(int n, const ModelWide& wide);
  void clearModel();
  // The save question when the open model has changes: false on Cancel or a failed save.
  bool leaveModel();
  int askSave() const;
  bool writeCurrent();
  // `RetourSimpleCreationNvMdl`: `keep` writes the elements being edited under the new name.
  void create(bool keep);
  void saveAsNew();

  const InterfaceTexts& texts_;
  PresModelStore store_;
  models::tprespers::Model model_, saved_;
  bool lotos_ = true;
  QStringList list_;
  int current_ = -1;
  QString NomAncienFichier_;
  ElementCounts counts_;
  int openings_ = 0;
  bool markers_ = false;
};

} // namespace models
