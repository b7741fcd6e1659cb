#pragma once
// "Klasse auswählen": the class that a new state diagram belongs to, picked
// from the classes of its class diagram or typed freely.
#include <string>

#include "dialogs/DialogKit.h"

class CDiagramClasses;

class CDlgChooseClass : public CDlgBase {
 public:
  static constexpr int kTemplateId = 181;
  explicit CDlgChooseClass(const CDiagramClasses* diagram, QWidget* parent = nullptr);

  // After OK: a listed name, whatever was typed, or empty.
  std::string GetClassName() const { return m_className; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_className;
  const CDiagramClasses* m_diagram;
};
