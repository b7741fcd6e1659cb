#include "model/TypeListEntries.h"

#include "model/TypeList.h"

namespace {
const std::string kStatic = "static ";
}

TypeAndName SplitTypeAndName(const std::string& text) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return {std::string(), text};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string AttributeDeclaration(bool isStatic, const std::string& type, const std::string& name) {
  return (isStatic ? kStatic : std::string()) + type + " " + name;
}

AttributeParts SplitAttributeDeclaration(const std::string& text) {
  AttributeParts parts;
  std::string rest = text;
  if (rest.compare(0, kStatic.size(), kStatic) == 0) {
    parts.isStatic = true;
    rest.erase(0, kStatic.size());
  }
  parts.typeAndName = SplitTypeAndName(rest);
  return parts;
}

EnumEntryParts SplitEnumEntry(const std::string& text) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos) return {text, std::string()};
  std::string name = text.substr(0, eq);
  std::string value = text.substr(eq + 1);
  if (!name.empty() && name.back() == ' ') name.pop_back();
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  return {name, value};
}

std::string EnumEntry(const std::string& name, const std::string& value) {
  return value.empty() ? name : name + " = " + value;
}

bool IsBlankEntry(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::vector<std::string> WithoutBlankEntries(const std::vector<std::string>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (!IsBlankEntry(e)) out.push_back(e);
  return out;
}

std::vector<std::unique_ptr<CElementaryOperation>> MakeAccessors(const std::string& attribute) {
  std::vector<std::unique_ptr<CElementaryOperation>> out;
  if (attribute.compare(0, kStatic.size(), kStatic) == 0) return out;
  const TypeAndName tn = SplitTypeAndName(attribute);
  if (tn.type.empty() || tn.name.empty()) return out;
  const std::string n = tn.name.compare(0, 2, "m_") == 0 ? tn.name.substr(2) : tn.name;

  auto getter = std::make_unique<CElementaryOperation>(false);
  getter->SetName("Get" + n);
  getter->SetReturnType(tn.type);
  getter->SetBody("return " + tn.name + ";");
  out.push_back(std::move(getter));

  auto setter = std::make_unique<CElementaryOperation>(false);
  setter->SetName("Set" + n);
  setter->SetReturnType("void");
  setter->SetBody(tn.name + " = Init;");
  setter->GetParameters().push_back(tn.type + " Init");
  out.push_back(std::move(setter));
  return out;
}
