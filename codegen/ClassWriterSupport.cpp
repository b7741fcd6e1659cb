/*
 * Holds the decisions that class writers for different target languages have to take alike: which
 * members are written, how types and parameters are spelled, and what is said about connections.
 * IsWritten is the common filter behind the operation names and the constructor search, so both
 * agree on what appears in the source. What differs between the languages comes in from outside,
 * as the escape function given to WriteConnectionComment.
 */
#include "codegen/ClassWriterSupport.h"

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "platform/core/TextWriter.h"

namespace codegen {

// The null test comes first, so callers may pass list entries without checking them.
bool IsWritten(const CClassMember* m) { return m && !m->IsStereotypeLine() && !m->GetName().empty(); }

// This is not the opposite of IsWritten: null entries and stereotype lines are left out of the
// output too, but they are no reason for a warning.
bool HasUnnamedMembers(const CClass& c) {
  auto unnamed = [](const CClassMember* m) { return m && !m->IsStereotypeLine() && m->GetName().empty(); };
  for (const CAttribut* a : c.GetAttributes())
    if (unnamed(a)) return true;
  for (const COperation* o : c.GetOperations())
    if (unnamed(o)) return true;
  return false;
}

// Being a set, it holds the name of overloaded operations once.
std::set<std::string> WrittenOperationNames(const CClass& c) {
  std::set<std::string> names;
  for (const COperation* o : c.GetOperations())
    if (IsWritten(o)) names.insert(o->GetName());
  return names;
}

std::string EndName(const CElementBase* end) {
  const auto* c = dynamic_cast<const CClass*>(end);
  return c ? c->GetName() : std::string();
}

std::vector<const CConnection*> InheritancesOf(const CClass& c) {
  std::vector<const CConnection*> out;
  for (const CConnectionBase* base : c.GetConnections()) {
    const auto* k = dynamic_cast<const CConnection*>(base);
    if (k && k->GetKind() == kConnectionInheritance && k->GetEnd2() == &c) out.push_back(k);
  }
  return out;
}

// Only an empty type is replaced; "void" comes back unchanged, which is why the nameless void
// parameter has its own test in IsVoidParameterList.
std::string DeclaredType(const std::string& type) { return type.empty() ? std::string("int") : type; }

// A parameter a of type int and a parameter b with no type and default 3 give "(int a, int b = 3)"
// with defaults and "(int a, int b)" without. An operation without parameters gives "()".
std::string ParameterList(const COperation& o, bool withDefaults) {
  std::string list = "(";
  bool first = true;
  for (const CParameter* p : o.GetParameters()) {
    if (!p) continue;
    if (!first) list += ", ";
    // Cleared only after the null check, so a null entry at the front leaves no leading comma.
    first = false;
    list += DeclaredType(p->GetType()) + " " + p->GetName();
    if (withDefaults && !p->GetDefaultValue().empty()) list += " = " + p->GetDefaultValue();
  }
  return list + ")";
}

// The match is exact: a second entry in the list, a name, or a type such as "void*" makes it an
// ordinary list.
bool IsVoidParameterList(const COperation& o) {
  const auto& parameters = o.GetParameters();
  return parameters.size() == 1 && parameters[0] && parameters[0]->GetName().empty() &&
         parameters[0]->GetType() == "void";
}

// The index counts from 0, while the made-up names start at "p1".
std::string ParameterName(const CParameter& p, std::size_t index) {
  return p.GetName().empty() ? "p" + std::to_string(index + 1) : p.GetName();
}

// An operation without a name is passed over even if its return type is empty. The writers leave
// it out, so a destructor tied to it would have no constructor to follow.
const COperation* FirstConstructor(const CClass& c) {
  for (const COperation* o : c.GetOperations())
    if (IsWritten(o) && o->GetType().empty()) return o;
  return nullptr;
}

namespace {

// One association or composition seen from the class: the other end's
// name, the reading direction, the connection's name and the other end's
// multiplicity, order, role and diamond.  Nothing unless the connection
// can be navigated towards the other end.
std::string AssociationLine(const CConnection& k, const CClass& c, const std::string& indent) {
  std::string label;
  if (k.GetKind() == kConnectionComposition) label = "Komposition : ";
  else if (k.HasStartDiamond() || k.HasEndDiamond()) label = "Aggregation : ";
  else label = "Assoziation : ";
  // From end 1 the other end is end 2, and the other way round.
  const bool fromEnd1 = k.GetEnd1() == &c;
  // The arrow that counts is the one at the far end: seen from end 1 that is the end arrow.
  // Without it the line is empty, and the connection leaves no trace in the comment.
  if (!(fromEnd1 ? k.HasEndArrow() : k.HasStartArrow())) return {};
  std::string line = indent + label + EndName(fromEnd1 ? k.GetEnd2() : k.GetEnd1()) + (fromEnd1 ? "[" : " [");
  // The far end's name is on the left of the arrow. Reading towards the start therefore points
  // right when the class is the start, and left when the start is the far end.
  if (k.IsReadingToStart()) line += fromEnd1 ? "-->" : "<--";
  if (k.IsReadingToEnd()) line += fromEnd1 ? "<--" : "-->";
  line += k.GetName() + "], Kardinalität : " + (fromEnd1 ? k.GetEndMultiplicity() : k.GetStartMultiplicity());
  if (fromEnd1 ? k.IsEndOrdered() : k.IsStartOrdered()) line += "(Ordered)";
  line += ", Rollenname : " + (fromEnd1 ? k.GetEndRole() : k.GetStartRole());
  if (fromEnd1 ? k.HasEndDiamond() : k.HasStartDiamond()) line += ", Ist Aggregat !";
  return line + "\n";
}

// A link-class connection leads from the class to an association: the
// names of that association's two ends.
std::string LinkClassLine(const CConnection& k, const CClass& c, const std::string& indent) {
  // The link class can be attached at either end, so the end that is not this class is taken as
  // the association.
  const CElementBase* other = k.GetEnd1() == &c ? k.GetEnd2() : k.GetEnd1();
  const auto* association = dynamic_cast<const CConnection*>(other);
  const std::string a = association ? EndName(association->GetEnd1()) : std::string();
  const std::string b = association ? EndName(association->GetEnd2()) : std::string();
  return indent + "Linkklasse von Verbindung : " + a + " <----> " + b + "\n";
}

}  // namespace

bool WriteConnectionComment(CTextWriter& out, const CClass& c, int tabs, CommentEscape escape) {
  const std::string indent(std::size_t(tabs > 0 ? tabs : 0), '\t');
  bool opened = false;
  for (const CConnectionBase* base : c.GetConnections()) {
    const auto* k = dynamic_cast<const CConnection*>(base);
    if (!k) continue;
    const int kind = k->GetKind();
    if (kind != kConnectionAssociation && kind != kConnectionComposition && kind != kConnectionLinkClass) continue;
    // Opened once, at the first connection of a matching kind, even if its own line then comes out
    // empty.
    if (!opened) {
      out.Write(indent + "/* Verbindungen aufbauen: \n");
      opened = true;
    }
    // The finished line is escaped as a whole, with its indent and fixed words, while the opening
    // marker is written directly and bypasses the escape.
    out.Write(escape(kind == kConnectionLinkClass ? LinkClassLine(*k, c, indent) : AssociationLine(*k, c, indent)));
  }
  return opened;
}

}  // namespace codegen
