#pragma once
// The C++ files of one class of a design class diagram: the header
// declares the class with its base classes, operations, attributes and
// set/get accessors, sorted into sections by visibility, between an include
// guard; the implementation defines the class-scope attributes, every
// operation as a skeleton that carries its implementation text as a
// pseudocode comment (constructors set the start values and list the
// class's connections), the destructor and the accessors, and ends with
// the attributes' restrictions.  Texts are built in memory (UTF-8, "\n").
#include <set>
#include <string>

class CClass;

namespace cppgen {

// "Name.h" and "Name.cpp".
std::string HeaderFileName(const CClass& c);
std::string ImplementationFileName(const CClass& c);

// `ownClasses` are the names of the diagram's classes: the header declares
// those that the class's member types name (and includes the header of one
// it holds by value), the implementation includes their headers.
std::string BuildHeader(const CClass& c, const std::set<std::string>& ownClasses = {});
std::string BuildImplementation(const CClass& c, const std::set<std::string>& ownClasses = {});

}  // namespace cppgen
