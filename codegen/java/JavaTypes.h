#pragma once
// The types of the model in Java.  The type list's built-in names include
// some that Java does not have ("Uint", "fixed", "Time"); they get the
// nearest Java type, so that the Java files of both Java generators (the
// class writer and the Java application) compile.  And a method that has
// no implementation text yet still needs a return value of its type.
#include <string>

namespace javagen {

// "Uint" is int, "fixed" double and "Time" java.util.Date; every other
// text stays as it is.
std::string JavaTypeName(const std::string& modelType);

// What a method of that Java type returns while it has no implementation:
// "0", "false" or "null"; empty for void and for no type.
std::string JavaDefaultReturn(const std::string& javaType);

}  // namespace javagen
