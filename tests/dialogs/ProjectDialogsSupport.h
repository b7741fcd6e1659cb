#pragma once
// What the tests of the diagram and project dialogs share: a real project
// document (without windows) that is the open project, with diagrams made
// by kind and name.
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SmallDialogsSupport.h"
#include "dialogs/DialogKit.h"
#include "model/DiagramClasses.h"
#include "model/DiagramFactory.h"
#include "model/ProjectServices.h"
#include "support/Fakes.h"
#include "workbench/DocProject.h"

class OpenProject {
 public:
  OpenProject() { SetCurrentProject(&doc); }
  ~OpenProject() { SetCurrentProject(nullptr); }
  OpenProject(const OpenProject&) = delete;
  OpenProject& operator=(const OpenProject&) = delete;

  // A diagram of any kind that has a diagram class, inserted at its place.
  template <class T = CDiagramBase>
  T* Add(int kind, const std::string& name, int analysis, CDiagramClasses* parent = nullptr) {
    std::unique_ptr<CDiagramBase> d = CreateDiagramOfKind(kind);
    d->SetName(name);
    d->SetAnalysis(analysis);
    d->SetParent(parent);
    d->SetGeneral(kind == kDiagramClasses && !doc.FindGeneralClassDiagram(analysis) ? 1 : 0);
    T* typed = static_cast<T*>(d.get());
    if (doc.InsertDiagram(d.get())) d.release();
    return typed;
  }
  CDiagramClasses* AddClasses(const std::string& name, int analysis) {
    return Add<CDiagramClasses>(kDiagramClasses, name, analysis);
  }

  ScriptedMessages messages;
  CDocProject doc;
};

inline std::vector<std::string> ListTexts(QWidget& root, int id) {
  std::vector<std::string> out;
  QWidget* w = FindControl(&root, id);
  if (auto* lb = dynamic_cast<QListWidget*>(w))
    for (int i = 0; i < lb->count(); ++i) out.push_back(lb->item(i)->text().toStdString());
  if (auto* cb = dynamic_cast<QComboBox*>(w))
    for (int i = 0; i < cb->count(); ++i) out.push_back(cb->itemText(i).toStdString());
  return out;
}

inline bool IsEnabled(QWidget& root, int id) {
  QWidget* w = FindControl(&root, id);
  return w && w->isEnabled();
}
