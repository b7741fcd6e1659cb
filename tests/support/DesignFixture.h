#pragma once
// Small design class diagrams for the generator tests, built member by
// member as the dialogs build them.
#include <string>
#include <vector>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"

struct AttributeSpec {
  std::string name, type;
  int visibility = kVisibilityPublic;
  std::string start, description, restriction;
  int classScope = 0;
  int stereotypeLine = 0;
};

struct OperationSpec {
  std::string name, type;  // empty type: a constructor
  int visibility = kVisibilityPublic;
  std::vector<CParameter> parameters;
  std::string implementation, description;
  int abstract = 0;
  int classScope = 0;
  int stereotypeLine = 0;
};

// A design class diagram that owns what the helpers add to it.
class TestDesignDiagram {
 public:
  TestDesignDiagram() {
    diagram.SetAnalysis(0);
    diagram.SetName("Allgemeines OOD Klassendiagramm");
  }

  CClass& Class(const std::string& name, const std::string& description = {}) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetDescription(description);
    diagram.GetClasses().push_back(c);
    return *c;
  }
  static CAttribut& Attribute(CClass& c, const AttributeSpec& s) {
    auto* a = new CAttribut;
    a->SetName(s.name);
    a->SetType(s.type);
    a->SetVisibility(s.visibility);
    a->SetInitialValue(s.start);
    a->SetDescription(s.description);
    a->SetRestriction(s.restriction);
    a->SetClassScope(s.classScope);
    a->SetStereotypeLine(s.stereotypeLine);
    c.AddAttribute(a);
    return *a;
  }
  static COperation& Operation(CClass& c, const OperationSpec& s) {
    auto* o = new COperation;
    o->SetName(s.name);
    o->SetType(s.type);
    o->SetVisibility(s.visibility);
    for (const CParameter& p : s.parameters) o->AddParameter(new CParameter(p));
    o->SetImplementation(s.implementation);
    o->SetDescription(s.description);
    o->SetAbstract(s.abstract);
    o->SetClassScope(s.classScope);
    o->SetStereotypeLine(s.stereotypeLine);
    c.AddOperation(o);
    return *o;
  }
  // A connection from end1 to end2, attached to both and owned by the diagram.
  CConnection& Connect(CElementBase& end1, CElementBase& end2, int kind) {
    auto* k = new CConnection;
    k->SetKind(kind);
    k->SetEnd1(&end1);
    k->SetEnd2(&end2);
    end1.AttachConnection(k);
    if (&end2 != &end1) end2.AttachConnection(k);
    diagram.GetConnections().push_back(k);
    return *k;
  }
  // end1 is the superclass.
  CConnection& Inherit(CClass& sub, CClass& super, int access = 0) {
    CConnection& k = Connect(super, sub, kConnectionInheritance);
    k.SetInheritanceAccess(access);
    return k;
  }

  CDiagramClasses diagram;
};

// The class of the golden files: an account with two attributes, a
// constructor, an operation with a parameter and an implementation, and an
// association with role and multiplicity to its owner.
inline CClass& AddKonto(TestDesignDiagram& d) {
  CClass& konto = d.Class("Konto", "Ein Bankkonto.\r\nFührt den Kontostand.");
  CClass& kunde = d.Class("Kunde");
  TestDesignDiagram::Attribute(konto, {"Stand", "double", kVisibilityPrivate, "0.0", "Kontostand in Euro",
                                 "nie unter dem Dispo\r\nin ganzen Cent"});
  TestDesignDiagram::Attribute(konto, {"Nummer", "int", kVisibilityPublic});
  TestDesignDiagram::Operation(konto, {"Konto", "", kVisibilityPublic});
  TestDesignDiagram::Operation(konto, {"Einzahlen", "double", kVisibilityPublic, {CParameter("Betrag", "double", "0")},
                                 "Stand = Stand + Betrag;\r\nreturn Stand;", "Bucht den Betrag auf das Konto."});
  CConnection& inhaber = d.Connect(konto, kunde, kConnectionAssociation);
  inhaber.SetName("gehört");
  inhaber.SetEndArrow(1);
  inhaber.SetReadingToEnd(1);
  inhaber.SetEndMultiplicity("1");
  inhaber.SetEndRole("Inhaber");
  inhaber.SetStartMultiplicity("0..*");
  return konto;
}
