#pragma once
// The Java application generator's own model of one design class diagram:
// a project with its classes, their attributes, operations with parameters,
// types, and the associations with their two ends (roles).  The conversion
// (JavaConversion.h) fills it from the class model; every writer of the
// application works from it alone.  The project owns everything below it:
// classes, their members and types, and the associations, which own their
// roles; superclass and role lists of a class only point.
//
// A class writes its own source file: the static list of its instances,
// its attributes, operations, setters and getters, a default constructor
// that registers each new instance, and the members and accessors of the
// associations it takes part in.  Texts are built in memory (UTF-8, "\n").
#include <map>
#include <memory>
#include <string>
#include <vector>

class CTextWriter;

namespace javaapp {

class CJavaAssociation;
class CJavaClass;
class CJavaEntryDialog;
class CJavaProject;

class CJavaElement {
 public:
  virtual ~CJavaElement() = default;
  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  std::string GetComment() const { return m_comment; }
  void SetComment(const std::string& comment) { m_comment = comment; }

  // A multi-line model text (lines separated by CR LF), each line started by
  // `tabs` tabs and ended.  An empty text writes nothing.
  static void WriteIndentedText(CTextWriter& out, const std::string& text, int tabs);
  // The same for a text inside a comment, which it cannot end.
  static void WriteCommentText(CTextWriter& out, const std::string& text, int tabs);

 private:
  std::string m_comment;
  std::string m_name;  // the model's name, unchanged
};

class CJavaTypeBase : public CJavaElement {};

class CJavaType : public CJavaTypeBase {
 public:
  CJavaType() = default;
  explicit CJavaType(const std::string& typeName) : m_typeName(typeName) {}
  std::string GetTypeName() const { return m_typeName; }
  void SetTypeName(const std::string& name) { m_typeName = name; }

 private:
  std::string m_typeName;  // the Java type; empty for a constructor's return type
};

class CJavaAttribute : public CJavaElement {
 public:
  int GetVisibility() const { return m_visibility; }
  void SetVisibility(int v) { m_visibility = v; }
  CJavaType* GetType() const { return m_type.get(); }
  void SetType(std::unique_ptr<CJavaType> type) { m_type = std::move(type); }
  CJavaClass* GetOwner() const { return m_owner; }
  void SetOwner(CJavaClass* owner) { m_owner = owner; }

  void WriteDeclaration(CTextWriter& out) const;
  void WriteSetter(CTextWriter& out) const;
  void WriteGetter(CTextWriter& out) const;

 private:
  int m_visibility = 0;
  std::unique_ptr<CJavaType> m_type;
  CJavaClass* m_owner = nullptr;
};

class CJavaParameter : public CJavaElement {
 public:
  CJavaType* GetType() const { return m_type.get(); }
  void SetType(std::unique_ptr<CJavaType> type) { m_type = std::move(type); }

 private:
  std::unique_ptr<CJavaType> m_type;
};

class CJavaOperation : public CJavaElement {
 public:
  int IsStatic() const { return m_static; }
  void SetStatic(int v) { m_static = v; }
  int IsAbstract() const { return m_abstract; }
  void SetAbstract(int v) { m_abstract = v; }
  int GetVisibility() const { return m_visibility; }
  void SetVisibility(int v) { m_visibility = v; }
  std::string GetImplementation() const { return m_implementation; }
  void SetImplementation(const std::string& text) { m_implementation = text; }
  CJavaType* GetReturnType() const { return m_returnType.get(); }
  void SetReturnType(std::unique_ptr<CJavaType> type) { m_returnType = std::move(type); }
  void AddParameter(std::unique_ptr<CJavaParameter> parameter);
  const std::vector<std::unique_ptr<CJavaParameter>>& GetParameters() const { return m_parameters; }
  CJavaClass* GetOwner() const { return m_owner; }
  void SetOwner(CJavaClass* owner) { m_owner = owner; }

  // A constructor has no return type.
  bool IsConstructor() const;
  // The operation, after an empty line; true for a constructor without
  // parameters.
  bool Write(CTextWriter& out) const;
  // "(" type name ", " ... ")", no line end.
  void WriteParameterList(CTextWriter& out) const;

 private:
  int m_static = 0;
  int m_abstract = 0;
  int m_visibility = 0;
  std::string m_implementation;  // line breaks as CR LF
  std::unique_ptr<CJavaType> m_returnType;
  std::vector<std::unique_ptr<CJavaParameter>> m_parameters;
  CJavaClass* m_owner = nullptr;
};

// One end of an association: the class at that end holds it.  The class
// that holds a role refers to the class at the other end under the other
// role's name.
class CJavaRole : public CJavaElement {
 public:
  int GetUpperBound() const { return m_upperBound; }
  void SetUpperBound(int bound) { m_upperBound = bound; }
  CJavaAssociation* GetAssociation() const { return m_association; }
  void SetAssociation(CJavaAssociation* association) { m_association = association; }
  CJavaClass* GetClass() const { return m_class; }
  void SetClass(CJavaClass* holder) { m_class = holder; }

  // The role at the association's other end.
  CJavaRole* GetOther() const;
  // Both ends belong to one class.
  bool IsReflexive() const;

  // The member that refers to the other end, and its accessors, which keep
  // both ends of a link together.  Nothing for a reflexive association.
  void WriteMember(CTextWriter& out) const;
  void WriteAccessors(CTextWriter& out) const;
  // The table of the linked objects in the entry dialog of the class.
  void AddDialogControl(CJavaEntryDialog& dialog) const;

 private:
  int m_upperBound = 0;  // 1: at most one object at this end, -1: any number
  CJavaAssociation* m_association = nullptr;
  CJavaClass* m_class = nullptr;
};

// An association or composition between two classes: role A at the
// connection's first end, role B at its second.  Owns both roles.
class CJavaAssociation : public CJavaElement {
 public:
  CJavaAssociation(std::unique_ptr<CJavaRole> roleA, std::unique_ptr<CJavaRole> roleB);
  CJavaRole* GetRoleA() const { return m_roleA.get(); }
  CJavaRole* GetRoleB() const { return m_roleB.get(); }

  // -1 for "0..*", "*" and "1..*", else 1 (exact comparison).
  static int GetUpperBound(const std::string& multiplicity);
  // Of role A (first) or role B.
  void SetMultiplicity(const std::string& multiplicity, bool first);
  // The role text, or "the_" + the name of the class that holds the role
  // when the text is empty.
  void SetRoleName(const std::string& text, bool first);

 private:
  std::unique_ptr<CJavaRole> m_roleA;
  std::unique_ptr<CJavaRole> m_roleB;
};

class CJavaClass : public CJavaElement {
 public:
  int IsAbstract() const { return m_abstract; }
  void SetAbstract(int v) { m_abstract = v; }
  const std::vector<CJavaClass*>& GetSuperclasses() const { return m_superclasses; }
  void AddSuperclass(CJavaClass* superclass) { m_superclasses.push_back(superclass); }
  const std::vector<CJavaRole*>& GetRoles() const { return m_roles; }
  void AddRole(CJavaRole* role);
  const std::vector<std::unique_ptr<CJavaAttribute>>& GetAttributes() const { return m_attributes; }
  void AddAttribute(std::unique_ptr<CJavaAttribute> attribute);
  const std::vector<std::unique_ptr<CJavaOperation>>& GetOperations() const { return m_operations; }
  void AddOperation(std::unique_ptr<CJavaOperation> operation);
  CJavaProject* GetProject() const { return m_project; }
  void SetProject(CJavaProject* project) { m_project = project; }

  // A new association with `other`: with `first` this class holds role A
  // (it is the connection's first end) and the other one role B, else the
  // other way round.  The project keeps it.
  CJavaAssociation* AddAssociation(CJavaClass& other, bool first);

  // "Name.java" and its text.
  std::string GetFileName() const;
  std::string BuildFile() const;
  void WriteAttributeDeclarations(CTextWriter& out, int visibility) const;
  // True when one of them was a constructor without parameters.
  bool WriteOperations(CTextWriter& out, int visibility) const;
  void WriteAccessors(CTextWriter& out) const;
  void WriteRoleMembers(CTextWriter& out) const;
  void WriteRoleAccessors(CTextWriter& out) const;

 private:
  int m_abstract = 0;
  std::vector<CJavaClass*> m_superclasses;
  std::vector<CJavaRole*> m_roles;
  std::vector<std::unique_ptr<CJavaAttribute>> m_attributes;
  std::vector<std::unique_ptr<CJavaOperation>> m_operations;
  CJavaProject* m_project = nullptr;
};

class CJavaProject : public CJavaElement {
 public:
  std::string GetDate() const { return m_date; }
  void SetDate(const std::string& date) { m_date = date; }
  std::string GetVersion() const { return m_version; }
  void SetVersion(const std::string& version) { m_version = version; }
  std::string GetAuthors() const { return m_authors; }
  void SetAuthors(const std::string& authors) { m_authors = authors; }

  // Appends the class and makes this its project.
  CJavaClass* AddClass(std::unique_ptr<CJavaClass> javaClass);
  const std::vector<std::unique_ptr<CJavaClass>>& GetClasses() const { return m_classes; }
  // The last class of that name (exact), or null.
  CJavaClass* FindClass(const std::string& name) const;
  // Keeps an association that one of its classes made.
  CJavaAssociation* KeepAssociation(std::unique_ptr<CJavaAssociation> association);
  const std::vector<std::unique_ptr<CJavaAssociation>>& GetAssociations() const { return m_associations; }

 private:
  std::string m_date;
  std::string m_version;
  std::string m_authors;
  std::vector<std::unique_ptr<CJavaClass>> m_classes;
  std::map<std::string, CJavaClass*> m_byName;  // the last class of each name
  std::vector<std::unique_ptr<CJavaAssociation>> m_associations;
};

// "public ", "protected ", "private " or nothing (friendly).
std::string VisibilityKeyword(int visibility);

}  // namespace javaapp
