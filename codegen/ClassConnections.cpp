/*
 * Describes a class's connections as the text of a block comment and picks out the inheritances
 * and the constructor that a class writer needs. WriteConnectionComment walks the class's
 * connections in their stored order, lets one helper word associations and compositions and
 * another link-class connections, and sends the result through CommentSafe. The comment is left
 * open, so that the caller can add to it and must close it.
 */
#include "codegen/ClassConnections.h"

#include "model/Class.h"
#include "model/Connection.h"
#include "model/Operation.h"
#include "platform/core/TextWriter.h"

namespace codegen {

// A null end and an end that is not a class both fail the cast and give an empty name.
std::string EndName(const CElementBase* end) {
  const auto* c = dynamic_cast<const CClass*>(end);
  return c ? c->GetName() : std::string();
}

std::vector<const CConnection*> InheritancesOf(const CClass& c) {
  std::vector<const CConnection*> out;
  for (const CConnectionBase* base : c.GetConnections()) {
    const auto* k = dynamic_cast<const CConnection*>(base);
    // End 2 is the subclass, so connections in which the class is only the superclass are left
    // out.
    if (k && k->GetKind() == kConnectionInheritance && k->GetEnd2() == &c) out.push_back(k);
  }
  return out;
}

const COperation* FirstConstructor(const CClass& c) {
  // Only the empty return type marks a constructor; the operation's name is not compared with the
  // class's.
  for (const COperation* o : c.GetOperations())
    if (o && !o->IsStereotypeLine() && o->GetType().empty()) return o;
  return nullptr;
}

namespace {

// One association or composition seen from the class: the other end's
// name, the reading direction, the connection's name and the other end's
// multiplicity, order, role and diamond.  Nothing unless the connection
// can be navigated towards the other end.
std::string AssociationLine(const CConnection& k, const CClass& c, const std::string& indent) {
  std::string label;
  // Composition is tested first, so its label wins even when the connection also has a diamond.
  if (k.GetKind() == kConnectionComposition) label = "Komposition : ";
  else if (k.HasStartDiamond() || k.HasEndDiamond()) label = "Aggregation : ";
  else label = "Assoziation : ";
  std::string line;
  // A connection from the class to itself passes this test too and is therefore described from end
  // 1.
  if (k.GetEnd1() == &c) {
    if (!k.HasEndArrow()) return {};
    line = indent + label + EndName(k.GetEnd2()) + "[";
    // The other end's name stands to the left of the bracket, so an arrow towards the start, which
    // is this class, points right. In the branch for end 2 the start is the other end, and the
    // arrows are swapped.
    if (k.IsReadingToStart()) line += "-->";
    if (k.IsReadingToEnd()) line += "<--";
    line += k.GetName() + "], Kardinalität : " + k.GetEndMultiplicity();
    if (k.IsEndOrdered()) line += "(Ordered)";
    line += ", Rollenname : " + k.GetEndRole();
    if (k.HasEndDiamond()) line += ", Ist Aggregat !";
  } else {
    if (!k.HasStartArrow()) return {};
    line = indent + label + EndName(k.GetEnd1()) + " [";
    if (k.IsReadingToStart()) line += "<--";
    if (k.IsReadingToEnd()) line += "-->";
    line += k.GetName() + "], Kardinalität : " + k.GetStartMultiplicity();
    if (k.IsStartOrdered()) line += "(Ordered)";
    line += ", Rollenname : " + k.GetStartRole();
    if (k.HasStartDiamond()) line += ", Ist Aggregat !";
  }
  return line + "\n";
}

// A link-class connection leads from the class to an association: the
// names of that association's two ends.
std::string LinkClassLine(const CConnection& k, const CClass& c, const std::string& indent) {
  // The class may be at either end; the association is whatever stands at the opposite one. If
  // that is no CConnection, both names stay empty.
  const CElementBase* other = k.GetEnd1() == &c ? k.GetEnd2() : k.GetEnd1();
  const auto* association = dynamic_cast<const CConnection*>(other);
  const std::string a = association ? EndName(association->GetEnd1()) : std::string();
  const std::string b = association ? EndName(association->GetEnd2()) : std::string();
  return indent + "Linkklasse von Verbindung : " + a + " <----> " + b + "\n";
}

}  // namespace

bool WriteConnectionComment(CTextWriter& out, const CClass& c, int tabs) {
  // A negative count is taken as 0, since converting it to size_t would ask for a huge string.
  const std::string indent(std::size_t(tabs > 0 ? tabs : 0), '\t');
  bool opened = false;
  for (const CConnectionBase* base : c.GetConnections()) {
    const auto* k = dynamic_cast<const CConnection*>(base);
    if (!k) continue;
    const int kind = k->GetKind();
    if (kind != kConnectionAssociation && kind != kConnectionComposition && kind != kConnectionLinkClass) continue;
    // The opening is written for the first connection of a matching kind, before its line is
    // built. That line may turn out empty when the connection is not navigable, so an opened
    // comment can be without lines and still has to be closed.
    if (!opened) {
      out.Write(indent + "/* Verbindungen aufbauen: \n");
      opened = true;
    }
    out.Write(CommentSafe(kind == kConnectionLinkClass ? LinkClassLine(*k, c, indent) : AssociationLine(*k, c, indent)));
  }
  return opened;
}

}  // namespace codegen
