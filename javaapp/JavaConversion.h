#pragma once
// From a design class diagram to the Java application generator's model:
// the diagram's texts, its classes in the diagram's order with their
// attributes, operations and parameters, the superclasses by their
// inheritance connections, and one association per association or
// composition between two classes of the diagram.  Types become Java
// types: an empty attribute or parameter type is "String", the built-in
// types without a Java form get the nearest one, and an operation without
// a return type is a constructor only when it is named like its class.
#include <memory>
#include <string>

#include "codegen/java/JavaTypes.h"

class CAttribut;
class CClass;
class CDiagramClasses;
class COperation;
class CParameter;

namespace javaapp {

class CJavaClass;
class CJavaOperation;
class CJavaProject;

std::unique_ptr<CJavaProject> CreateApplicationModel(const CDiagramClasses& diagram);
// The class with its members and the associations to classes converted
// before it.
CJavaClass* ConvertForApplication(const CClass& c, CJavaProject& project);
void ConvertForApplication(const CAttribut& a, CJavaClass& owner);
void ConvertForApplication(const COperation& o, CJavaClass& owner);
void ConvertForApplication(const CParameter& p, CJavaOperation& owner);

// The Java form of a type of the model (shared with the class writer).
using javagen::JavaTypeName;

// The members that the classes refer to each other by must be Java
// identifiers and must not clash within the class that holds them: role
// names that are no identifier become one (or "the_" + class when nothing
// is left), and a name taken in that class gets 2, 3, ... appended.
void MakeRoleNamesUnique(CJavaProject& project);

}  // namespace javaapp
