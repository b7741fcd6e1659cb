/*
 * Turns model type names into Java ones and picks the literal that an unimplemented method
 * returns.
 */
#include "codegen/java/JavaTypes.h"

namespace javagen {

std::string JavaTypeName(const std::string& modelType) {
  if (modelType == "Uint") return "int";
  if (modelType == "fixed") return "double";
  if (modelType == "Time") return "java.util.Date";
  return modelType;
}

// Expects a name already mapped by JavaTypeName: a raw "Uint" would get "null".
std::string JavaDefaultReturn(const std::string& javaType) {
  if (javaType.empty() || javaType == "void") return {};
  if (javaType == "boolean") return "false";
  for (const char* number : {"int", "long", "short", "byte", "float", "double", "char"})
    if (javaType == number) return "0";
  return "null";
}

}  // namespace javagen
