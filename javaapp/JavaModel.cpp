/*
 * Turns the classes of a project into Java source text. BuildFile lays out one class file from the
 * top down and passes a single text writer to attributes, operations and roles, each of which
 * appends its own lines. A role reaches its opposite through the association and takes member
 * name, type and multiplicity from there, so classes, role names and bounds have to be set before
 * any text is built. The project owns classes and associations, while classes hold roles and
 * superclasses as bare pointers.
 */
#include "javaapp/JavaModel.h"

#include <set>

#include "codegen/java/JavaComment.h"
#include "codegen/java/JavaTypes.h"
#include "javaapp/GuiModel.h"
#include "javaapp/JavaIdentifier.h"
#include "platform/core/TextWriter.h"

namespace javaapp {

using javagen::JavaCommentText;

namespace {

// A missing type and an empty type name give the same empty text, and IsConstructor relies on that
// to recognise both as a constructor.
std::string TypeName(const CJavaType* type) { return type ? type->GetTypeName() : std::string(); }

}  // namespace

// Package visibility is the absence of a keyword, hence the empty default. BuildFile asks for the
// values 0 to 3 in turn, so a member with another value would get into none of its passes.
std::string VisibilityKeyword(int visibility) {
  switch (visibility) {
    case 0: return "public ";
    case 1: return "protected ";
    case 2: return "private ";
    default: return "";
  }
}

// ---------------------------------------------------------------- element

void CJavaElement::WriteIndentedText(CTextWriter& out, const std::string& text, int tabs) { out.TextLines(text, tabs); }

void CJavaElement::WriteCommentText(CTextWriter& out, const std::string& text, int tabs) {
  javagen::JavaCommentLines(out, text, tabs);
}

// ---------------------------------------------------------------- attribute

void CJavaAttribute::WriteDeclaration(CTextWriter& out) const {
  out.Write("\t").Write(VisibilityKeyword(m_visibility)).Write(TypeName(m_type.get()) + " " + GetName() + ";\n");
}

// The parameter has the same name as the field, so "this." is needed to reach the field. The name
// is joined to "set" unchanged: attribute "alter" gives "setalter", and WriteOperations builds its
// list of taken names the same way.
void CJavaAttribute::WriteSetter(CTextWriter& out) const {
  const std::string name = GetName();
  out.Write("\tpublic void set" + name + "(" + TypeName(m_type.get()) + " " + name + ") { this." + name + " = " + name +
            "; }\n");
}

void CJavaAttribute::WriteGetter(CTextWriter& out) const {
  const std::string name = GetName();
  out.Write("\tpublic " + TypeName(m_type.get()) + " get" + name + "() { return " + name + "; }\n");
}

// ---------------------------------------------------------------- operation

void CJavaOperation::AddParameter(std::unique_ptr<CJavaParameter> parameter) {
  if (parameter) m_parameters.push_back(std::move(parameter));
}

bool CJavaOperation::IsConstructor() const { return TypeName(m_returnType.get()).empty(); }

void CJavaOperation::WriteParameterList(CTextWriter& out) const {
  out.Write("(");
  for (std::size_t i = 0; i < m_parameters.size(); ++i) {
    if (i) out.Write(", ");
    out.Write(TypeName(m_parameters[i]->GetType()) + " " + m_parameters[i]->GetName());
  }
  out.Write(")");
}

// The return value goes through WriteOperations to BuildFile, which adds a default constructor
// only when no operation returned true. A constructor with parameters returns false, so it does
// not replace that default constructor.
bool CJavaOperation::Write(CTextWriter& out) const {
  const bool constructor = IsConstructor();
  const bool plainConstructor = constructor && m_parameters.empty();
  // A constructor is never static or abstract in Java, and only an
  // abstract class has abstract methods: in any other class the operation
  // is an ordinary method (the application makes objects of that class).
  const bool abstract = m_abstract && !constructor && m_owner && m_owner->IsAbstract();
  out.Write("\n");
  if (!GetComment().empty()) {
    out.Write("\t/**\n");
    WriteCommentText(out, GetComment(), 1);
    out.Write("\t*/\n");
  }
  const std::string type = TypeName(m_returnType.get());
  out.Write("\t").Write(VisibilityKeyword(m_visibility));
  if (m_static && !constructor) out.Write("static ");
  if (abstract) out.Write("abstract ");
  out.Write(type + " " + GetName());
  WriteParameterList(out);
  if (abstract) {
    out.Write(";\n");
    return false;
  }
  out.Write("\n\t{\n");
  if (plainConstructor) {
    out.Write("\t\t" + (m_owner ? m_owner->GetName() : std::string()) + "Liste.addElement(this);\n");
    if (!m_implementation.empty()) {
      out.Write("\n\t\t// Implementierung : \n");
      WriteIndentedText(out, m_implementation, 2);
      out.Write("\t\n");
    }
  } else if (!m_implementation.empty()) {
    out.Write("\t\t// Implementierung : \n");
    WriteIndentedText(out, m_implementation, 2);
  } else if (const std::string value = javagen::JavaDefaultReturn(type); !value.empty()) {
    out.Write("\t\treturn " + value + ";\n");
  }
  out.Write("\t}\n");
  return plainConstructor;
}

// ---------------------------------------------------------------- roles

CJavaRole* CJavaRole::GetOther() const {
  if (!m_association) return nullptr;
  return m_association->GetRoleA() == this ? m_association->GetRoleB() : m_association->GetRoleA();
}

// A role without an opposite counts as reflexive too. WriteMember and WriteAccessors depend on
// this, because they dereference GetOther right after the test.
bool CJavaRole::IsReflexive() const {
  const CJavaRole* other = GetOther();
  return !other || other->GetClass() == m_class;
}

// If Kunde holds a role whose opposite is named "auftraege", belongs to Auftrag and has bound -1,
// Kunde gets "public Vector auftraege = new Vector();" with Auftrag in the trailing comment. With
// bound 1 it gets "public Auftrag auftraege;".
void CJavaRole::WriteMember(CTextWriter& out) const {
  if (IsReflexive()) return;
  const CJavaRole& o = *GetOther();
  const std::string otherClass = o.GetClass()->GetName();
  if (o.GetUpperBound() == 1)
    out.Write("\tpublic " + otherClass + " " + o.GetName() + ";\n");
  else
    out.Write("\tpublic Vector " + o.GetName() + " = new Vector(); // Type: " + otherClass + "\n");
}

void CJavaRole::WriteAccessors(CTextWriter& out) const {
  if (IsReflexive()) return;
  const CJavaRole& o = *GetOther();
  const std::string otherClass = o.GetClass()->GetName();
  const std::string n = o.GetName();
  const bool toOneHere = m_upperBound == 1;
  // The opposite object stores its reference under this role's own name, so that name is used on
  // domObject. This role's bound decides between assigning a field and adding to a Vector, the
  // same choice WriteMember makes when the opposite role writes that field.
  const std::string link =
      "\t\t\tdomObject." + GetName() + (toOneHere ? " = this;\n" : ".addElement(this);\n");
  const std::string unlink =
      "\t\t\tdomObject." + GetName() + (toOneHere ? " = null;\n" : ".removeElement(this);\n");
  // For a to-many opposite "auftraege" and an own to-one role "kunde", addauftraege appends
  // domObject and then sets domObject.kunde to this, and removeauftraege takes it out and sets
  // domObject.kunde to null. A to-one opposite gets only a setter and a getter.
  if (o.GetUpperBound() == 1) {
    out.Write("\tpublic void set" + n + "(" + otherClass + " domObject)\n\t\t{\n\t\t\t" + n + " = domObject;\n");
    out.Write(link);
    out.Write("\t\t}\n\tpublic " + otherClass + " get" + n + "() { return " + n + "; }\n");
  } else {
    out.Write("\tpublic void add" + n + "(" + otherClass + " domObject)\n\t\t{\n\t\t\t" + n +
              ".addElement(domObject);\n");
    out.Write(link);
    out.Write("\t\t}\n\tpublic void remove" + n + "(" + otherClass + " domObject)\n\t\t{\n\t\t\t" + n +
              ".removeElement(domObject);\n");
    out.Write(unlink);
    out.Write("\t\t}\n");
  }
}

void CJavaRole::AddDialogControl(CJavaEntryDialog& dialog) const {
  const CJavaRole* o = GetOther();
  if (!o || !o->GetClass()) return;
  const int width = TableWidthChars(dialog);
  std::unique_ptr<CJavaTableControl> table;
  if (o->GetUpperBound() == -1)
    table = std::make_unique<CJavaListTableControl>();
  else
    table = std::make_unique<CJavaRefTableControl>();
  table->SetName(o->GetName());
  table->SetTargetClass(o->GetClass()->GetName());
  table->SetWidthChars(width);
  dialog.AddControl(std::move(table));
}

// ---------------------------------------------------------------- association

CJavaAssociation::CJavaAssociation(std::unique_ptr<CJavaRole> roleA, std::unique_ptr<CJavaRole> roleB)
    : m_roleA(std::move(roleA)), m_roleB(std::move(roleB)) {
  // GetOther works only from here on. Both roles must be non-null, and their addresses stay the
  // same when ownership moves in, so pointers the classes already hold remain valid.
  m_roleA->SetAssociation(this);
  m_roleB->SetAssociation(this);
}

// Only three spellings count as many: "0..1" and "1" give 1, but so do an empty text and "2..5".
int CJavaAssociation::GetUpperBound(const std::string& multiplicity) {
  return multiplicity == "0..*" || multiplicity == "*" || multiplicity == "1..*" ? -1 : 1;
}

void CJavaAssociation::SetMultiplicity(const std::string& multiplicity, bool first) {
  (first ? m_roleA : m_roleB)->SetUpperBound(GetUpperBound(multiplicity));
}

void CJavaAssociation::SetRoleName(const std::string& text, bool first) {
  CJavaRole& role = first ? *m_roleA : *m_roleB;
  // The fallback reads the holder's name, so the role must already be in a class: for a role held
  // by Kunde, an empty text gives "the_Kunde".
  role.SetName(!text.empty() ? text : "the_" + (role.GetClass() ? role.GetClass()->GetName() : std::string()));
}

// ---------------------------------------------------------------- class

void CJavaClass::AddRole(CJavaRole* role) {
  if (!role) return;
  m_roles.push_back(role);
  role->SetClass(this);
}

void CJavaClass::AddAttribute(std::unique_ptr<CJavaAttribute> attribute) {
  if (!attribute) return;
  attribute->SetOwner(this);
  m_attributes.push_back(std::move(attribute));
}

void CJavaClass::AddOperation(std::unique_ptr<CJavaOperation> operation) {
  if (!operation) return;
  operation->SetOwner(this);
  m_operations.push_back(std::move(operation));
}

// Both roles enter their classes before the association takes them over. The project's list is
// what keeps them alive, so the class must be in a project first. With itself as `other`, the
// class lists both roles, and IsReflexive then keeps them out of the generated file.
CJavaAssociation* CJavaClass::AddAssociation(CJavaClass& other, bool first) {
  auto roleA = std::make_unique<CJavaRole>();
  auto roleB = std::make_unique<CJavaRole>();
  AddRole(first ? roleA.get() : roleB.get());
  other.AddRole(first ? roleB.get() : roleA.get());
  auto association = std::make_unique<CJavaAssociation>(std::move(roleA), std::move(roleB));
  return m_project ? m_project->KeepAssociation(std::move(association)) : nullptr;
}

std::string CJavaClass::GetFileName() const { return GetName() + ".java"; }

void CJavaClass::WriteAttributeDeclarations(CTextWriter& out, int visibility) const {
  for (const auto& a : m_attributes)
    if (a->GetVisibility() == visibility) a->WriteDeclaration(out);
}

bool CJavaClass::WriteOperations(CTextWriter& out, int visibility) const {
  // Every attribute gets its set and get method, which the dialogs use; an
  // operation of the model with such a name (a getter the user modelled)
  // would be a second method of that name, and gets no body here anyway.
  std::set<std::string> accessors;
  for (const auto& a : m_attributes) {
    accessors.insert("set" + a->GetName());
    accessors.insert("get" + a->GetName());
  }
  bool plainConstructor = false;
  // Write is the last condition because it emits text: an operation of another visibility or with
  // a taken name must be sorted out before it is called.
  for (const auto& o : m_operations)
    if (o->GetVisibility() == visibility && !accessors.count(o->GetName()) && o->Write(out)) plainConstructor = true;
  return plainConstructor;
}

void CJavaClass::WriteAccessors(CTextWriter& out) const {
  if (m_attributes.empty()) return;
  out.Write("\n");
  for (const auto& a : m_attributes) a->WriteSetter(out);
  for (const auto& a : m_attributes) a->WriteGetter(out);
  out.Write("\n");
}

void CJavaClass::WriteRoleMembers(CTextWriter& out) const {
  for (const CJavaRole* r : m_roles) r->WriteMember(out);
}

void CJavaClass::WriteRoleAccessors(CTextWriter& out) const {
  for (const CJavaRole* r : m_roles) r->WriteAccessors(out);
}

std::string CJavaClass::BuildFile() const {
  const std::string name = GetName();
  CTextWriter out;
  out.Write("// " + name + ".java : Java-Klassen-Datei\n// generiert mit Kavor\n\n");
  // The superclasses are classes of the application itself, in the same
  // (unnamed) package, which cannot be imported.
  out.Write("import java.util.*;\n\n");
  if (!GetComment().empty()) {
    out.Write("/**\n");
    WriteCommentText(out, GetComment(), 1);
    const std::string authors = m_project ? m_project->GetAuthors() : std::string();
    const std::string version = m_project ? m_project->GetVersion() : std::string();
    const std::string date = m_project ? m_project->GetDate() : std::string();
    out.Write("\n * @author      " + JavaCommentText(authors.empty() ? "unnamed" : authors) + "\n");
    out.Write(" * @version     " + JavaCommentText(version.empty() ? "unknown" : version) + ", " +
              JavaCommentText(date) + "\n */\n\n");
  }
  out.Write("public ");
  if (m_abstract) out.Write("abstract ");
  out.Write("class " + name);
  // Only the first superclass is extended; from the second on, the names follow a "//".
  // Superclasses A, B and C give "extends A// ... , B, C", and the line break written after the
  // loop ends that comment before the opening brace.
  for (std::size_t i = 0; i < m_superclasses.size(); ++i) {
    if (i == 0) out.Write(" extends " + m_superclasses[i]->GetName());
    else if (i == 1) out.Write("// no multiple inheritence in Java! , " + m_superclasses[i]->GetName());
    else out.Write(", " + m_superclasses[i]->GetName());
  }
  out.Write("\n{\n\tpublic static Vector " + name + "Liste = new Vector();\n\n");
  for (int visibility = 0; visibility <= 3; ++visibility) WriteAttributeDeclarations(out, visibility);
  bool plainConstructor = false;
  for (int visibility = 0; visibility <= 3; ++visibility)
    if (WriteOperations(out, visibility)) plainConstructor = true;
  WriteAccessors(out);
  // A second constructor without parameters would be a duplicate in Java, so this one appears only
  // if the model brought none.
  if (!plainConstructor)
    out.Write("\tpublic " + name + "()\n\t{\n\t\t" + name + "Liste.addElement(this);\n\t}\n\n");
  WriteRoleMembers(out);
  WriteRoleAccessors(out);
  out.Write("\n};\n");
  return out.Take();
}

// ---------------------------------------------------------------- project

CJavaClass* CJavaProject::AddClass(std::unique_ptr<CJavaClass> javaClass) {
  if (!javaClass) return nullptr;
  javaClass->SetProject(this);
  CJavaClass* added = javaClass.get();
  m_classes.push_back(std::move(javaClass));
  // The name is read once here, so it must be set before the class is added; a later rename is not
  // seen by FindClass. A repeated name redirects the entry to the newer class, while both stay in
  // m_classes.
  m_byName[added->GetName()] = added;
  return added;
}

CJavaClass* CJavaProject::FindClass(const std::string& name) const {
  const auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : it->second;
}

CJavaAssociation* CJavaProject::KeepAssociation(std::unique_ptr<CJavaAssociation> association) {
  m_associations.push_back(std::move(association));
  return m_associations.back().get();
}

}  // namespace javaapp
