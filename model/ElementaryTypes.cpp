// Enumerations, elementary classes and their operations: the user-defined
// entries of the type list, their records and their C++ text.
#include <algorithm>

#include "model/OwnedList.h"
#include "model/TypeList.h"
#include "platform/core/TextWriter.h"

namespace {
// Smallest stored sizes, so that a damaged count is refused before anything
// is allocated: an operation has four ints, three strings and an array.
constexpr std::size_t kMinOperationBytes = 4 * 4 + 3 * 1 + 2;

// Each entry is a complete parameter text: "int a" and "int b" become "int a, int b", and an empty
// list gives an empty string.
std::string JoinParameters(const std::vector<std::string>& parameters) {
  std::string out;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i) out += ", ";
    out += parameters[i];
  }
  return out;
}
}  // namespace

// ---- CElementaryOperation ----

bool CElementaryOperation::Edit(const CTypeList* types) {
  EditElementaryOperationRequest request(*this, types);
  return RunModalDialog(request) == kIdOk;
}

// A pure virtual operation gets the virtual keyword even when its own virtual flag is off. Pure
// virtual Run with the parameter "int n" and return type void gives "virtual void Run(int n) =
// 0;"; with an empty return type no extra blank precedes the name.
std::string CElementaryOperation::Declaration(const std::string& returnType) const {
  std::string out;
  if (IsStatic()) out += "static ";
  if (IsVirtual() || IsPureVirtual()) out += "virtual ";
  if (!returnType.empty()) out += returnType + " ";
  out += m_name + "(" + JoinParameters(m_parameters);
  out += IsPureVirtual() ? ") = 0;" : ");";
  return out;
}

// Constructors and destructors are recognised by their flag or by their name, and keep an empty
// return type. In class Foo, "~Foo" without a type stays without one, while "Bar" gets "void".
std::string CElementaryOperation::FileReturnType(const std::string& className) const {
  if (!m_returnType.empty() || IsDefaultMember() || m_name == className || m_name == "~" + className)
    return m_returnType;
  // C++ has no function without a return type.
  return "void";
}

// Shows the return type as entered, even if empty; the overload with a class name gives the form
// for C++ files.
std::string CElementaryOperation::GetDeclaration() const { return Declaration(m_returnType); }

std::string CElementaryOperation::GetDeclaration(const std::string& className) const {
  return Declaration(FileReturnType(className));
}

// Leaves out static and virtual, which C++ does not allow on a definition outside the class.
// FileReturnType supplies the type here and in the declaration, so the two agree.
std::string CElementaryOperation::GetDefinitionHead(const std::string& className) const {
  const std::string returnType = FileReturnType(className);
  std::string out;
  if (!returnType.empty()) out += returnType + " ";
  return out + className + "::" + m_name + "(" + JoinParameters(m_parameters) + ")";
}

// The order of the fields is the record format. kMinOperationBytes counts the four flags, the
// three strings and the parameter array handled here, 21 bytes in all, and must not exceed the
// smallest record, or valid files would be refused.
void CElementaryOperation::Serialize(Archive& ar) {
  ar.Io(m_defaultMember);
  ar.Io(m_returnType);
  ar.Io(m_name);
  ar.Io(m_body);
  ar.Io(m_virtual);
  ar.Io(m_pureVirtual);
  ar.Io(m_static);
  if (ar.IsStoring())
    ar.WriteStringArray(m_parameters);
  else
    m_parameters = ar.ReadStringArray();
}

// ---- CElementaryClass ----

CElementaryClass::CElementaryClass() {
  // SetName finds the constructor at position 0 and the destructor at position 1, so they have to
  // be added in this order, before any other operation.
  m_operations.push_back(std::make_unique<CElementaryOperation>(true));  // constructor
  auto destructor = std::make_unique<CElementaryOperation>(true);
  destructor->SetVirtual(true);
  m_operations.push_back(std::move(destructor));
}

void CElementaryClass::SetName(const std::string& name) {
  m_name = name;
  // A damaged list may hold a class with fewer than its two default members.
  if (m_operations.size() > 0) m_operations[0]->SetName(name);
  if (m_operations.size() > 1) m_operations[1]->SetName("~" + name);
}

// Takes ownership; a null pointer is ignored.
void CElementaryClass::AddOperation(std::unique_ptr<CElementaryOperation> operation) {
  if (operation) m_operations.push_back(std::move(operation));
}

// The caller becomes the owner of what is returned; dropping the result destroys the operation.
std::unique_ptr<CElementaryOperation> CElementaryClass::RemoveOperation(const CElementaryOperation* operation) {
  return TakeOut(m_operations, operation);
}

// The class keeps ownership, and an index out of range gives null.
CElementaryOperation* CElementaryClass::GetOperation(int index) const {
  if (index < 0 || index >= int(m_operations.size())) return nullptr;
  return m_operations[std::size_t(index)].get();
}

bool CElementaryClass::Edit(const CTypeList* types) {
  EditElementaryClassRequest request(*this, types);
  return RunModalDialog(request) == kIdOk;
}

void CElementaryClass::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(m_description);
    ar.WriteString(m_baseClass);
    ar.WriteString(m_name);
    ar.WriteInt(std::int32_t(m_operations.size()));
    for (const auto& o : m_operations) o->Serialize(ar);
    ar.WriteStringArray(m_attributes);
    return;
  }
  // A loaded class holds exactly the operations of its record.
  m_operations.clear();
  m_attributes.clear();
  m_description = ar.ReadString();
  m_baseClass = ar.ReadString();
  m_name = ar.ReadString();
  const int count = ar.ReadCount(kMinOperationBytes);
  for (int i = 0; i < count; ++i) {
    // The flag passed here is provisional, since Serialize reads the stored one over it.
    auto operation = std::make_unique<CElementaryOperation>(false);
    operation->Serialize(ar);
    m_operations.push_back(std::move(operation));
  }
  m_attributes = ar.ReadStringArray();
}

void CElementaryClass::WriteTextLines(std::string& out, const std::string& text, bool indent) {
  CTextWriter lines;
  lines.TextLines(text, indent ? 1 : 0);
  out += lines.Text();
}

void CElementaryClass::WriteCpp(std::string& header, std::string& implementation) const {
  const std::string rule = "/////////////////////////////////////////////////////////////////////////////\n";
  implementation += rule;
  header += rule;
  implementation += "// Implementierung von Klasse : " + m_name + "\n";
  header += "/* Beschreibung von Klasse : " + m_name + "\n";
  WriteTextLines(header, CommentSafe(m_description), false);
  header += "*/\n\nclass " + m_name;
  if (!m_baseClass.empty()) header += " : public " + m_baseClass;
  header += "\n{\n";
  header += "\tpublic:\n";
  for (const auto& o : m_operations) {
    header += "\t\t" + o->GetDeclaration(m_name) + "\n";
    // The declaration already ends in "= 0", so no definition is written, even if a body is
    // stored.
    if (o->IsPureVirtual()) continue;
    implementation += o->GetDefinitionHead(m_name) + "\n{\n";
    WriteTextLines(implementation, o->GetBody(), true);
    implementation += "}\n\n";
  }
  if (!m_attributes.empty()) {
    header += "\n\tprotected:\n";
    for (const auto& a : m_attributes) header += "\t\t" + a + ";\n";
  }
  header += "};\n\n";
}

// ---- CEnum ----

bool CEnum::Edit() {
  EditEnumRequest request(*this);
  return RunModalDialog(request) == kIdOk;
}

void CEnum::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(m_name);
    ar.WriteStringArray(m_values);
  } else {
    m_values.clear();
    m_name = ar.ReadString();
    m_values = ar.ReadStringArray();
  }
}

void CEnum::WriteCpp(std::string& header) const {
  header += "enum " + m_name + "\n{\n";
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    // The comma goes before each value but the first, so that none follows the last.
    if (i) header += ",\n";
    header += "\t" + m_values[i];
  }
  header += "\n};\n\n";
}
