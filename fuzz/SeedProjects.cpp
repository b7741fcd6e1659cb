/*
 * Builds sample projects and type lists through the model's own classes and serialises them into
 * the bytes of the seeds. A project starts with AddClassModels, which fills an analysis class
 * diagram and transfers its classes to the design; the adders listed in DiagramSeeds then insert
 * one further diagram each. Store lays out the diagrams and writes the project, so it has to
 * follow the last addition. MakeSeeds chooses what to build by corpus name, while SmallProjectFile
 * gives the class models alone. In the coordinates x grows to the right and y runs down into
 * negative numbers.
 */
#include "fuzz/SeedProjects.h"

#include <memory>

#include "fuzz/ShownDiagram.h"

#include "model/Activation.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "model/ElementState.h"
#include "model/ElementUseCase.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "model/Role.h"
#include "model/ProjectServices.h"
#include "model/TypeList.h"
#include "platform/core/Archive.h"
#include "workbench/DocProject.h"

namespace fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------- class diagrams

CClass* AddClass(CDiagramClasses& d, const std::string& name, int x, int y) {
  auto* c = new CClass;
  c->SetName(name);
  // The second corner lies right of and below the first: a class at 600, -600 reaches to 3000,
  // -2600.
  c->SetRect(x, y, x + 2400, y - 2000);
  d.GetClasses().push_back(c);
  return c;
}

CAttribut* AddAttribute(CClass& c, const std::string& name, const std::string& type, int visibility) {
  auto* a = new CAttribut;
  a->SetName(name);
  a->SetType(type);
  a->SetVisibility(visibility);
  c.AddAttribute(a);
  return a;
}

COperation* AddOperation(CClass& c, const std::string& name, const std::string& type,
                         std::vector<std::pair<std::string, std::string>> parameters) {
  auto* o = new COperation;
  o->SetName(name);
  o->SetType(type);
  // Parameters are appended in the order given, so that order is the one in the operation's
  // signature.
  for (const auto& [pname, ptype] : parameters) {
    auto* p = new CParameter;
    p->SetName(pname);
    p->SetType(ptype);
    o->AddParameter(p);
  }
  c.AddOperation(o);
  return o;
}

CConnection* Connect(CDiagramClasses& d, int kind, CElementBase* end1, CElementBase* end2) {
  auto* c = new CConnection;
  c->SetKind(kind);
  c->SetEnd1(end1);
  c->SetEnd2(end2);
  d.GetConnections().push_back(c);
  end1->AttachConnection(c);
  // Both ends learn of the connection. When a class is connected to itself, as with "kennt", the
  // test keeps the connection from being attached twice to the same element.
  if (end2 != end1) end2->AttachConnection(c);
  return c;
}

// Classes with members of every sort, and every connection the class view
// draws: association (also from a class to itself), composition,
// inheritance, a link class on an association, subset and or between
// associations; a note and the shown information block.
void FillClassDiagram(CDiagramClasses& d) {
  d.SetShowInfo(1);
  d.GetStereotypes() = {"entity", "control"};
  CClass* kunde = AddClass(d, "Kunde", 600, -600);
  kunde->SetStereotype("entity");
  CAttribut* nummer = AddAttribute(*kunde, "nummer", "int", kVisibilityPrivate);
  nummer->SetKey(1);
  nummer->SetMandatory(1);
  // The initial value is two quotation marks, the literal of an empty string, and not an empty
  // text.
  AddAttribute(*kunde, "name", "String", kVisibilityProtected)->SetInitialValue("\"\"");
  AddAttribute(*kunde, "anzahl", "int", kVisibilityPublic)->SetClassScope(1);
  CAttribut* line = AddAttribute(*kunde, "persistent", "", kVisibilityPublic);
  line->SetStereotypeLine(1);
  AddOperation(*kunde, "anmelden", "boolean", {{"kennung", "String"}, {"pin", "int"}});

  CClass* konto = AddClass(d, "Konto", 6000, -600);
  konto->SetAbstract(1);
  konto->SetDescription("Ein Konto\r\nmit Saldo");
  AddAttribute(*konto, "saldo", "double", kVisibilityPrivate)->SetReadOnly(1);
  AddOperation(*konto, "einzahlen", "void", {{"betrag", "double"}})->SetAbstract(1);
  AddOperation(*konto, "zinsen", "double", {})->SetClassScope(1);

  CClass* bank = AddClass(d, "Bank", 6000, -5000);
  bank->SetCompartments(compartments::Operations);
  AddOperation(*bank, "eroeffnen", "Konto", {{"kunde", "Kunde"}});
  CClass* giro = AddClass(d, "Girokonto", 11000, -600);
  CClass* vertrag = AddClass(d, "Vertrag", 600, -6000);
  AddAttribute(*vertrag, "beginn", "Date", kVisibilityPrivate);

  // Kept in a variable because this association is itself an end of the link-class and subset
  // connections below.
  CConnection* fuehrt = Connect(d, kConnectionAssociation, kunde, konto);
  fuehrt->SetName("fuehrt");
  fuehrt->SetStartRole("inhaber");
  fuehrt->SetEndRole("konten");
  fuehrt->SetStartMultiplicity("1");
  fuehrt->SetEndMultiplicity("0..*");
  fuehrt->SetEndOrdered(1);
  fuehrt->SetReadingToEnd(1);
  CConnection* haelt = Connect(d, kConnectionComposition, bank, konto);
  haelt->SetStartDiamond(1);
  haelt->SetStartMultiplicity("1");
  Connect(d, kConnectionInheritance, konto, giro)->SetInheritanceAccess(1);
  CConnection* kennt = Connect(d, kConnectionAssociation, kunde, kunde);
  kennt->SetName("kennt");
  kennt->SetDerived(1);
  CConnection* betreut = Connect(d, kConnectionAssociation, bank, kunde);
  betreut->SetEndArrow(1);
  // From here on connections serve as ends of other connections, so the associations and the
  // composition had to be made before.
  Connect(d, kConnectionLinkClass, fuehrt, vertrag);
  CConnection* subset = Connect(d, kConnectionSubset, betreut, fuehrt);
  subset->SetName("{Subset}");
  subset->SetEndArrow(1);
  Connect(d, kConnectionOr, haelt, betreut)->SetName("{Or}");

  auto* note = new CElementInfoBox;
  note->SetRect(11000, -5000, 13000, -6000);
  d.GetInfoBoxes().push_back(note);
}

// Lays every element out as the diagram's view shows it, so that the seed
// holds measured boxes and routes as a saved session does.
void LayOut(CDocProject& project, CDiagramBase& diagram) { ShownDiagram(project, diagram, Size(800, 600)).Paint(); }

// The project's general analysis class diagram with the seed classes, and
// their design twins with their connections.
CDiagramClasses& AddClassModels(CDocProject& project) {
  auto* analysis =
      static_cast<CDiagramClasses*>(project.CreateDiagram(1, project.MakeDiagramName(kDiagramClasses, 1), 0, nullptr));
  FillClassDiagram(*analysis);
  project.CreateDiagram(0, project.MakeDiagramName(kDiagramClasses, 0), 0, nullptr);
  // The transfer is handed neither a project nor a diagram, so this project is made the current
  // one around it. The previous one is put back afterwards, which keeps a caller's own current
  // project intact.
  CProjectServices* before = GetCurrentProject();
  SetCurrentProject(&project);
  // Collected after the project became current, since this call names no project either; the one
  // set then goes through all transfers.
  std::unordered_set<std::string> designNames = CClass::DesignClassNames();
  for (CClass* c : analysis->GetClasses()) c->TransferToDesign(designNames);
  SetCurrentProject(before);
  return *analysis;
}

Bytes Store(CDocProject& project) {
  // Storing changes the project: all diagrams are laid out first, and only then are the link-class
  // connections marked as having a custom route. The layout thus still runs without that mark, and
  // the archive gets both results.
  for (CDiagramBase* d : project.GetDiagrams()) LayOut(project, *d);
  // A link-class connection keeps the route it was given.
  for (CDiagramBase* d : project.GetDiagrams())
    if (d->IsClassDiagram())
      for (CConnection* c : static_cast<CDiagramClasses*>(d)->GetConnections())
        if (c->GetKind() == kConnectionLinkClass) c->SetCustomRoute(1);
  Archive ar(&project);
  project.Serialize(ar);
  return ar.GetBytes();
}

// ---------------------------------------------------------------- other kinds

void AddChildClassDiagram(CDocProject& project, CDiagramClasses& analysis) {
  // The diagram stays in a unique_ptr until it is complete; release then hands it to the project.
  // The other adders work the same way.
  auto child = std::make_unique<CDiagramClasses>();
  child->SetName("Kontenverwaltung");
  child->SetAnalysis(1);
  child->SetParent(&analysis);
  CClass* a = AddClass(*child, "Sparbuch", 600, -600);
  AddAttribute(*a, "zins", "float", kVisibilityPrivate);
  CClass* b = AddClass(*child, "Sparer", 6000, -600);
  Connect(*child, kConnectionAssociation, a, b)->SetName("spart");
  project.InsertDiagram(child.release());
}

void AddStateDiagram(CDocProject& project, CDiagramClasses& analysis) {
  auto state = std::make_unique<CDiagramState>();
  state->SetName("Konto Zustaende");
  state->SetAnalysis(1);
  state->SetParent(&analysis);
  state->SetOwnerClassName("Konto");
  // The element constructors and the transition lambda use this plain pointer while state still
  // owns the diagram.
  CDiagramState* s = state.get();
  CElementBase* start = s->InsertElement(std::make_unique<CElementStartEnd>(s, true));
  // Only the first corner is placed here. The box gets its measure when Store paints the diagram
  // before writing.
  start->SetRect(600, -600, 0, 0);
  CElementBase* end = s->InsertElement(std::make_unique<CElementStartEnd>(s, false));
  end->SetRect(9000, -6000, 0, 0);
  auto offen = std::make_unique<CElementState>(s);
  offen->SetName("Offen");
  offen->SetRect(2000, -1500, 0, 0);
  // One activity of each kind, all with the same action, so the state holds an entry, a do and an
  // exit line.
  for (int kind : {kEventEntry, kEventDo, kEventExit}) {
    auto activity = std::make_unique<CElementEvent>(nullptr, kind, false);
    activity->SetAction("pruefen");
    offen->AddActivity(std::move(activity));
  }
  // The unique_ptr is empty after the move, so the returned pointer is kept as an end for the
  // transitions.
  CElementBase* offenState = s->InsertElement(std::move(offen));
  auto gesperrt = std::make_unique<CElementState>(s);
  gesperrt->SetName("Gesperrt");
  gesperrt->SetRect(6000, -1500, 0, 0);
  CElementBase* gesperrtState = s->InsertElement(std::move(gesperrt));
  auto history = std::make_unique<CElementHistory>(s, true);
  history->SetRect(4000, -4000, 0, 0);
  CElementBase* h = s->InsertElement(std::move(history));
  auto group = std::make_unique<CElementGroupState>(s, 0);
  group->SetName("Aktiv");
  // The group spans x from 1500 to 8000 and y from -1000 to -5000. The corners of both states
  // (2000, -1500 and 6000, -1500) and of the history (4000, -4000) fall inside, while start (600,
  // -600) and end (9000, -6000) stay outside.
  group->SetRect(1500, -1000, 8000, -5000);
  s->InsertElement(std::move(group));
  auto free = std::make_unique<CElementEvent>(s, kEventNamed, true);
  free->SetName("Monatsende");
  free->SetRect(3000, -7000, 0, 0);
  s->InsertElement(std::move(free));
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(10000, -600, 0, 0);
  s->InsertElement(std::move(note));

  // Kind, ends and event are complete before AddTransition takes the connection over.
  auto transition = [&](CElementBase* from, CElementBase* to, const char* event, const char* condition) {
    auto t = std::make_unique<CConnection>();
    t->SetKind(kConnectionLinkOrTransition);
    t->SetEndArrow(1);
    t->SetEnd1(from);
    t->SetEnd2(to);
    t->GetEvent().SetName(event);
    t->GetEvent().SetCondition(condition);
    s->AddTransition(std::move(t));
  };
  transition(start, offenState, "eroeffnen", "");
  transition(offenState, gesperrtState, "sperren", "saldo < 0");
  transition(gesperrtState, offenState, "entsperren", "");
  // A transition from a state to itself, where both ends are the same element.
  transition(gesperrtState, gesperrtState, "mahnen", "");
  transition(h, end, "aufloesen", "");
  project.InsertDiagram(state.release());
}

void AddBusinessProcessDiagram(CDocProject& project, CDiagramClasses&) {
  auto useCase = std::make_unique<CDiagramUseCase>();
  useCase->SetName("Kontoeroeffnung");
  useCase->SetAnalysis(1);
  useCase->GetBoundary().SetName("Filiale");
  auto actor = std::make_unique<CElementActor>();
  actor->SetName("Kunde");
  actor->SetRect(500, -2000, 0, 0);
  CElementBase* kunde = useCase->AddElement(std::move(actor));
  auto clerk = std::make_unique<CElementActor>();
  clerk->SetName("Berater");
  clerk->SetRect(10000, -2000, 0, 0);
  CElementBase* berater = useCase->AddElement(std::move(clerk));
  auto bubble = std::make_unique<CElementTextBubble>();
  bubble->SetText("Konto\r\neroeffnen");
  // Both corners are the same point, so the bubble starts without any extent at 5000, -3000.
  bubble->SetRect(5000, -3000, 5000, -3000);
  CElementBase* eroeffnen = useCase->AddElement(std::move(bubble));
  // Each actor gets its own line to the one bubble, using the pointers that AddElement returned.
  for (CElementBase* who : {kunde, berater}) {
    auto line = std::make_unique<CConnectionUseCase>();
    line->SetEnds(who, eroeffnen);
    useCase->AddElement(std::move(line));
  }
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(4000, -8000, 0, 0);
  useCase->AddElement(std::move(note));
  project.InsertDiagram(useCase.release());
}

void AddObjectDiagram(CDocProject& project, CDiagramClasses&) {
  auto objects = std::make_unique<CDiagramObject>();
  objects->SetName("Beispielkonten");
  objects->SetAnalysis(1);
  // The lambda reads objects by reference, so it may be used only until the diagram is released to
  // the project.
  auto object = [&](const char* name, const char* className, const char* values, int x) {
    auto o = std::make_unique<CElementObject>(objects.get());
    o->SetObjectName(name);
    o->SetClassName(className);
    o->SetValues(values);
    o->SetRect(x, -1000, 0, 0);
    return objects->AddElement(std::move(o));
  };
  // The values are one text with a line per attribute, separated by CR and LF; here there are two
  // lines.
  CElementBase* k1 = object("k1", "Kunde", "nummer = 1\r\nname = \"Berger\"", 1000);
  CElementBase* g1 = object("g1", "Girokonto", "saldo = 10.5", 6000);
  // The bare case: an object with a name but without class and values.
  object("b", "", "", 11000);
  auto link = std::make_unique<CConnection>();
  // The same kind as the transitions of the state diagram, here with a name and without an arrow.
  link->SetKind(kConnectionLinkOrTransition);
  link->SetName("fuehrt");
  link->SetEnd1(k1);
  link->SetEnd2(g1);
  objects->AddElement(std::move(link));
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(4000, -5000, 0, 0);
  objects->AddElement(std::move(note));
  project.InsertDiagram(objects.release());
}

void AddSequenceDiagram(CDocProject& project, CDiagramClasses&) {
  auto sequence = std::make_unique<CDiagramSequence>();
  sequence->SetName("Einzahlung");
  sequence->SetAnalysis(1);
  CDiagramSequence* d = sequence.get();
  CRole* actor = d->AddRole(std::make_unique<CRole>(d, Point(1000, -1000), 8000, 0, 1));
  actor->SetObjectName("Kunde");
  auto object = [&](const char* name, const char* className, int x) {
    auto role = std::make_unique<CRole>(d, Point(x, -1000), 8000, 1, 0);
    role->SetObjectName(name);
    role->SetClassName(className);
    return d->AddRole(std::move(role));
  };
  CRole* konto = object("k", "Konto", 3000);
  CRole* bank = object("b", "Bank", 5000);
  // Messages from the actor's active stretch, one to each object.
  auto sender = [&] {
    // Walks the stretches nested in the actor's first lifeline and stops at the first that can
    // start a call; the result is null when there is none.
    CActivation* a = actor->GetFirstLifeline()->GetFirstNested();
    while (a && !a->CanStartCall()) a = a->GetNext();
    return a;
  };
  // Without a suitable stretch the message is left out and the diagram is still inserted.
  if (CActivation* a = sender()) {
    a->SetMessage("einzahlen");
    a->AddCall(konto->GetFirstLifeline(), 0);
  }
  // The sender is looked up again, because the first call may have changed the chain of stretches.
  // This second call gets no message text of its own.
  if (CActivation* a = sender()) a->AddCall(bank->GetFirstLifeline(), 0);
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(7000, -1000, 0, 0);
  d->AddNote(std::move(note));
  project.InsertDiagram(sequence.release());
}

// ---------------------------------------------------------------- part models, type lists

Bytes PartModel(CDocProject& project, CDiagramClasses& diagram, bool allClasses) {
  // The selection decides what is written. Without allClasses "Bank" is left out, so the
  // composition and the association "betreut" have one end outside the selection.
  for (CClass* c : diagram.GetClasses()) c->SetSelected(allClasses || c->GetName() != "Bank");
  Archive ar(&project);
  project.WritePartModel(ar, &diagram);
  // Clearing the selection leaves the diagram ready for a further part model with another choice.
  for (CClass* c : diagram.GetClasses()) c->SetSelected(0);
  return ar.GetBytes();
}

Bytes TypeListRecord(bool filled) {
  CTypeList list;
  if (filled) {
    auto colours = std::make_unique<CEnum>();
    colours->SetName("Farbe");
    // Plain entries and one with an explicit value, so both forms of an entry occur.
    colours->GetValues() = {"rot", "gruen = 2", "blau"};
    list.AddEnum(std::move(colours));
    auto money = std::make_unique<CElementaryClass>();
    money->SetName("Betrag");
    // The base class is only a name; no type called "Zahl" is added to this list.
    money->SetBaseClass("Zahl");
    money->SetDescription("Geld\r\nin Cent");
    auto op = std::make_unique<CElementaryOperation>();
    op->SetName("runden");
    op->SetReturnType("Betrag");
    op->SetBody("return *this;");
    op->SetVirtual(true);
    money->AddOperation(std::move(op));
    list.AddElementaryClass(std::move(money));
  }
  // Unlike the project archives, this one is made without a project, as a type list is written on
  // its own.
  Archive ar;
  list.Serialize(ar);
  return ar.GetBytes();
}

}  // namespace

const std::vector<DiagramSeed>& DiagramSeeds() {
  // The name becomes the seed's file name, and the order here is the order in which the diagrams
  // enter the "all-kinds" project.
  static const std::vector<DiagramSeed> seeds = {
      {kDiagramClasses, "class-child", &AddChildClassDiagram},
      {kDiagramState, "state", &AddStateDiagram},
      {kDiagramUseCase, "business-process", &AddBusinessProcessDiagram},
      {kDiagramObject, "object", &AddObjectDiagram},
      {kDiagramSequence, "sequence", &AddSequenceDiagram},
  };
  return seeds;
}

Bytes SmallProjectFile() {
  CDocProject project;
  AddClassModels(project);
  return Store(project);
}

std::vector<SeedFile> MakeSeeds(const std::string& target) {
  std::vector<SeedFile> seeds;
  if (target == "project") {
    {
      CDocProject project;
      AddClassModels(project);
      seeds.push_back({"classes.txp", Store(project)});
    }
    for (const DiagramSeed& seed : DiagramSeeds()) {
      CDocProject project;
      // AddClassModels runs first, as its result is an argument of the adder, so the classes are
      // there before the further diagram.
      seed.add(project, AddClassModels(project));
      seeds.push_back({std::string(seed.name) + ".txp", Store(project)});
    }
    CDocProject all;
    CDiagramClasses& analysis = AddClassModels(all);
    // All adders work on one project and get the same analysis diagram, which becomes the parent
    // of both the child class diagram and the state diagram.
    for (const DiagramSeed& seed : DiagramSeeds()) seed.add(all, analysis);
    seeds.push_back({"all-kinds.txp", Store(all)});
  } else if (target == "partmodel") {
    CDocProject project;
    CDiagramClasses& analysis = AddClassModels(project);
    // The bytes are dropped; the call is made for the layout it leaves in the diagrams, which the
    // part models then carry.
    Store(project);
    seeds.push_back({"all-classes.txl", PartModel(project, analysis, true)});
    seeds.push_back({"some-classes.txl", PartModel(project, analysis, false)});
  } else if (target == "typelist") {
    seeds.push_back({"empty.lst", TypeListRecord(false)});
    seeds.push_back({"types.lst", TypeListRecord(true)});
  }
  // A name that matches no branch gives an empty list and no error.
  return seeds;
}

}  // namespace fuzz
