/*
 * Builds the text of a class's header and of its implementation file in memory, each from top to
 * bottom through one CTextWriter. BuildHeader first settles the base classes and, through
 * ClassesUsedBy, the other diagram classes to include or declare, then writes one section per
 * visibility. BuildImplementation writes the definitions that belong to those declarations. Both
 * sides choose members by the same helpers, such as FirstConstructor and WrittenOperationNames, so
 * a change to what one side writes needs its counterpart on the other, or the two files no longer
 * match.
 */
#include "codegen/cpp/CppClassWriter.h"

#include <cctype>
#include <vector>

#include "codegen/ClassWriterSupport.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "platform/core/TextWriter.h"

namespace cppgen {

namespace {

const std::string kBanner(52, '/');

void OperationDeclarations(CTextWriter& out, const CClass& c, int visibility) {
  // The destructor is written right behind this operation and so lands in the same section.
  // OperationDefinitions ties its definition to the same operation.
  const COperation* destructorAfter = codegen::FirstConstructor(c);
  for (const COperation* o : c.GetOperations()) {
    if (!codegen::IsWritten(o) || o->GetVisibility() != visibility) continue;
    out.Write("\t\t");
    if (o->IsClassScope()) out.Write("static ");
    if (o->IsAbstract()) out.Write("virtual ");
    out.Write(o->GetType() + " " + o->GetName() + codegen::ParameterList(*o, true) + ";\n");
    if (o == destructorAfter) out.Write("\t\t~" + c.GetName() + "();\n");
  }
}

void AccessorDeclarations(CTextWriter& out, const CClass& c) {
  // An accessor that the model already holds as an operation is left out, so that the class does
  // not get it twice. With an attribute Name and an operation setName, only getName is added.
  const auto own = codegen::WrittenOperationNames(c);
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !own.count("set" + a->GetName()))
      out.Write("\t\tvoid set" + a->GetName() + "(" + codegen::DeclaredType(a->GetType()) + " Init);\n");
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !own.count("get" + a->GetName()))
      out.Write("\t\t" + codegen::DeclaredType(a->GetType()) + " get" + a->GetName() + "();\n ");
}

void AttributeDeclarations(CTextWriter& out, const CClass& c, int visibility) {
  for (const CAttribut* a : c.GetAttributes()) {
    if (!codegen::IsWritten(a) || a->GetVisibility() != visibility) continue;
    out.Write("\t\t");
    if (a->IsClassScope()) out.Write("static ");
    out.Write(codegen::DeclaredType(a->GetType()) + " ");
    out.Write(a->GetName() + ";\n");
    if (!a->GetDescription().empty()) {
      out.Write("\t\t/** Beschreibung : \n").CommentLines(a->GetDescription(), 2).Write("\t\t*/\n");
    }
  }
}

void Pseudocode(CTextWriter& out, const COperation& o) {
  if (o.GetImplementation().empty()) return;
  out.Write("\n\t/* Pseudocode : \n").CommentLines(o.GetImplementation(), 1).Write("\t*/\n");
}

void OperationDefinitions(CTextWriter& out, const CClass& c) {
  const std::string& name = c.GetName();
  const COperation* destructorAfter = codegen::FirstConstructor(c);
  const bool connected = c.GetConnectionCount() > 0;
  for (const COperation* o : c.GetOperations()) {
    if (!codegen::IsWritten(o)) continue;
    // A missing return type marks a constructor here; it decides between the empty skeleton and
    // the body with start values and connections.
    const bool constructor = o->GetType().empty();
    if (!constructor && !o->GetDescription().empty()) {
      out.Write("/* Beschreibung der Funktion : " + CommentSafe(o->GetName()) + "\n")
          .CommentLines(o->GetDescription(), 0)
          .Write("*/\n");
    }
    out.Write((constructor ? std::string() : o->GetType() + " ") + name + "::" + o->GetName() +
              codegen::ParameterList(*o, false) + "\n{\n");
    if (!constructor) {
      out.Write("\n");
      Pseudocode(out, *o);
      out.Write("}\n\n");
      continue;
    }
    // Class-scope attributes are passed over because BuildImplementation gives them their start
    // value in their own definition; assigning it here would reset the shared value with each new
    // object.
    for (const CAttribut* a : c.GetAttributes())
      if (codegen::IsWritten(a) && !a->GetInitialValue().empty() && !a->IsClassScope())
        out.Write("\t" + a->GetName() + " = " + a->GetInitialValue() + ";\n");
    // After a true result the connection comment is closed here, before Pseudocode can open the
    // next one, as C++ block comments do not nest.
    if (connected) out.Write(codegen::WriteConnectionComment(out, c, 1, CommentSafe) ? "\t*/\n" : "\n");
    Pseudocode(out, *o);
    out.Write("}\n\n");
    if (o != destructorAfter) continue;
    out.Write(name + "::~" + name + "()\n{\n");
    if (connected) out.Write("\t// Verbindungen trennen \n");
    out.Write("}\n\n");
  }
}

void AccessorDefinitions(CTextWriter& out, const CClass& c) {
  const std::string& name = c.GetName();
  // Must leave out the same names as AccessorDeclarations, or a definition would stand without its
  // declaration.
  const auto own = codegen::WrittenOperationNames(c);
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !own.count("set" + a->GetName()))
      out.Write("void " + name + "::set" + a->GetName() + "(" + codegen::DeclaredType(a->GetType()) + " Init)\n{\n\t" + a->GetName() +
                " = Init;\n}\n\n");
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !own.count("get" + a->GetName()))
      out.Write(codegen::DeclaredType(a->GetType()) + " " + name + "::get" + a->GetName() + "()\n{\n\treturn " + a->GetName() + ";\n}\n\n");
}

// The diagram's other classes that the types of the class's members name,
// in the order of first mention, and which of them an attribute holds by
// value (its type is the class's name alone).
struct UsedClasses {
  std::vector<std::string> named;
  std::set<std::string> byValue;
};

UsedClasses ClassesUsedBy(const CClass& c, const std::set<std::string>& ownClasses) {
  UsedClasses used;
  if (ownClasses.empty()) return used;
  // Starting with the class's own name keeps it out of `named`, so a pointer to its own class
  // brings neither an include nor a declaration.
  std::set<std::string> seen{c.GetName()};
  // Cuts a type into words of letters, digits and "_" and keeps those that are diagram classes.
  // "vector<Kunde*>" gives the words vector and Kunde; if only Kunde is a diagram class, it alone
  // goes into `named`, and `seen` stops a second mention.
  auto scan = [&](const std::string& type) {
    std::size_t i = 0;
    while (i < type.size()) {
      // The cast is needed because isalnum is undefined for negative values, and bytes of UTF-8
      // text above 0x7F can be negative as char.
      const auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
      if (!word(type[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < type.size() && word(type[end])) ++end;
      const std::string name = type.substr(i, end - i);
      if (ownClasses.count(name) && seen.insert(name).second) used.named.push_back(name);
      i = end;
    }
  };
  for (const CAttribut* a : c.GetAttributes()) {
    if (!codegen::IsWritten(a)) continue;
    scan(a->GetType());
    // Only a type equal to the name counts as held by value: "Kunde" does, "Kunde*" does not and
    // is left to a declaration.
    if (a->GetType() != c.GetName() && ownClasses.count(a->GetType())) used.byValue.insert(a->GetType());
  }
  for (const COperation* o : c.GetOperations()) {
    if (!codegen::IsWritten(o)) continue;
    scan(o->GetType());
    for (const CParameter* p : o->GetParameters())
      if (p) scan(p->GetType());
  }
  return used;
}

}  // namespace

std::string HeaderFileName(const CClass& c) { return c.GetName() + ".h"; }
std::string ImplementationFileName(const CClass& c) { return c.GetName() + ".cpp"; }

std::string BuildHeader(const CClass& c, const std::set<std::string>& ownClasses) {
  const std::string& name = c.GetName();
  const auto bases = codegen::InheritancesOf(c);
  CTextWriter out;
  out.Write("// " + name + ".H : Header-Datei\n// generiert mit Kavor\n\n");
  out.Write("#ifndef Tamrix__" + name + "__\n#define Tamrix__" + name + "__\n\n");
  out.Write("#include \"__TYPE__.h\"\n");
  // Headers already included. With base A and the attributes "B b", "C* c" and "A a", the result
  // is A.h for the base, B.h for the value, no second A.h, and "class C;" for the pointer.
  std::set<std::string> included;
  for (const CConnection* k : bases)
    if (k->GetEnd1() != &c) {
      out.Write("#include \"" + codegen::EndName(k->GetEnd1()) + ".h\"\n");
      included.insert(codegen::EndName(k->GetEnd1()));
    }
  // The other classes the members name: a class held by value must be
  // complete, every other one need only be declared.
  const UsedClasses used = ClassesUsedBy(c, ownClasses);
  for (const std::string& other : used.named)
    if (used.byValue.count(other) && included.insert(other).second) out.Write("#include \"" + other + ".h\"\n");
  for (const std::string& other : used.named)
    if (!included.count(other)) out.Write("class " + other + ";\n");
  out.Write("\n" + kBanner + "\n");
  out.Write("/* Beschreibung von Klasse : " + CommentSafe(name) + "\n\n")
      .CommentLines(c.GetDescription(), 1)
      .Write("*/\n\n");
  out.Write("class " + name);
  for (std::size_t i = 0; i < bases.size(); ++i) {
    out.Write(i == 0 ? " : " : ", ");
    out.Write(bases[i]->GetInheritanceAccess() == 0 ? "public " : "private ");
    out.Write(codegen::EndName(bases[i]->GetEnd1()));
  }
  out.Write("\n{");
  // Indexed by the visibility value, so the order must follow the constants from public to
  // friendly. The last entry has no label, so C++ puts friendly members under the "private:"
  // written before them.
  const char* const sections[] = {"\n\tpublic:\n", "\n\tprotected:\n", "\n\tprivate:\n", "\n"};
  for (int visibility = kVisibilityPublic; visibility <= kVisibilityFriendly; ++visibility) {
    out.Write(sections[visibility]).Write("\n\t\t//Operationen\n");
    OperationDeclarations(out, c, visibility);
    if (visibility == kVisibilityPublic) AccessorDeclarations(out, c);
    out.Write("\n\t\t//Attribute\n");
    AttributeDeclarations(out, c, visibility);
  }
  out.Write("\n};\n#endif // Tamrix__" + name + "__\n");
  return out.Take();
}

std::string BuildImplementation(const CClass& c, const std::set<std::string>& ownClasses) {
  const std::string& name = c.GetName();
  CTextWriter out;
  out.Write("// " + name + ".cpp : Implementierungsdatei-Datei\n// generiert mit Kavor\n\n");
  // A class that this header already includes may be included again below; the guard that
  // BuildHeader writes makes the repeat empty.
  out.Write("#include \"" + name + ".h\"\n");
  // The definitions use the other classes the members name as they are.
  for (const std::string& other : ClassesUsedBy(c, ownClasses).named) out.Write("#include \"" + other + ".h\"\n");
  out.Write("\n");
  // C++ wants a static member defined once outside the class. The definition stands in the
  // implementation, as in the header it would be repeated by every file that includes it. The word
  // static is left off because the language forbids it here.
  for (const CAttribut* a : c.GetAttributes()) {
    if (!codegen::IsWritten(a) || !a->IsClassScope()) continue;
    out.Write(codegen::DeclaredType(a->GetType()) + " " + name + "::" + a->GetName());
    if (!a->GetInitialValue().empty()) out.Write(" = " + a->GetInitialValue());
    out.Write(";\n\n");
  }
  out.Write(kBanner + "\n// Implementierung von Klasse : " + name + "\n\n");
  OperationDefinitions(out, c);
  AccessorDefinitions(out, c);
  // The comment is opened and closed even when no attribute has a restriction, so the end mark
  // needs no test.
  out.Write("/* Attribut Restriktionen : \n");
  for (const CAttribut* a : c.GetAttributes()) {
    if (!codegen::IsWritten(a) || a->GetRestriction().empty()) continue;
    out.Write(CommentSafe(a->GetName()) + " : ").CommentLines(a->GetRestriction(), 1);
  }
  out.Write("*/\n");
  return out.Take();
}

}  // namespace cppgen
