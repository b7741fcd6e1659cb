#pragma once
// The type list: the project-independent catalogue that attribute,
// operation and parameter types are chosen from.  It holds ten built-in type
// names, enumerations and elementary classes, lives as "__TYPE__.lst" in a
// directory of its own (remembered in the profile) and is written out as the
// shared code files "__TYPE__.h" and "__TYPE__.cpp".
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/Ui.h"

// The names of the generated type files.
inline const std::string kTypeHeaderFile = "__TYPE__.h";
inline const std::string kTypeImplementationFile = "__TYPE__.cpp";

class CTypeList;

// The path value that means "no directory chosen yet".
inline const std::string kTypeListNoPath = "Bitte Pfad wählen!";

// An operation of an elementary class.  Index 0 of every class is its
// constructor and index 1 its virtual destructor (the default members).
class CElementaryOperation {
 public:
  explicit CElementaryOperation(bool defaultMember = false) : m_defaultMember(defaultMember ? 1 : 0) {}
  virtual ~CElementaryOperation() = default;

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetBody() const { return m_body; }
  void SetBody(const std::string& body) { m_body = body; }
  const std::string& GetReturnType() const { return m_returnType; }
  void SetReturnType(const std::string& type) { m_returnType = type; }
  bool IsVirtual() const { return m_virtual != 0; }
  void SetVirtual(bool v) { m_virtual = v ? 1 : 0; }
  bool IsPureVirtual() const { return m_pureVirtual != 0; }
  void SetPureVirtual(bool v) { m_pureVirtual = v ? 1 : 0; }
  bool IsStatic() const { return m_static != 0; }
  void SetStatic(bool v) { m_static = v ? 1 : 0; }
  bool IsDefaultMember() const { return m_defaultMember != 0; }
  // One entry per parameter: type, a blank and name.
  std::vector<std::string>& GetParameters() { return m_parameters; }
  const std::vector<std::string>& GetParameters() const { return m_parameters; }

  // Runs the elementary-operation editor on this operation, which changes
  // it directly; true when it ends with OK.  Its type boxes offer the types
  // of `types`.
  bool Edit(const CTypeList* types = nullptr);
  // "static virtual int Name(int a, int b);" as far as it applies; a pure
  // virtual operation ends with ") = 0;".
  std::string GetDeclaration() const;
  // The declaration as the type files write it in the class `className`:
  // an operation given no return type returns void there, unless it is a
  // constructor or destructor (named like the class or "~" and the class).
  std::string GetDeclaration(const std::string& className) const;
  // "int Class::Name(int a, int b)", the return type as in the files.
  std::string GetDefinitionHead(const std::string& className) const;
  void Serialize(Archive& ar);

 private:
  std::string Declaration(const std::string& returnType) const;
  std::string FileReturnType(const std::string& className) const;

  std::string m_returnType;
  std::vector<std::string> m_parameters;
  std::string m_name;
  std::string m_body;  // lines separated by CR LF
  // Flags are kept as stored, so that a list reads and writes back unchanged.
  std::int32_t m_virtual = 0;
  std::int32_t m_pureVirtual = 0;
  std::int32_t m_static = 0;
  std::int32_t m_defaultMember = 0;
};

class CElementaryClass {
 public:
  // A new class with its constructor and virtual destructor.
  CElementaryClass();
  virtual ~CElementaryClass() = default;
  CElementaryClass(const CElementaryClass&) = delete;
  CElementaryClass& operator=(const CElementaryClass&) = delete;

  const std::string& GetName() const { return m_name; }
  // Names the class and renames its constructor (operation 0) to the name
  // and its destructor (operation 1) to "~" + name, as far as they exist.
  void SetName(const std::string& name);
  const std::string& GetBaseClass() const { return m_baseClass; }
  void SetBaseClass(const std::string& base) { m_baseClass = base; }
  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& text) { m_description = text; }
  // One declaration per entry: optionally "static ", then type, a blank and name.
  std::vector<std::string>& GetAttributes() { return m_attributes; }
  const std::vector<std::string>& GetAttributes() const { return m_attributes; }

  // Appends; a null operation is ignored.
  void AddOperation(std::unique_ptr<CElementaryOperation> operation);
  // Takes the operation out of the list and hands it back; null when absent.
  std::unique_ptr<CElementaryOperation> RemoveOperation(const CElementaryOperation* operation);
  CElementaryOperation* GetOperation(int index) const;  // null outside the list
  int GetOperationCount() const { return int(m_operations.size()); }
  const std::vector<std::unique_ptr<CElementaryOperation>>& GetOperations() const { return m_operations; }
  void RemoveAllOperations() { m_operations.clear(); }

  // Runs the elementary-class editor on this class, which changes it
  // directly; true when it ends with OK.  Its type boxes offer the types of
  // `types`.
  bool Edit(const CTypeList* types = nullptr);
  void Serialize(Archive& ar);
  // Appends the class's declaration to `header` and the definitions of its
  // operations to `implementation` (line ends "\n").
  void WriteCpp(std::string& header, std::string& implementation) const;
  // Appends a multi-line text line by line, each ended by "\n" (a CR before
  // a line feed is dropped) and, with `indent`, started by a tab
  // (CTextWriter::TextLines).
  static void WriteTextLines(std::string& out, const std::string& text, bool indent);

 private:
  std::vector<std::unique_ptr<CElementaryOperation>> m_operations;
  std::vector<std::string> m_attributes;
  std::string m_description;
  std::string m_baseClass;
  std::string m_name;
};

class CEnum {
 public:
  CEnum() = default;
  virtual ~CEnum() = default;

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  // One entry per value: a name, or a name, " = " and a value.
  std::vector<std::string>& GetValues() { return m_values; }
  const std::vector<std::string>& GetValues() const { return m_values; }

  // Runs the enumeration editor on this enumeration, which changes it
  // directly; true when it ends with OK.
  bool Edit();
  void Serialize(Archive& ar);
  void WriteCpp(std::string& header) const;

 private:
  std::vector<std::string> m_values;
  std::string m_name;
};

class CTypeList {
 public:
  static constexpr int kBuiltinTypeCount = 10;

  // Takes the directory from the profile (section "TypeList", key "Path").
  CTypeList();
  // Deletes all types and writes the directory back to the profile.
  virtual ~CTypeList();
  CTypeList(const CTypeList&) = delete;
  CTypeList& operator=(const CTypeList&) = delete;

  const std::string& GetPath() const { return m_path; }
  void SetPath(const std::string& path) { m_path = path; }
  // False while the path is the placeholder "Bitte Pfad wählen!".
  bool HasPath() const { return m_path != kTypeListNoPath; }
  // The list file "__TYPE__.lst" in the directory.
  std::string GetFilePath() const;

  // "void", "String", "int", "Uint", "float", "double", "fixed", "boolean",
  // "Date", "Time" for 0..9; empty for any other index.
  std::string GetBuiltinTypeName(int index) const;

  // Append; null is ignored.
  void AddEnum(std::unique_ptr<CEnum> enumeration);
  void AddElementaryClass(std::unique_ptr<CElementaryClass> elementaryClass);
  // Take the object out of its list and hand it back; null when absent.
  std::unique_ptr<CEnum> RemoveEnum(const CEnum* enumeration);
  std::unique_ptr<CElementaryClass> RemoveElementaryClass(const CElementaryClass* elementaryClass);
  // The first object with exactly this name, or null.
  CEnum* FindEnum(const std::string& name) const;
  CElementaryClass* FindElementaryClass(const std::string& name) const;
  const std::vector<std::unique_ptr<CEnum>>& GetEnums() const { return m_enums; }
  const std::vector<std::unique_ptr<CElementaryClass>>& GetElementaryClasses() const { return m_classes; }
  void RemoveAll();

  // The entries of a type combo box, in order: the built-in names and the
  // enumerations (unless `elementaryOnly`), then the elementary classes.
  // The box selects its first entry.
  std::vector<std::string> GetTypeChoices(bool elementaryOnly = false) const;

  // The record of "__TYPE__.lst".  Reading replaces the types only when the
  // whole record was read; archive errors are thrown.
  void Serialize(Archive& ar);

  // Reads "__TYPE__.lst" from the directory; creates it empty when it is
  // missing.  Errors are shown to the user; false then, and the list stays
  // as it was.  Nothing happens without a directory.
  bool Load();
  // Writes "__TYPE__.lst" when the list differs from what the file holds,
  // through a temporary file.  A file that could not be read completely is
  // never overwritten.  Errors are shown; false then.
  bool Save();
  // Writes "__TYPE__.h" and "__TYPE__.cpp" into the directory: both or
  // neither.  A failure is shown to the user and gives false.
  bool GenerateTypeFiles(const std::string& directory) const;
  // The texts of the two files (UTF-8, line ends "\n").  The header
  // defines no built-in type named like one of `ownClasses` (the classes
  // whose sources are written with it).
  void BuildTypeFiles(std::string& header, std::string& implementation,
                      const std::set<std::string>& ownClasses = {}) const;

 private:
  // The header's definitions of the built-in names that are no C++ types
  // ("String", "boolean", ...), so that sources using them compile.
  std::string BuiltinTypeDefinitions(const std::set<std::string>& ownClasses) const;
  // The elementary classes in list order, but each after its base class.
  std::vector<const CElementaryClass*> ClassesBasesFirst() const;
  std::vector<std::uint8_t> Record() const;
  static std::vector<std::uint8_t> EmptyRecord();
  void RememberFailedLoad(const std::string& file);

  std::string m_path;
  std::vector<std::string> m_builtinNames;
  std::vector<std::unique_ptr<CElementaryClass>> m_classes;
  std::vector<std::unique_ptr<CEnum>> m_enums;

  // What the list file is known to hold (the record of the last load or
  // save at m_knownPath), so that an unchanged list is not written again.
  std::string m_knownPath;
  std::optional<std::vector<std::uint8_t>> m_knownRecord;
  // A list file that exists but could not be read completely: never
  // written over.  m_failedRecord is the list as it stood after that load.
  std::string m_failedPath;
  std::vector<std::uint8_t> m_failedRecord;
};

// The requests of the type-list editors (templates 103, 211, 209, 210 and
// 133); each carries the object that the dialog changes directly and, for
// the type boxes, the list whose types they offer (none without a list).
struct EditTypeListRequest : DialogRequest {
  static constexpr int kTemplateId = 103;  // "Typenliste bearbeiten"
  explicit EditTypeListRequest(CTypeList& list) : DialogRequest(kTemplateId), typeList(&list) {}
  CTypeList* typeList;
};

struct EditEnumRequest : DialogRequest {
  static constexpr int kTemplateId = 211;  // "Enum bearbeiten"
  explicit EditEnumRequest(CEnum& e) : DialogRequest(kTemplateId), enumeration(&e) {}
  CEnum* enumeration;
};

// The attribute declaration is read when the dialog opens and replaced on OK.
struct EditElementaryAttributeRequest : DialogRequest {
  static constexpr int kTemplateId = 209;  // "Elementares Attribut bearbeiten"
  EditElementaryAttributeRequest(std::string& a, const CTypeList* types)
      : DialogRequest(kTemplateId), attribute(&a), types(types) {}
  std::string* attribute;
  const CTypeList* types;
};

struct EditElementaryClassRequest : DialogRequest {
  static constexpr int kTemplateId = 210;  // "Elementare Klasse bearbeiten"
  explicit EditElementaryClassRequest(CElementaryClass& c, const CTypeList* types = nullptr)
      : DialogRequest(kTemplateId), elementaryClass(&c), types(types) {}
  CElementaryClass* elementaryClass;
  const CTypeList* types;
};

struct EditElementaryOperationRequest : DialogRequest {
  static constexpr int kTemplateId = 133;  // "Elementare Operation bearbeiten"
  explicit EditElementaryOperationRequest(CElementaryOperation& o, const CTypeList* types = nullptr)
      : DialogRequest(kTemplateId), operation(&o), types(types) {}
  CElementaryOperation* operation;
  const CTypeList* types;
};
