#pragma once
// The entry strings of the type list as its editors build and read them:
// attribute and parameter declarations ("unsigned int m_nCount"), the
// values of an enumeration ("Rot = 1") and the accessor operations made for
// an attribute.  Plain text work, shared by the editors and their tests.
#include <memory>
#include <string>
#include <vector>

class CElementaryOperation;

struct TypeAndName {
  std::string type;
  std::string name;
};

// "unsigned int m_x" -> "unsigned int", "m_x": split at the last blank, so
// that a type of several words stays whole.  Without a blank the whole text
// is the name and the type is empty.
TypeAndName SplitTypeAndName(const std::string& text);

// An attribute declaration: "static " when static, then type, a blank and name.
std::string AttributeDeclaration(bool isStatic, const std::string& type, const std::string& name);
// The reverse: a leading "static " sets the flag and is removed, the rest is
// split by SplitTypeAndName.
struct AttributeParts {
  bool isStatic = false;
  TypeAndName typeAndName;
};
AttributeParts SplitAttributeDeclaration(const std::string& text);

// "Rot = 1" -> "Rot", "1"; "Rot" -> "Rot", "".  The text is cut at its first
// "="; the blank that the editor puts on each side of it goes with it.
struct EnumEntryParts {
  std::string name;
  std::string value;
};
EnumEntryParts SplitEnumEntry(const std::string& text);
// "Rot" + "1" -> "Rot = 1"; an empty value gives the name alone.
std::string EnumEntry(const std::string& name, const std::string& value);

// True for a name that C++ takes for a class, an enumeration or its value,
// an attribute or a parameter: ASCII letters, digits and "_", not starting
// with a digit, and no keyword.  The generated files are Windows-1252, so
// letters beyond ASCII would not reach the compiler as they were typed.
bool IsCppIdentifier(const std::string& name);
// The name of an operation: an identifier, a destructor ("~" and an
// identifier) or an operator function ("operator" and its symbol).
bool IsCppOperationName(const std::string& name);

// True for an entry that holds nothing but blanks (also an empty one).
bool IsBlankEntry(const std::string& text);
// The entries in order without the blank ones.
std::vector<std::string> WithoutBlankEntries(const std::vector<std::string>& entries);

// The accessors of an attribute declaration: "Get" + n returning the type
// with the body "return <name>;", and "Set" + n returning "void" with the
// body "<name> = Init;" and the parameter "<type> Init", where n is the name
// without a leading "m_".  None for a static attribute or when the type or
// the name is empty.
std::vector<std::unique_ptr<CElementaryOperation>> MakeAccessors(const std::string& attribute);
