#pragma once
// "Edit - Assoziation": names, roles, multiplicities, diamonds, directions,
// reading direction and order of an association or composition of a class
// diagram, with a small picture of the two classes.  The left side belongs
// to the connection's first end, the right side to its second.  At most one
// diamond is set: a composition fixes its own side's multiplicity to "1".
// "Anwenden" writes and stays open; what it wrote stays after "Cancel".
#include <string>

#include "dialogs/DialogKit.h"

class CConnection;
class CDiagramClasses;
struct EditAssociationRequest;

namespace associationdialog {
enum : int {
  kName = 1012,
  kLeftRole = 1024,
  kRightRole = 1038,
  kLeftReadingMark = 1194,
  kRightReadingMark = 1195,
  kLeftMultiplicity = 1184,
  kRightMultiplicity = 1189,
  kLeftAggregation = 1198,
  kRightAggregation = 1197,
  kLeftComposition = 1201,
  kRightComposition = 1203,
  kLeftDirected = 1206,
  kRightDirected = 1208,
  kDerived = 1212,
  kLeftOrdered = 1047,
  kRightOrdered = 1040,
  kApply = 1111,
  kPreview = 30020,  // holds the class boxes 1019 and 1026 and the reading arrows 1191 and 1192
  kSides = 30021,    // frames the two sides and the name between them
};
}  // namespace associationdialog

class CDlgEditAssociation : public CDlgBase {
 public:
  static constexpr int kTemplateId = 131;
  CDlgEditAssociation(CDiagramClasses* diagram, CConnection* connection, QWidget* parent = nullptr);
  explicit CDlgEditAssociation(EditAssociationRequest& request);

  // 1 once the dialog wrote into the connection.
  int WasApplied() const { return m_applied; }
  // The names the preview shows (shortened once drawn).
  const std::string& FirstClassName() const { return m_firstClassName; }
  const std::string& SecondClassName() const { return m_secondClassName; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void ControlRule();
  // A composition's whole: its multiplicity "1", not ordered.
  void MakeWhole(int multiplicityId, std::string& multiplicity, int orderedId, int& ordered);
  bool WriteRule();
  void PaintPreview(DrawContext& dc, const Rect& area);

  std::string m_name;
  std::string m_leftRole;
  std::string m_rightRole;
  int m_leftReadingMark = 0;
  int m_rightReadingMark = 0;
  std::string m_leftMultiplicity;
  std::string m_rightMultiplicity;
  int m_leftAggregation = 0;
  int m_rightAggregation = 0;
  int m_leftComposition = 0;
  int m_rightComposition = 0;
  int m_leftDirected = 0;
  int m_rightDirected = 0;
  int m_derived = 0;
  int m_leftOrdered = 0;
  int m_rightOrdered = 0;
  int m_applied = 0;
  std::string m_firstClassName;
  std::string m_secondClassName;
  CConnection* m_connection;
  CDiagramClasses* m_diagram;
};

DialogTemplate EditAssociationTemplate();
