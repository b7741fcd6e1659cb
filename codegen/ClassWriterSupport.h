#pragma once
// What the C++ and Java class writers share: the classes a class inherits
// from, its parameter lists, the constructor that carries the class's one
// destructor, and the comment on the class's connections that every
// constructor opens with.
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CClass;
class CClassMember;
class CConnection;
class COperation;
class CParameter;
class CElementBase;
class CTextWriter;

namespace codegen {

// Members that are stereotype lines only group the others, and a member
// without a name cannot be declared: no writer writes them.
bool IsWritten(const CClassMember* m);
// True when the class has attributes or operations that are no stereotype
// lines but have no name (which the writers leave out).
bool HasUnnamedMembers(const CClass& c);

// The names of the class's operations that the writers write.  The set
// and get accessors of an attribute are left out where the class declares
// an operation of that name itself (its own getter, or one an imported
// header brought), which the accessor would clash with.
std::set<std::string> WrittenOperationNames(const CClass& c);

// The name of a class at a connection end; empty for any other element.
std::string EndName(const CElementBase* end);

// The inheritances whose subclass (end 2) is the class, in attach order;
// a reflexive one is among them.
std::vector<const CConnection*> InheritancesOf(const CClass& c);

// The type of an attribute or parameter as the sources declare it: a
// member that was given no type is an int, as in the Java files (neither
// language has variables of no type, nor of type void).
std::string DeclaredType(const std::string& type);

// "(int a, double b)": each parameter's declared type and name, with " = "
// and the default value when asked and it has one.
std::string ParameterList(const COperation& o, bool withDefaults);

// For the languages that need every parameter named (Java, VXM): true when
// the list is C++'s empty "(void)", one nameless parameter of type void,
// as a header import brings it; and the parameter's name, or one from its
// place in the list ("p2") when it has none.
bool IsVoidParameterList(const COperation& o);
std::string ParameterName(const CParameter& p, std::size_t index);

// The class's first constructor (an operation with an empty return type
// that is no stereotype line), in list order; null without one.  However
// many constructors a class has, it gets one destructor, after this one.
const COperation* FirstConstructor(const CClass& c);

// How a model text is made safe inside a block comment of the target
// language (C++: CommentSafe; Java: javagen::JavaCommentText).
using CommentEscape = std::string (*)(std::string_view);

// The lines on the associations, compositions and link-class connections
// of the class, each line started by `tabs` tabs.  The comment is opened
// ("/* Verbindungen aufbauen: ") before the first of them; the caller closes
// it.  True when it was opened.  The model texts go through `escape`.
bool WriteConnectionComment(CTextWriter& out, const CClass& c, int tabs, CommentEscape escape);

}  // namespace codegen
