/*
 * Builds the generator's Java model from a design diagram in passes whose order matters. Each
 * class is converted with its attributes, operations and associations, and its record enters the
 * project at once, so that later classes can find it by name. Superclasses are linked only when
 * every class has a record, and role names are settled last, when all attributes and roles are
 * known. Classes and operations go to their owner before their members or parameters are added,
 * and a plain pointer serves for the rest.
 */
#include "javaapp/JavaConversion.h"

#include <set>
#include <utility>
#include <vector>

#include "codegen/ClassWriterSupport.h"
#include "javaapp/JavaIdentifier.h"
#include "javaapp/JavaModel.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"

namespace javaapp {

namespace {

std::string TypeOrString(const std::string& type) { return JavaTypeName(type.empty() ? "String" : type); }

// Returns the class at the other end of the connection and sets first to whether c is end 1. For a
// connection from c to itself the first test wins, so first is true and c comes back. Null means
// that c is at neither end or that the far element is no class.
const CClass* OtherClass(const CConnection& k, const CClass& c, bool& first) {
  first = k.GetEnd1() == &c;
  if (first) return dynamic_cast<const CClass*>(k.GetEnd2());
  if (k.GetEnd2() == &c) return dynamic_cast<const CClass*>(k.GetEnd1());
  return nullptr;
}

}  // namespace

std::unique_ptr<CJavaProject> CreateApplicationModel(const CDiagramClasses& diagram) {
  auto project = std::make_unique<CJavaProject>();
  project->SetName(diagram.GetName());
  project->SetComment(diagram.GetDescription());
  project->SetAuthors(diagram.GetAuthors());
  project->SetDate(diagram.GetCreated());
  project->SetVersion(diagram.GetVersion());
  std::vector<std::pair<const CClass*, CJavaClass*>> converted;
  for (const CClass* c : diagram.GetClasses())
    if (c) converted.emplace_back(c, ConvertForApplication(*c, *project));
  // Superclasses in the order of each class's connections, wherever they
  // stand in the diagram.
  for (const auto& [c, record] : converted) {
    for (const CConnectionBase* base : c->GetConnections()) {
      const auto* k = dynamic_cast<const CConnection*>(base);
      // End 2 is the subclass. Testing it keeps the link from being made backwards when the
      // superclass lists the same connection.
      if (!k || k->GetKind() != kConnectionInheritance || k->GetEnd2() != c) continue;
      const auto* super = dynamic_cast<const CClass*>(k->GetEnd1());
      if (!super || super == c) continue;
      if (CJavaClass* s = project->FindClass(super->GetName())) record->AddSuperclass(s);
    }
  }
  MakeRoleNamesUnique(*project);
  return project;
}

CJavaClass* ConvertForApplication(const CClass& c, CJavaProject& project) {
  auto record = std::make_unique<CJavaClass>();
  record->SetName(c.GetName());
  record->SetComment(c.GetDescription());
  record->SetAbstract(c.IsAbstract());
  // In the project first, so that a reflexive association finds it.
  CJavaClass* added = project.AddClass(std::move(record));
  // Stereotype lines only group the members; they are none.
  for (const CAttribut* a : c.GetAttributes())
    if (codegen::IsWritten(a)) ConvertForApplication(*a, *added);
  for (const COperation* o : c.GetOperations())
    if (codegen::IsWritten(o)) ConvertForApplication(*o, *added);
  for (const CConnectionBase* base : c.GetConnections()) {
    const auto* k = dynamic_cast<const CConnection*>(base);
    if (!k || (k->GetKind() != kConnectionAssociation && k->GetKind() != kConnectionComposition)) continue;
    bool first = false;
    const CClass* other = OtherClass(*k, c, first);
    if (!other) continue;
    // A class later in the diagram makes the association when it comes.
    CJavaClass* otherRecord = project.FindClass(other->GetName());
    // With classes A and B in this order, A finds no record for B and skips; B then finds A and
    // makes the association, so it is not made twice.
    if (!otherRecord) continue;
    CJavaAssociation* association = added->AddAssociation(*otherRecord, first);
    // The start values go with true whichever end this class is at; only first tells
    // AddAssociation which end that is.
    association->SetMultiplicity(k->GetStartMultiplicity(), true);
    association->SetMultiplicity(k->GetEndMultiplicity(), false);
    association->SetRoleName(k->GetStartRole(), true);
    association->SetRoleName(k->GetEndRole(), false);
  }
  return added;
}

void ConvertForApplication(const CAttribut& a, CJavaClass& owner) {
  auto record = std::make_unique<CJavaAttribute>();
  record->SetName(a.GetName());
  record->SetVisibility(a.GetVisibility());
  record->SetType(std::make_unique<CJavaType>(TypeOrString(a.GetType())));
  owner.AddAttribute(std::move(record));
}

void ConvertForApplication(const COperation& o, CJavaClass& owner) {
  auto record = std::make_unique<CJavaOperation>();
  record->SetName(o.GetName());
  record->SetVisibility(o.GetVisibility());
  record->SetComment(o.GetDescription());
  record->SetAbstract(o.IsAbstract());
  record->SetStatic(o.IsClassScope());
  record->SetImplementation(o.GetImplementation());
  // Without a return type only an operation named like its class is a
  // constructor; any other returns nothing.
  std::string type = JavaTypeName(o.GetType());
  if (type.empty() && o.GetName() != owner.GetName()) type = "void";
  record->SetReturnType(std::make_unique<CJavaType>(type));
  // Taken before the move, which leaves record empty, because the parameters are added afterwards.
  CJavaOperation* added = record.get();
  owner.AddOperation(std::move(record));
  for (const CParameter* p : o.GetParameters())
    if (p) ConvertForApplication(*p, *added);
}

void ConvertForApplication(const CParameter& p, CJavaOperation& owner) {
  auto record = std::make_unique<CJavaParameter>();
  record->SetName(p.GetName());
  record->SetType(std::make_unique<CJavaType>(TypeOrString(p.GetType())));
  owner.AddParameter(std::move(record));
}

void MakeRoleNamesUnique(CJavaProject& project) {
  for (const auto& c : project.GetClasses()) {
    // The class holds a member for the far end of each of its roles.
    std::set<std::string> taken = {c->GetName() + "Liste"};
    // Attributes are entered before the roles, so on a clash the role is renamed and the attribute
    // keeps its name.
    for (const auto& a : c->GetAttributes()) taken.insert(a->GetName());
    for (CJavaRole* r : c->GetRoles()) {
      if (r->IsReflexive()) continue;
      CJavaRole& far = *r->GetOther();
      std::string name = far.GetName();
      // A valid name is left alone, since MakeJavaIdentifier would strip its underscores.
      if (!IsJavaIdentifier(name)) name = MakeJavaIdentifier(name);
      if (name.empty()) name = "the_" + far.GetClass()->GetName();
      std::string unique = name;
      // With an attribute kunde, a far role kunde becomes kunde2 and a second one kunde3, since
      // each chosen name joins the set.
      for (int n = 2; taken.count(unique); ++n) unique = name + std::to_string(n);
      taken.insert(unique);
      far.SetName(unique);
    }
  }
}

}  // namespace javaapp
