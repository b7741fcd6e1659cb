/*
 * Stands in for the class view and builds the data that the small dialogs work on. FakeClassView
 * answers the mode getters from its ViewModes, keeps there what the setters receive, and transfers
 * either the one selected class or the classes of its diagram. It holds plain pointers to both, so
 * a test sets them before the dialog runs and keeps them alive. The free functions fill a diagram
 * by name, read controls and judge rendered pictures.
 */
#pragma once
// What the small-dialog tests share: a class view that keeps the display
// modes and records transfers, and a class diagram built from names.
#include <QAbstractButton>
#include <QImage>
#include <string>
#include <vector>

#include "dialogs/class/ClassViewModes.h"
#include "dialogs/DialogKit.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "platform/qt/WidgetPng.h"

struct ViewModes {
  int compartments = 0;
  bool stereotypes = false;
  int attributes = 0;
  int operations = 0;
  bool operator==(const ViewModes&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ViewModes& m) {
  return os << "{compartments " << m.compartments << ", stereotypes " << m.stereotypes << ", attributes "
            << m.attributes << ", operations " << m.operations << "}";
}

class FakeClassView : public CClassViewModes, public CClassTransferHost {
 public:
  explicit FakeClassView(ViewModes m = {}) : modes(m) {}
  int GetClassCompartmentMode() const override { return modes.compartments; }
  void SetClassCompartmentMode(int mode) override { modes.compartments = mode; }
  bool GetShowStereotypes() const override { return modes.stereotypes; }
  void SetShowStereotypes(bool show) override { modes.stereotypes = show; }
  int GetAttributeDisplayMode() const override { return modes.attributes; }
  void SetAttributeDisplayMode(int mode) override { modes.attributes = mode; }
  int GetOperationDisplayMode() const override { return modes.operations; }
  void SetOperationDisplayMode(int mode) override { modes.operations = mode; }

  // Transfers the classes of `diagram` (or `selected` alone), reporting each.
  void TransferClasses(const Progress& beforeEachClass) override {
    ++transferRuns;
    std::vector<CClass*> classes;
    // The selected class wins over the diagram; with neither set the run is counted but transfers
    // nothing.
    if (selected) classes.push_back(selected);
    else if (diagram) classes = diagram->GetClasses();
    for (CClass* c : classes) {
      // The caller's callback comes first and onEach last, so onEach sees what the dialog did for
      // this class.
      if (beforeEachClass) beforeEachClass(*c);
      transferred.push_back(c->GetName());
      if (onEach) onEach();
    }
  }

  ViewModes modes;
  CDiagramClasses* diagram = nullptr;
  CClass* selected = nullptr;
  int transferRuns = 0;
  std::vector<std::string> transferred;
  std::function<void()> onEach;
};

inline CClass* AddClass(CDiagramClasses& d, const std::string& name) {
  // The raw pointer goes into the diagram's list and is not deleted here.
  auto* c = new CClass;
  c->SetName(name);
  d.GetClasses().push_back(c);
  return c;
}

template <class T>
T* Control(QWidget& root, int id) {
  return FindControlAs<T>(&root, id);
}

inline bool IsChecked(QWidget& root, int id) {
  auto* b = Control<QAbstractButton>(root, id);
  // A missing control reads as unchecked, so a false result alone does not prove that the box
  // exists.
  return b && b->isChecked();
}

// A rendered picture that is more than one colour.
inline bool IsVariedPicture(const QString& path) {
  QImage image(path);
  if (image.isNull() || image.width() < 100 || image.height() < 60) return false;
  // Every third pixel in both directions is compared with the corner; one difference is enough.
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != first) return true;
  return false;
}
