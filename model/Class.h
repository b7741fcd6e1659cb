#pragma once
// A class box of an analysis or design class diagram: a named class with
// stereotype, description, abstract flag, display settings and its owned
// attributes and operations.  It measures itself from its texts and draws a
// frame, a header and up to two member compartments.  An analysis class and
// its design counterpart point at each other as twins.
#include <string>
#include <unordered_set>
#include <vector>

#include "model/ElementBase.h"

class CAttribut;
class COperation;
class CClassMember;
class CDiagramClasses;

// Which compartments a class shows when the view leaves it to the class.
namespace compartments {
constexpr int None = 0, Attributes = 1, Operations = 2, Both = 3;
}

// The class view's diagram-wide choice of compartments.
enum ClassCompartmentMode : int {
  kCompartmentsPerClass = 0,
  kCompartmentsNone = 1,
  kCompartmentsAttributes = 2,
  kCompartmentsOperations = 3,
  kCompartmentsBoth = 4
};

// What a transfer of an analysis class to design came to.
enum class TransferResult {
  Transferred,      // the class (and what could be carried with it) has its design twin
  NoDesignDiagram,  // the project has no general design class diagram: nothing done
  NameClash,        // the design diagram holds another class of this name: reported, nothing done
};

// Bitmap resources of the member-visibility icons.
namespace visibilityicon {
constexpr int Private = 126, Public = 207;
}

class CClass : public CElementBase {
 public:
  CClass() = default;
  // Unlinks the twin (when it points back), deletes the members, whose own
  // destructors unlink their twins.
  ~CClass() override;

  // The class record; member twin indices resolve against the twin class,
  // which is resolved first through the archive's project.
  void Serialize(Archive& ar) override;
  // Stores the rectangle only: the measured size replaces its right and
  // bottom edges at the next drawing, and the layout is not invalidated.
  void SetRect(int left, int top, int right, int bottom) override;
  using CElementBase::SetRect;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  // The class view opens the class sheet itself.
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::ClassOrConnection; }

  // Zoomed rectangle, measuring when the layout is invalid, and the logical
  // right and bottom edges from the measured size (what Draw does before it
  // draws anything).
  void Layout(DrawContext& dc, CDrawServices& view);

  // Copies name, abstract flag and description and appends copies of the
  // source's operations and attributes.  The source's constructor (the
  // operation named like the source class) is named like this class.
  void CopyFrom(const CClass& source);
  // The operations that carry the class's name follow a new name: each
  // constructor (empty return type, named `from`) is named `to`, each
  // destructor (empty return type, "~" + `from`) "~" + `to`.  Stereotype
  // lines and every other operation keep their names.
  void RenameConstructors(const std::string& from, const std::string& to);

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& n) { m_name = n; }
  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& v) { m_description = v; }
  const std::string& GetStereotype() const { return m_stereotype; }
  void SetStereotype(const std::string& v) { m_stereotype = v; }
  int IsAbstract() const { return m_abstract; }
  void SetAbstract(int v) { m_abstract = v; }
  int IsStereotypeShown() const { return m_showStereotype; }
  void SetStereotypeShown(int v) { m_showStereotype = v; }
  // compartments:: None, Attributes, Operations, Both.
  int GetCompartments() const { return m_compartments; }
  void SetCompartments(int v) { m_compartments = v; }
  int GetAttributeDetail() const { return m_attributeDetail; }
  void SetAttributeDetail(int v) { m_attributeDetail = v; }
  int GetOperationDetail() const { return m_operationDetail; }
  void SetOperationDetail(int v) { m_operationDetail = v; }
  int IsSelected() const { return m_selected; }
  void SetSelected(int v) { m_selected = v; }
  int IsModified() const { return m_modified; }
  void SetModified(int v = 1) { m_modified = v; }

  CClass* GetTwin() const { return m_twin; }
  // Links this class and twin both ways; the previous partners of either
  // side lose their link.  Null unlinks.
  void SetTwin(CClass* twin);

  // Carries this analysis class into the general class diagram of the open
  // project's design model: its design twin (created with a constructor on
  // the first transfer), the members that have no twin yet, and the twins of
  // its connections and of the or- and subset-connections between them as
  // far as both ends are already in the design model.  Repeating it adds
  // what is new and updates what exists; it never duplicates.
  TransferResult TransferToDesign();
  // The same for one class of many transferred in a row: `designNames` holds
  // the names of the design diagram's classes (DesignClassNames, made once)
  // and takes the name of each design class the transfer creates.
  TransferResult TransferToDesign(std::unordered_set<std::string>& designNames);
  static std::unordered_set<std::string> DesignClassNames();
  // Gives the member a twin in designTwin under its identifier name, unless
  // it has one already or is a stereotype line.  The new member or null.
  static CAttribut* TransferAttribute(CClass* designTwin, CAttribut* attribute);
  static COperation* TransferOperation(CClass* designTwin, COperation* operation);

  // The owned lists themselves.  Whoever takes a member out owns it.
  std::vector<CAttribut*>& GetAttributes() { return m_attributes; }
  const std::vector<CAttribut*>& GetAttributes() const { return m_attributes; }
  std::vector<COperation*>& GetOperations() { return m_operations; }
  const std::vector<COperation*>& GetOperations() const { return m_operations; }
  // Append and take ownership; 0 for null, else 1.
  int AddAttribute(CAttribut* attribute);
  int AddOperation(COperation* operation);
  int GetAttributeCount() const { return int(m_attributes.size()); }
  int GetOperationCount() const { return int(m_operations.size()); }
  // Null outside the list.
  CAttribut* GetAttribute(int index) const;
  COperation* GetOperation(int index) const;
  // Position in the list, -1 when absent.
  int FindAttributeIndex(const CAttribut* attribute) const;
  int FindOperationIndex(const COperation* operation) const;
  // The first member (not a stereotype line) with exactly this name, or null.
  CAttribut* FindAttribute(const std::string& name) const;
  COperation* FindOperation(const std::string& name) const;
  // Delete every member and empty the list.
  void RemoveAllAttributes();
  void RemoveAllOperations();

  // Which compartments the box shows in the view.
  bool ShowsAttributes(const CDrawServices& view) const;
  bool ShowsOperations(const CDrawServices& view) const;
  // Whether stereotype lines among the members are shown in the view.
  bool ShowsStereotypeLines(const CDrawServices& view) const;

  // Layout results of the last measuring, in zoomed units.
  int GetMeasuredWidth() const { return m_measuredWidth; }
  int GetNameWidth() const { return m_nameWidth; }
  int GetHeaderHeight() const { return m_headerHeight; }
  Size GetAttributesSize() const { return m_attributesSize; }
  Size GetOperationsSize() const { return m_operationsSize; }

 private:
  void Measure(DrawContext& dc, CDrawServices& view);
  template <class Member>
  Size MeasureCompartment(DrawContext& dc, CDrawServices& view, const std::vector<Member*>& members);
  void DrawFrame(DrawContext& dc, CDrawServices& view, bool do3D);
  void DrawHeader(DrawContext& dc, CDrawServices& view);
  void DrawMembers(DrawContext& dc, CDrawServices& view, bool do3D);
  template <class Member>
  void DrawCompartment(DrawContext& dc, CDrawServices& view, const std::vector<Member*>& members, int y);
  int TwinIndexForStore(const Archive& ar) const;
  CClass* ResolveTwin(const Archive& ar, int index) const;

  CClass* m_twin = nullptr;
  std::string m_name;
  std::string m_description;
  std::string m_stereotype;
  int m_reserved = 0;
  int m_abstract = 0;
  int m_modified = 1;
  int m_showStereotype = 1;
  int m_selected = 0;
  int m_measuredWidth = 0;
  int m_compartments = compartments::Both;
  int m_currentDetail = 0;
  int m_attributeDetail = 2;
  int m_operationDetail = 3;
  Size m_operationsSize;
  Size m_attributesSize;
  int m_nameWidth = 0;
  int m_headerHeight = 0;
  std::vector<CAttribut*> m_attributes;
  std::vector<COperation*> m_operations;
};
