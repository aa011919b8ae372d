/*
 * Holds the model editor's logic. It lists the models of one kind from the store and opens one
 * into model_, keeping a copy in saved_ against which changed() compares. It also runs the save,
 * create, save-as and delete flows, each asking before unsaved changes would be lost.
 * NomAncienFichier_ names the open file and is empty while no model is current; most flows branch
 * on it. counts_ holds the tabbed elements, cards and pictures: arrangeElements sets it on
 * opening, and adding or deleting an element keeps it up to date. open is where openings_ grows;
 * open, writeCurrent and saveAsNew each reset saved_.
 */
#include "models/ModelEditor.h"

#include "platform/Notices.h"
#include "platform/PageDocument.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"

namespace models {

using namespace models::tprespers;

namespace {

bool validFor(const Element& e, const char* kind) {
  // Both conditions must hold: valid for printing is exactly "Y", and the kind matches.
  return e.text(ValidePourImpressYN) == QLatin1String("Y") && e.text(CarteOuImageCI) == QLatin1String(kind);
}

// A question without icon, titled with the program's name like every other box.
bool confirmed(const QString& question) {
  // Only Yes counts as confirmation.
  return platform::notices().messageBox(question, platform::applicationTitle(), platform::NoticeIcon::None,
                                        platform::NoticeButtons::YesNo) == platform::mrYes;
}
} // namespace

ModelEditor::ModelEditor(const InterfaceTexts& texts, const DataPaths& paths)
    : texts_(texts), store_(texts, paths) {}

// Field by field; the record number each element carries from its file is not a value.
bool ModelEditor::changed() const {
  for (int n = 1; n <= ElementCount; ++n)
    for (int f = IdPres + 1; f < FieldCount; ++f) {
      const auto field = Field(f);
      if (model_[n].text(field) != saved_[n].text(field) ||
          model_[n].number(field) != saved_[n].number(field))
        return true;
    }
  return false;
}

QString ModelEditor::caption(int n) const {
  // Any kind but "I", empty included, gets the card name.
  const bool picture = model_[n].text(CarteOuImageCI) == QLatin1String("I");
  return texts_.text(picture ? texts::PictureElementName : texts::CardElementName).arg(n);
}

void ModelEditor::fillList() { list_ = store_.CreationListeCbxPresentation(lotos_); }

int ModelEditor::indexOf(const QString& name) const {
  // Searches from the end, so of names equal but for case the last wins: in ["A", "b", "B"], "b"
  // gives 2. A name not found gives 0; an empty list gives -1.
  for (int i = int(list_.size()) - 1; i >= 0; --i)
    if (list_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return list_.isEmpty() ? -1 : 0;
}

void ModelEditor::clearModel() {
  model_ = Model{};
  // An empty model still carries the kind of the list on show.
  model_.STR_GLB_CHEM_LT_BNG = lotos_ ? QStringLiteral("LT") : QStringLiteral("BNG");
  counts_ = {};
}

// Tabs show elements 1 to n: the valid elements that get a tab come first, in their order,
// then the valid ones past the limits (kept and written back), then the rest. A file with
// a gap between valid elements thus opens with every valid element on its own tab.
void ModelEditor::arrangeElements() {
  std::vector<Element> tabs, kept, rest;
  counts_ = {};
  for (int n = 1; n <= ElementCount; ++n) {
    const Element& e = model_[n];
    // At most MaxCardTabs cards and MaxPictures pictures get tabs; a 26th valid card goes to
    // `kept`.
    if (validFor(e, "C") && counts_.cards < MaxCardTabs) {
      ++counts_.cards;
      tabs.push_back(e);
    } else if (validFor(e, "I") && counts_.pictures < MaxPictures) {
      ++counts_.pictures;
      tabs.push_back(e);
    } else if (validFor(e, "C") || validFor(e, "I")) {
      kept.push_back(e);
    } else {
      rest.push_back(e);
    }
  }
  // Counts only the tabbed elements. Every element lands in exactly one group, so the write-back
  // below refills all slots.
  counts_.elements = int(tabs.size());
  int n = 1;
  for (const auto* group : {&tabs, &kept, &rest})
    for (const Element& e : *group)
      model_[n++] = e;
}

void ModelEditor::open(int index) {
  // current_ follows the index even when it is out of range; the model is emptied first, so a
  // failed read leaves it empty.
  current_ = index;
  NomAncienFichier_.clear();
  clearModel();
  if (index >= 0 && index < list_.size()) {
    const QString name = list_[index].trimmed();
    // A missing or damaged file leaves no model current (the store said why).
    if (store_.LectFichPresentation(name + kModelFileSuffix, model_) == ReadResult::Read) {
      arrangeElements();
      NomAncienFichier_ = name;
    }
  }
  // Set even after a failed read, so changed() starts false.
  saved_ = model_;
  ++openings_;
}

int ModelEditor::askSave() const {
  return platform::notices().messageBox(texts_.text(texts::SaveModelChangesQuestion),
                                        texts_.text(texts::DocumentModifiedTitle),
                                        platform::NoticeIcon::Question, platform::NoticeButtons::YesNoCancel);
}

// A model whose file has gone since it was opened is written again under its name.
bool ModelEditor::writeCurrent() {
  if (NomAncienFichier_.isEmpty() || !store_.CreaFichPresentation(NomAncienFichier_, model_)) return false;
  saved_ = model_;
  return true;
}

bool ModelEditor::leaveModel() {
  // With no current model or nothing changed, the model is left without asking. Yes saves and
  // blocks if the save fails, No discards, and Cancel blocks.
  if (NomAncienFichier_.isEmpty() || !changed()) return true;
  switch (askSave()) {
  case platform::mrYes: return writeCurrent();
  case platform::mrNo: return true;
  default: return false;
  }
}

void ModelEditor::FormShow() {
  markers_ = false;
  fillList();
  open(list_.isEmpty() ? -1 : 0);
}

void ModelEditor::CbxChoixModeleChange(int index) {
  // When the model may not be left, the current model and index stay as they are.
  if (leaveModel()) open(index);
}

void ModelEditor::setKind(bool lotos) {
  if (!leaveModel()) return;
  lotos_ = lotos;
  fillList();
  open(list_.isEmpty() ? -1 : 0);
}

// With a current model, saves only when something changed. Without one, a model is created:
// unchanged or Yes keeps the edited elements, No starts anew, Cancel does nothing.
void ModelEditor::BtnEnrgSltClick() {
  if (!NomAncienFichier_.isEmpty()) {
    if (changed()) writeCurrent();
    return;
  }
  if (!changed()) return create(true);
  switch (askSave()) {
  case platform::mrYes: return create(true);
  case platform::mrNo: return create(false);
  default: return;
  }
}

void ModelEditor::BtnAjoutModeleClick() {
  // An unsaved new model with changes gets the same question as in saving; otherwise the current
  // model is left, then a fresh model is created.
  if (NomAncienFichier_.isEmpty() && changed()) {
    switch (askSave()) {
    case platform::mrYes: return create(true);
    case platform::mrNo: return create(false);
    default: return;
    }
  }
  if (leaveModel()) create(false);
}

void ModelEditor::BtnEnregSousClick() {
  if (NomAncienFichier_.isEmpty()) return BtnEnrgSltClick();
  if (!changed()) return saveAsNew();
  switch (askSave()) {
  // Save-as goes on only when writing the current model succeeded.
  case platform::mrYes:
    if (writeCurrent()) saveAsNew();
    return;
  case platform::mrNo: return saveAsNew();
  default: return;
  }
}

void ModelEditor::create(bool keep) {
  // Without a dialog, or with an empty name, nothing happens.
  if (!askNewModel) return;
  const std::optional<NewModelAnswers> answers = askNewModel();
  if (!answers || answers->name.isEmpty()) return;
  Model created;
  // Elements being edited keep the page, mode and game they were made for; with none,
  // the model starts anew from the answers.
  if (keep && counts_.elements > 0) {
    created = model_;
    // Kept elements take the answers' page, mode and game only when element 1 has no game kind.
    if (created[1].text(TypeLtBng).isEmpty()) setModelWide(created, answers->wide);
  } else {
    setModelWide(created, answers->wide);
    newCardElement(created[1], answers->wide, texts_.text(texts::CardElementName).arg(1));
  }
  // Element 1's game decides which list and folder tag the new file gets.
  const bool lotos = !isBingo(created[1].text(TypeLtBng));
  created.STR_GLB_CHEM_LT_BNG = lotos ? QStringLiteral("LT") : QStringLiteral("BNG");
  // A failed write leaves the editor as it was; on success, the new file is opened from disk,
  // which arranges it and resets saved_.
  if (!store_.CreaFichPresentation(answers->name, created)) return;
  lotos_ = lotos;
  fillList();
  open(indexOf(answers->name));
}

void ModelEditor::saveAsNew() {
  if (!askSaveAsName) return;
  const QString name = askSaveAsName(NomAncienFichier_).trimmed();
  // A base model is never replaced: say so before asking whether to replace it.
  if (name.isEmpty() || store_.refuseBase(name)) return;
  const QString folder = store_.modelFolder(model_.STR_GLB_CHEM_LT_BNG);
  // Asks before replacing only when the new name differs from the current one regardless of case
  // and a file of that name exists; the same name is overwritten without asking.
  if (name.compare(NomAncienFichier_, Qt::CaseInsensitive) != 0 &&
      !findFileNoCase(folder, name + kModelFileSuffix).isEmpty() &&
      platform::notices().messageBox(texts_.text(texts::ReplaceExistingModelQuestion),
                                     texts_.text(texts::ModelSaveAsTitle), platform::NoticeIcon::Question,
                                     platform::NoticeButtons::YesNo) != platform::mrYes)
    return;
  // The model stays in memory and is not reopened: the index and name now point at the new file,
  // and openings_ does not move, so the tabs are not rebuilt.
  if (!store_.CreaFichPresentation(name, model_)) return;
  lotos_ = model_.STR_GLB_CHEM_LT_BNG == QLatin1String("LT");
  fillList();
  current_ = indexOf(name);
  NomAncienFichier_ = name;
  saved_ = model_;
}

void ModelEditor::BtnSupprModeleClick() {
  // Deletion needs a current model, a Yes and a successful delete; the first model of the
  // refreshed list then opens.
  if (NomAncienFichier_.isEmpty()) return;
  if (!confirmed(texts_.text(texts::DeleteModelQuestion))) return;
  if (!store_.deleteModel(NomAncienFichier_, model_.STR_GLB_CHEM_LT_BNG)) return;
  fillList();
  open(list_.isEmpty() ? -1 : 0);
}

bool ModelEditor::FormCloseQuery() { return leaveModel(); }

bool ModelEditor::BtnAjoutCarteClick() { return addElement(false, texts_.text(texts::MaximumCardsPerModel)); }

bool ModelEditor::BtnAjoutImageClick() {
  return addElement(true, texts_.text(texts::MaximumPicturesPerModel));
}

bool ModelEditor::addElement(bool picture, const QString& limitMessage) {
  // Cards are capped at MaxAddedCards (24), below MaxCardTabs (25), so a model opened with 25
  // cards cannot add another.
  int& count = picture ? counts_.pictures : counts_.cards;
  if (count >= (picture ? MaxPictures : MaxAddedCards)) {
    platform::notices().showMessage(limitMessage);
    return false;
  }
  ++count;
  // The new element takes the next slot: with 3 elements, it becomes element 4.
  const int n = ++counts_.elements;
  const ModelWide w = wide();
  // A new element starts empty but for the model's page, mode and game.
  clearElement(n, w);
  // Set before the defaults, because caption(n) reads this kind to choose "Card" or "Picture".
  model_[n].setText(CarteOuImageCI, picture ? QStringLiteral("I") : QStringLiteral("C"));
  if (picture)
    newPictureElement(model_[n], caption(n));
  else
    newCardElement(model_[n], w, caption(n));
  return true;
}

void ModelEditor::clearElement(int n, const ModelWide& wide) {
  Element& e = model_[n];
  e = Element{};
  e.setText(Orientation, wide.orientation);
  e.setText(FormatPageA4A3, wide.paper);
  e.setText(SensCartCase1CaseCart2, wide.mode);
  e.setText(TypeLtBng, wide.kind);
}

bool ModelEditor::BtnSupprimerCarteClick() {
  // Only the last element can be removed. With exactly one element a message is shown; with none,
  // the call simply returns false.
  const int n = counts_.elements;
  if (n == 1) platform::notices().showMessage(texts_.text(texts::CardCannotBeDeleted));
  if (n <= 1) return false;
  if (!confirmed(texts_.text(texts::DeleteLastItemQuestion))) return false;
  // Any kind but "I" is counted as a card.
  if (model_[n].text(CarteOuImageCI) == QLatin1String("I"))
    --counts_.pictures;
  else
    --counts_.cards;
  clearElement(n, wide());
  --counts_.elements;
  return true;
}

bool ModelEditor::RepCartesChkClick(bool on) {
  // Reopening would discard unsaved changes, so the toggle is refused while there are any.
  if (changed()) {
    platform::notices().showMessage(texts_.text(texts::SaveBeforeToggleMarkers));
    return false;
  }
  markers_ = on;
  open(current_);
  return true;
}

// Bounds and game come from the model-wide values of element 1.
bool ModelEditor::recompute(int n) { return recomputeByMode(model_[n], limits(), wide().bingo()); }

bool ModelEditor::checkPicture(int n) { return ControleCalculMajArrImageCarte(model_[n], limits()); }

bool ModelEditor::centre(int n) {
  if (!confirmed(texts_.text(texts::CenterCardHorizontallyQuestion))) return false;
  return CentrageCarte(model_[n], limits(), wide());
}

bool ModelEditor::RepriseCartePreced(int n) {
  const StyleSource source = styleSource(model_, n);
  // A refusal is reported before the question, so only a possible copy is ever asked about.
  if (source.refusal != StyleSourceRefusal::None) {
    platform::notices().showMessage(styleRefusalMessage(source.refusal, texts_.english()));
    return false;
  }
  if (platform::notices().messageBox(texts_.text(texts::CopyPreviousCardStyleQuestion),
                                     texts_.text(texts::CardStyleTitle), platform::NoticeIcon::Question,
                                     platform::NoticeButtons::YesNoCancel) != platform::mrYes)
    return false;
  copyStyle(model_[source.element], model_[n]);
  // The copied sizes are recomputed in the target's own mode; the result of that check is not
  // used, and true is returned either way.
  recompute(n);
  return true;
}

void ModelEditor::drawPreview(platform::PageDocument& doc, const RenderOptions& options) const {
  doc.clear();
  // Renders from a copy, so whatever the render writes into its model leaves the editor's model
  // and changed() untouched.
  Model shown = model_;
  LancementImpressionL(doc, shown, options, markers_);
}

} // namespace models
