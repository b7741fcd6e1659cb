#pragma once
// A parameter of an operation: name, type and default value.
#include <string>

class CParameter {
 public:
  CParameter() = default;
  CParameter(const std::string& name, const std::string& type, const std::string& initialValue = {})
      : m_name(name), m_type(type), m_initialValue(initialValue) {}

  std::string GetName() const { return m_name; }
  void SetName(const std::string& v) { m_name = v; }
  std::string GetType() const { return m_type; }
  void SetType(const std::string& v) { m_type = v; }
  // The initial (default) value.
  std::string GetDefaultValue() const { return m_initialValue; }
  void SetInitialValue(const std::string& v) { m_initialValue = v; }

 private:
  std::string m_name;
  std::string m_type = "void";
  std::string m_initialValue;
};
