/*
 * Shows a project's texts next to a tree of its diagrams. The texts are edited as copies that the
 * caller fetches through the getters, whereas the tree refers to the live diagrams by pointer.
 * Selecting an item sets m_selected, and OnDiagramInfo opens the properties of that diagram. After
 * an OK there, FillTree rebuilds the whole tree and clears the selection.
 */
#include "dialogs/project/DlgProjectProperties.h"

#include <QTreeWidget>

#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/ProjectDialogRequests.h"
#include "dialogs/project/ProjectDialogSupport.h"
#include "model/DiagramBase.h"
#include "model/ProjectDiagrams.h"

using namespace projectprops;

namespace {
// Each diagram item keeps its diagram; model items keep none.
constexpr int kDiagramData = Qt::UserRole;

DialogTemplate ProjectPropertiesTemplate() {
  using K = ControlKind;
  return {CDlgProjectProperties::kTemplateId,
          "Projekteigenschaften",
          {
              {kIdStatic, K::Label, "&Diagramme"},
              {kDiagrams, K::Tree, "", 0, 0, 260, 240},
              {kDiagramInfo, K::PushButton, "Diagramminfo", 0, kDisabled},
              {kIdStatic, K::Label, "&Name", 0, kNewColumn},
              {kName, K::Edit, "", 0, 0, 240},
              {kIdStatic, K::Label, "&Version"},
              {kVersion, K::Edit},
              {kIdStatic, K::Label, "Autor(en)"},
              {kAuthors, K::MultiLineEdit},
              {kIdStatic, K::Label, "&Beschreibung"},
              {kDescription, K::MultiLineEdit, "", 0, 0, 0, 100},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDiagramBase* DiagramOf(const QTreeWidgetItem* item) {
  // A model item carries no data, so the conversion yields 0 and thus null, the same result as for
  // no item at all.
  return item ? reinterpret_cast<CDiagramBase*>(item->data(0, kDiagramData).value<quintptr>()) : nullptr;
}
}  // namespace

CDlgProjectProperties::CDlgProjectProperties(CProjectDiagrams* project, const ProjectTexts& texts, QWidget* parent)
    : CDlgBase(ProjectPropertiesTemplate(), parent),
      m_description(texts.description),
      m_name(texts.name),
      m_authors(texts.authors),
      m_version(texts.version),
      m_project(project) {
  OnChanged(kDiagrams, [this] { OnSelection(); });
  OnClicked(kDiagramInfo, [this] { OnDiagramInfo(); });
}

void CDlgProjectProperties::DoDataExchange(CDataExchange& dx) {
  dx.Text(kDescription, m_description);
  dx.Text(kName, m_name);
  dx.Text(kAuthors, m_authors);
  dx.Text(kVersion, m_version);
}

void CDlgProjectProperties::OnInitDialog() {
  FillTree();
  UpdateData(false);
}

void CDlgProjectProperties::FillTree() {
  auto* tree = GetItem<QTreeWidget>(kDiagrams);
  if (!tree) return;
  Filling filling(*this);
  tree->clear();
  // Clearing the tree removes the selected item, so the pointer and the button are reset with it;
  // a diagram must be selected again after each refill.
  m_selected = nullptr;
  EnableItem(kDiagramInfo, false);
  if (!m_project) return;
  tree->setIconSize(QSize(16, 16));
  // Indexed by the analysis flag. An item is created when the first diagram of its model turns up,
  // so a model without diagrams does not appear.
  QTreeWidgetItem* models[2] = {nullptr, nullptr};  // design, analysis
  QTreeWidgetItem* lastTop = nullptr;
  for (CDiagramBase* d : m_project->GetDiagrams()) {
    const int analysis = d->IsAnalysis() ? 1 : 0;
    // A reference to the slot, so the assignment below fills models[] and later diagrams find the
    // same item.
    QTreeWidgetItem*& model = models[analysis];
    if (!model) {
      model = new QTreeWidgetItem(QStringList{QString::fromStdString(ModelName(analysis))});
      model->setIcon(0, DiagramImage(analysis ? 6 : 8));
      // Inserting at 0 puts analysis above design whichever model the project lists first.
      if (analysis)
        tree->insertTopLevelItem(0, model);
      else
        tree->addTopLevelItem(model);
    }
    // A child goes under the most recent top-level diagram, so the project's list must have
    // children directly after their parent. For A, A1 (child of A), B, the tree has A and B under
    // the model and A1 under A. A child met before any top-level diagram falls back to the model
    // item.
    QTreeWidgetItem* under = d->GetParent() && lastTop ? lastTop : model;
    auto* item = new QTreeWidgetItem(under, QStringList{QString::fromStdString(d->GetName())});
    item->setIcon(0, DiagramImage(DiagramImageOf(*d)));
    // The item holds only the address and does not own the diagram, so the diagram must live as
    // long as the item is used.
    item->setData(0, kDiagramData, QVariant::fromValue(reinterpret_cast<quintptr>(d)));
    if (!d->GetParent()) lastTop = item;
  }
  tree->expandAll();
}

void CDlgProjectProperties::OnSelection() {
  auto* tree = GetItem<QTreeWidget>(kDiagrams);
  // With no current item or with a model item selected this is null, and the button is disabled.
  m_selected = tree ? DiagramOf(tree->currentItem()) : nullptr;
  EnableItem(kDiagramInfo, m_selected != nullptr);
}

void CDlgProjectProperties::OnDiagramInfo() {
  if (!m_selected) return;
  CDlgDiagramProperties dialog(*m_selected, this);
  // A new name shows at once.
  if (dialog.DoModal() == kIdOk) FillTree();
}
