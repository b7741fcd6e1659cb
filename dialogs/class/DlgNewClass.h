#pragma once
// "Neue Klasse": creates class boxes in a class diagram.  OK creates one and
// closes, "Anwenden" creates one and proposes the next; the classes of one
// run are placed diagonally below each other.
#include <string>

#include "dialogs/DialogKit.h"
#include "platform/core/Geometry.h"

class CDiagramClasses;

class CDlgNewClass : public CDlgBase {
 public:
  static constexpr int kTemplateId = 154;
  static constexpr int kIdApply = 1111;

  // Places the first class at a free place of the area (logical units).
  CDlgNewClass(CDiagramClasses& diagram, const Rect& area, QWidget* parent = nullptr);
  // Places the first class at the point (logical units).
  CDlgNewClass(CDiagramClasses& diagram, int x, int y, QWidget* parent = nullptr);

  int HasCreatedClass() const { return m_createdAny; }
  int GetClassesMade() const { return m_classesMade; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void Connect();
  void ResetFields();
  void OnStereotypeBox();
  void OnApplyButton();
  bool CreateClass();

  std::string m_name;
  int m_abstract = 0;
  int m_hasStereotype = 0;
  std::string m_stereotype;
  std::string m_description;
  int m_classesMade = 0;
  int m_createdAny = 0;
  bool m_positionGiven;
  Point m_position;
  Rect m_area;
  CDiagramClasses& m_diagram;
};

DialogTemplate NewClassTemplate();
