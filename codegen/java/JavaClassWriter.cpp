#include "codegen/java/JavaClassWriter.h"

#include "codegen/ClassWriterSupport.h"
#include "codegen/java/JavaComment.h"
#include "codegen/java/JavaTypes.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramBase.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "platform/core/TextWriter.h"

namespace javagen {

namespace {

std::string Keyword(int visibility) {
  switch (visibility) {
    case kVisibilityPublic: return "public ";
    case kVisibilityProtected: return "protected ";
    case kVisibilityPrivate: return "private ";
    default: return "";
  }
}

// The names the diagram's own classes take: such a type is that class,
// never a built-in type of the same name.
using OwnClasses = std::set<std::string>;

// The class file imports nothing, so java.util's Date is named in full.
std::string ClassFileType(const std::string& modelType, const OwnClasses& own) {
  if (own.count(modelType)) return modelType;
  const std::string type = JavaTypeName(modelType);
  return type == "Date" ? "java.util.Date" : type;
}

std::string TypeOrInt(const std::string& type, const OwnClasses& own) {
  return ClassFileType(codegen::DeclaredType(type), own);
}

// "(int a, double b)": each parameter's Java type (int when it has none)
// and name; Java has no default values.  Java needs a name where C++ may
// leave it out: a parameter without one is named by its place ("p2").  A
// lone nameless "void" is C's empty list.
std::string ParameterList(const COperation& o, const OwnClasses& own) {
  if (codegen::IsVoidParameterList(o)) return "()";
  const auto& parameters = o.GetParameters();
  std::string list = "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (!parameters[i]) continue;
    if (list.size() > 1) list += ", ";
    list += TypeOrInt(parameters[i]->GetType(), own) + " " + codegen::ParameterName(*parameters[i], i);
  }
  return list + ")";
}

void Fields(CTextWriter& out, const CClass& c, int visibility, const OwnClasses& own) {
  bool first = true;
  for (const CAttribut* a : c.GetAttributes()) {
    if (!codegen::IsWritten(a) || a->GetVisibility() != visibility) continue;
    if (first) out.Write("\n");
    first = false;
    if (!a->GetDescription().empty()) JavaCommentLines(out.Write("\t/**\n"), a->GetDescription(), 1).Write("\t*/\n");
    out.Write("\t" + Keyword(visibility));
    if (a->IsClassScope()) out.Write("static ");
    out.Write(TypeOrInt(a->GetType(), own) + " " + a->GetName());
    if (!a->GetInitialValue().empty() && !a->IsClassScope()) out.Write(" = " + a->GetInitialValue());
    out.Write(";\n");
  }
}

void Methods(CTextWriter& out, const CClass& c, int visibility, const OwnClasses& own) {
  bool first = true;
  for (const COperation* o : c.GetOperations()) {
    if (!codegen::IsWritten(o) || o->GetVisibility() != visibility) continue;
    if (first) out.Write("\n");
    first = false;
    const bool constructor = o->GetType().empty();
    // Java has abstract methods in abstract classes only; in any other
    // class the operation is an ordinary method, as C++ has it virtual
    // with a body.
    const bool abstract = o->IsAbstract() != 0 && c.IsAbstract() != 0;
    if (!o->GetDescription().empty()) JavaCommentLines(out.Write("\t/**\n"), o->GetDescription(), 1).Write("\t*/\n");
    out.Write("\t" + Keyword(visibility));
    if (o->IsClassScope()) out.Write("static ");
    if (abstract) out.Write("abstract ");
    const std::string type = ClassFileType(o->GetType(), own);
    out.Write(type + " " + o->GetName() + ParameterList(*o, own));
    if (abstract) {
      out.Write(";\n");
      continue;
    }
    out.Write("\n\t{\n");
    // The implementation text is Java code here, not a comment.
    if (constructor) {
      if (c.GetConnectionCount() > 0 && codegen::WriteConnectionComment(out, c, 2, JavaCommentText))
        out.Write("\t\t*/\n");
      if (!o->GetImplementation().empty())
        out.Write("\n\t\t// Implementierung : \n").TextLines(o->GetImplementation(), 2).Write("\t\n");
    } else if (!o->GetImplementation().empty()) {
      out.Write("\t\t// Implementierung : \n").TextLines(o->GetImplementation(), 2);
    } else if (const std::string value = JavaDefaultReturn(type); !value.empty()) {
      // Until it is implemented the method returns a value, so that it compiles.
      out.Write("\t\treturn " + value + ";\n");
    }
    out.Write("\t}\n");
  }
}

void Accessors(CTextWriter& out, const CClass& c, const OwnClasses& own) {
  if (c.GetAttributeCount() > 0) out.Write("\n");
  const auto declared = codegen::WrittenOperationNames(c);
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !declared.count("set" + a->GetName()))
      out.Write("\tpublic void set" + a->GetName() + "(" + TypeOrInt(a->GetType(), own) + " " + a->GetName() +
                ") { this." + a->GetName() + " = " + a->GetName() + "; }\n");
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a) && !declared.count("get" + a->GetName()))
      out.Write("\tpublic " + TypeOrInt(a->GetType(), own) + " get" + a->GetName() + "() { return " + a->GetName() +
                "; }\n");
}

}  // namespace

std::string JavaFileName(const CClass& c) { return c.GetName() + ".java"; }

std::string BuildJavaClass(const CClass& c, const CDiagramBase& diagram, const std::set<std::string>& ownClasses) {
  const std::string& name = c.GetName();
  CTextWriter out;
  out.Write("// " + name + ".java : Java-Klassen-Datei\n// generiert mit Kavor\n\n");
  // The superclasses are classes of the project itself: they live in the
  // same (unnamed) package, which cannot be imported.
  out.Write("\n");
  JavaCommentLines(out.Write("/**\n"), c.GetDescription(), 1);
  const std::string& authors = diagram.GetAuthors();
  const std::string& version = diagram.GetVersion();
  out.Write("\n * @author      " + JavaCommentText(authors.empty() ? "unnamed" : authors) + "\n");
  out.Write(" * @version     " + JavaCommentText(version.empty() ? "unknown" : version) + ", " +
            JavaCommentText(diagram.GetCreated()) + "\n");
  out.Write(" */\n\n");
  out.Write("public ");
  if (c.IsAbstract()) out.Write("abstract ");
  out.Write("class " + name);
  const auto bases = codegen::InheritancesOf(c);
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const std::string super = codegen::EndName(bases[i]->GetEnd1());
    if (i == 0) out.Write(" extends " + super);
    else if (i == 1) out.Write("// no multiple inheritence in Java! , " + super);
    else out.Write(", " + super);
  }
  out.Write("\n{");
  for (int visibility = kVisibilityPublic; visibility <= kVisibilityFriendly; ++visibility) Fields(out, c, visibility, ownClasses);
  for (int visibility = kVisibilityPublic; visibility <= kVisibilityFriendly; ++visibility) Methods(out, c, visibility, ownClasses);
  Accessors(out, c, ownClasses);
  out.Write("\n};\n");
  return out.Take();
}

ToolCommand JavadocCommand(const std::string& folder, const std::vector<std::string>& files) {
  // The comments hold the model's plain texts, not HTML: a "<" or "&" in a
  // description or an author's address is no error of the documentation
  // (javadoc shows it as written).
  ToolCommand command{
      "javadoc", {"-package", "-version", "-author", "-d", folder, "-encoding", "windows-1252", "-Xdoclint:none"}, folder};
  command.arguments.insert(command.arguments.end(), files.begin(), files.end());
  return command;
}

}  // namespace javagen
