#include "codegen/vxm/VxmWriter.h"

#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "codegen/ClassWriterSupport.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/core/TextWriter.h"
#include "platform/core/Ui.h"

namespace vxm {

std::string MakeIdentifier(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    switch (c) {
      case ' ': case '(': case ')': case '[': case ']': out += '_'; continue;
      case '\'': case '.': continue;
      case '/': out += "_or_"; continue;
      default: break;
    }
    // The umlauts and "ß" are two bytes in UTF-8: C3 84, C3 96, C3 9C,
    // C3 A4, C3 B6, C3 BC, C3 9F.
    if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < name.size()) {
      const char* spelled = nullptr;
      switch (static_cast<unsigned char>(name[i + 1])) {
        case 0x84: spelled = "Ae"; break;
        case 0x96: spelled = "Oe"; break;
        case 0x9C: spelled = "Ue"; break;
        case 0xA4: spelled = "ae"; break;
        case 0xB6: spelled = "oe"; break;
        case 0xBC: spelled = "ue"; break;
        case 0x9F: spelled = "ss"; break;
        default: break;
      }
      if (spelled) {
        out += spelled;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string FlattenNewlines(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string BoolText(int flag) { return flag == 1 ? "TRUE" : "FALSE"; }

std::string FillTabs(int count) { return std::string(std::size_t(count > 0 ? count : 0), '\t'); }

std::string QuotedText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

namespace {

// The connections of one class that its interface writes, each list in the
// order of the diagram's connection list.
struct ClassConnections {
  std::vector<const CConnection*> bases;         // inheritances whose subclass (end 2) it is
  std::vector<const CConnection*> compositions;  // compositions whose whole (end 1) it is
  std::vector<const CConnection*> associations;  // associations at either end, a reflexive one once
};

// One pass over the connections, so that no class searches the list.
std::unordered_map<const CElementBase*, ClassConnections> ConnectionsByClass(const CDiagramClasses& diagram) {
  std::unordered_map<const CElementBase*, ClassConnections> map;
  for (const CConnection* k : diagram.GetConnections()) {
    if (!k) continue;
    switch (k->GetKind()) {
      case kConnectionInheritance:
        if (k->GetEnd2()) map[k->GetEnd2()].bases.push_back(k);
        break;
      case kConnectionComposition:
        if (k->GetEnd1()) map[k->GetEnd1()].compositions.push_back(k);
        break;
      case kConnectionAssociation:
        if (k->GetEnd1()) map[k->GetEnd1()].associations.push_back(k);
        if (k->GetEnd2() && k->GetEnd2() != k->GetEnd1()) map[k->GetEnd2()].associations.push_back(k);
        break;
      default:
        break;
    }
  }
  return map;
}

// The identifiers that the interfaces give the connection ends they hold
// (a composition's part, an association's far end), by connection and end
// (1 or 2).  A name the model leaves empty stands for "to_" and the class
// at that end; when that is taken already in the interface (two
// connections between the same classes, neither named), it is numbered
// ("to_Konto_2"), the same in the relationship and in the inverse that the
// other interface names.
using EndNames = std::map<std::pair<const CConnection*, int>, std::string>;

EndNames NameConnectionEnds(const CDiagramClasses& diagram,
                            const std::unordered_map<const CElementBase*, ClassConnections>& connections) {
  EndNames names;
  for (const CClass* c : diagram.GetClasses()) {
    const auto it = c ? connections.find(c) : connections.end();
    if (it == connections.end()) continue;
    std::set<std::string> used;
    for (const CAttribut* a : c->GetAttributes())
      if (a) used.insert(MakeIdentifier(a->GetName()));
    auto name = [&used](const std::string& given, const std::string& farClass) {
      std::string id = MakeIdentifier(given.empty() ? "to_" + farClass : given);
      if (given.empty() && used.count(id)) {
        const std::string base = id;
        for (int n = 2; used.count(id); ++n) id = base + "_" + std::to_string(n);
      }
      used.insert(id);
      return id;
    };
    for (const CConnection* k : it->second.compositions) names[{k, 2}] = name(k->GetName(), codegen::EndName(k->GetEnd2()));
    for (const CConnection* k : it->second.associations) {
      const bool fromEnd1 = k->GetEnd1() == c;
      names[{k, fromEnd1 ? 2 : 1}] = name(fromEnd1 ? k->GetEndRole() : k->GetStartRole(),
                                          codegen::EndName(fromEnd1 ? k->GetEnd2() : k->GetEnd1()));
    }
  }
  return names;
}

void Line(CTextWriter& out, int tabs, const std::string& text) { out.Tabs(tabs).Write(text).Write("\n"); }

std::string AttributeType(const std::string& type) {
  static const std::unordered_map<std::string, std::string> kTypes = {
      {"void", "String"},    {"String", "String"},  {"string", "String"},           {"Int", "SHORT"},
      {"int", "SHORT"},      {"Uint", "UNSIGNED SHORT"}, {"uint", "UNSIGNED SHORT"}, {"Float", "FLOAT"},
      {"float", "FLOAT"},    {"Double", "FLOAT"},   {"double", "FLOAT"},            {"Fixed", "FLOAT"},
      {"fixed", "FLOAT"},    {"Boolean", "BOOLEAN"}, {"boolean", "BOOLEAN"},        {"Date", "Date"},
      {"date", "Date"},      {"Time", "Time"},      {"time", "Time"}};
  const auto it = kTypes.find(type);
  return it == kTypes.end() ? std::string("String") : it->second;
}

// A member without a name cannot be declared: it is left out.
bool Named(const CClassMember* m) { return m && !m->GetName().empty(); }

void WriteAttribute(CTextWriter& out, const CAttribut& a, int tabs) {
  Line(out, tabs,
       std::string(a.IsReadOnly() ? "READONLY " : "") + "ATTRIBUTE " + AttributeType(a.GetType()) + " " +
           MakeIdentifier(a.GetName()));
  Line(out, tabs, "(");
  Line(out, tabs, "  ERGNAME " + QuotedText(a.GetName()));
  if (!a.GetDescription().empty()) Line(out, tabs, "  DESCRIPTION " + QuotedText(FlattenNewlines(a.GetDescription())));
  Line(out, tabs, "  PERSISTENT " + BoolText(a.IsPersistent()));
  Line(out, tabs, "  CLASSGLOBAL " + BoolText(a.IsClassScope()));
  Line(out, tabs, "  PRIMARY " + BoolText(a.IsKey()));
  Line(out, tabs, "  UIRELEVANT TRUE");
  Line(out, tabs, "  MANDATORY " + BoolText(a.IsMandatory()));
  Line(out, tabs, ");");
}

void WriteComposition(CTextWriter& out, const CConnection& k, int tabs, const EndNames& names) {
  const std::string& name = k.GetName();
  // A composition drawn without a name still needs one for its attribute:
  // like a role left empty, "to_" and the part's class.
  Line(out, tabs, "ATTRIBUTE " + MakeIdentifier(codegen::EndName(k.GetEnd2())) + " " + names.at({&k, 2}));
  Line(out, tabs, "(");
  Line(out, tabs, "  ERGNAME " + QuotedText(name));
  Line(out, tabs, "  PERSISTENT TRUE");
  Line(out, tabs, "  CLASSGLOBAL FALSE");
  Line(out, tabs, "  UIRELEVANT TRUE");
  Line(out, tabs, ");");
}

std::string Cardinality(const std::string& multiplicity) {
  if (multiplicity == "0..1") return "0,1";
  if (multiplicity == "1") return "1,1";
  if (multiplicity == "0..*" || multiplicity == "*") return "0,N";
  if (multiplicity == "1..*") return "1,N";
  return "0,1";
}

void WriteRelationship(CTextWriter& out, const CConnection& k, int tabs, const CClass& c, const EndNames& names) {
  // Seen from end 1 the far end is end 2, and the other way round.
  const bool fromEnd1 = k.GetEnd1() == &c;
  const std::string far = codegen::EndName(fromEnd1 ? k.GetEnd2() : k.GetEnd1());
  const std::string& farMultiplicity = fromEnd1 ? k.GetEndMultiplicity() : k.GetStartMultiplicity();
  const std::string& farRole = fromEnd1 ? k.GetEndRole() : k.GetStartRole();
  const std::string& ownRole = fromEnd1 ? k.GetStartRole() : k.GetEndRole();
  const bool ownDiamond = fromEnd1 ? k.HasStartDiamond() : k.HasEndDiamond();
  const bool farDiamond = fromEnd1 ? k.HasEndDiamond() : k.HasStartDiamond();
  const std::string farId = MakeIdentifier(far);
  const std::string farRoleId = names.at({&k, fromEnd1 ? 2 : 1});
  // The own end is named by the far interface; a reflexive association is
  // written once, and without roles it is its own inverse.
  std::string ownRoleId = MakeIdentifier(ownRole.empty() ? "to_" + c.GetName() : ownRole);
  if (const auto own = names.find({&k, fromEnd1 ? 1 : 2}); own != names.end())
    ownRoleId = own->second;
  else if (k.GetEnd1() == k.GetEnd2() && ownRole.empty() && farRole.empty())
    ownRoleId = farRoleId;
  const bool many = !farMultiplicity.empty() && farMultiplicity.back() == '*';
  const std::string type = many ? "LIST<" + farId + "> " + farRoleId : farId + " " + farRoleId;
  Line(out, tabs, "RELATIONSHIP " + type + " INVERSE " + farId + "::" + ownRoleId);
  Line(out, tabs, "(");
  Line(out, tabs, std::string("  PATHTYPE ") + (ownDiamond ? "WHOLE " : farDiamond ? "PART " : "ASSOC "));
  Line(out, tabs, "  ERGNAME " + QuotedText(farRole));
  Line(out, tabs, "  UIRELEVANT TRUE");
  Line(out, tabs, "  CARDINALITY [" + Cardinality(farMultiplicity) + "]");
  Line(out, tabs, ");");
}

// A parameter given no type is a String, as an attribute without one, and
// one given no name is named by its place ("p2"); a lone nameless "void"
// (an imported C++ header's empty list) is no parameter.
std::string Parameters(const COperation& o) {
  if (codegen::IsVoidParameterList(o)) return {};
  const auto& parameters = o.GetParameters();
  std::string list;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const CParameter* p = parameters[i];
    if (!p) continue;
    list += "IN " + (p->GetType().empty() ? std::string("String") : p->GetType()) + " " +
            codegen::ParameterName(*p, i) + " ";
  }
  return list;
}

void WriteOperation(CTextWriter& out, const COperation& o, int tabs) {
  const std::string returnType = o.GetType().empty() ? std::string("VOID ") : o.GetType() + " ";
  Line(out, tabs, returnType + MakeIdentifier(o.GetName()) + "(" + Parameters(o) + ")");
  Line(out, tabs, "(");
  Line(out, tabs, "  ERGNAME " + QuotedText(o.GetName()));
  if (!o.GetDescription().empty()) Line(out, tabs, " DESCRIPTION " + QuotedText(FlattenNewlines(o.GetDescription())));
  Line(out, tabs, "  CLASSGLOBAL " + BoolText(o.IsClassScope()));
  Line(out, tabs, "  UIRELEVANT TRUE");
  Line(out, tabs, ");");
}

void Banner(CTextWriter& out, const char* title) {
  Line(out, 2, "//");
  Line(out, 2, std::string("// ") + title);
  Line(out, 2, "//");
}

void WriteInterface(CTextWriter& out, const CClass& c, const ClassConnections& connections, const EndNames& names) {
  Line(out, 0, "");
  std::string head = "INTERFACE " + MakeIdentifier(c.GetName());
  bool first = true;
  for (const CConnection* k : connections.bases) {
    head += (first ? ": " : ", ") + MakeIdentifier(codegen::EndName(k->GetEnd1()));
    first = false;
  }
  Line(out, 1, head);
  Line(out, 1, "(");
  std::vector<std::string> keys;
  for (const CAttribut* a : c.GetAttributes())
    if (Named(a) && a->IsKey()) keys.push_back(MakeIdentifier(a->GetName()));
  if (!keys.empty()) {
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
    Line(out, 1, (keys.size() == 1 ? "  KEY " : "  KEYS ") + list);
  }
  Line(out, 1, "  ERGNAME " + QuotedText(c.GetName()));
  if (!c.GetDescription().empty()) Line(out, 1, "  DESCRIPTION " + QuotedText(FlattenNewlines(c.GetDescription())));
  Line(out, 1, "  ABSTRACT " + BoolText(c.IsAbstract()));
  Line(out, 1, "  UIRELEVANT TRUE");
  Line(out, 1, "):PERSISTENT");
  Line(out, 0, "");
  Line(out, 1, "{");
  Banner(out, "Attribute(s)");
  for (const CAttribut* a : c.GetAttributes())
    if (Named(a)) WriteAttribute(out, *a, 2);
  for (const CConnection* k : connections.compositions) WriteComposition(out, *k, 2, names);
  Banner(out, "Relation(s)");
  for (const CConnection* k : connections.associations) WriteRelationship(out, *k, 2, c, names);
  Banner(out, "Operation(s)");
  for (const COperation* o : c.GetOperations())
    if (Named(o)) WriteOperation(out, *o, 2);
  Line(out, 1, "};");
}

}  // namespace

void WriteModule(CTextWriter& out, const CDiagramClasses& diagram) {
  const std::string& name = diagram.GetName();
  const LocalTime t = Now();
  char date[96];
  std::snprintf(date, sizeof date, "Date: %02d-%02d-%4d Time: %d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                t.second);
  for (const char* line : {"// QUELM Definition Language", "//", "// Generated by Kavor", "// VXM generation"})
    Line(out, 0, line);
  Line(out, 0, std::string("// ") + date);
  Line(out, 0, "// Model: " + name);
  Line(out, 0, "//");
  Line(out, 0, "//");
  Line(out, 0, "");
  Line(out, 0, "MODULE " + MakeIdentifier(name));
  Line(out, 0, "(");
  Line(out, 0, "  ERGNAME " + QuotedText(name));
  if (!diagram.GetDescription().empty())
    Line(out, 0, "  DESCRIPTION " + QuotedText(FlattenNewlines(diagram.GetDescription())));
  Line(out, 0, ")");
  Line(out, 0, "{");
  Line(out, 1, "//");
  Line(out, 1, "// Interface Forward Reference");
  Line(out, 1, "//");
  for (const CClass* c : diagram.GetClasses())
    if (c) Line(out, 1, "INTERFACE " + MakeIdentifier(c->GetName()) + ";");
  const auto connections = ConnectionsByClass(diagram);
  const EndNames names = NameConnectionEnds(diagram, connections);
  static const ClassConnections kNone;
  for (const CClass* c : diagram.GetClasses()) {
    if (!c) continue;
    const auto it = connections.find(c);
    WriteInterface(out, *c, it == connections.end() ? kNone : it->second, names);
  }
  Line(out, 0, "};");
  Line(out, 0, "");
}

std::string BuildVxm(const std::vector<CDiagramBase*>& diagrams) {
  CTextWriter out;
  for (const CDiagramBase* d : diagrams)
    if (d && d->IsClassDiagram()) WriteModule(out, static_cast<const CDiagramClasses&>(*d));
  return out.Take();
}

}  // namespace vxm
