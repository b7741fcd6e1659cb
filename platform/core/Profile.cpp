/*
 * Keeps settings in one map of strings and hands out the profile in use. Integers are stored as
 * decimal text, so a value written by WriteInt can be read with GetString, and GetInt has to parse
 * what it finds.
 */
#include "platform/core/Profile.h"

#include <cstdlib>

namespace {
std::string Key(const std::string& section, const std::string& key) { return section + "/" + key; }
Profile* g_profile = nullptr;
}  // namespace

int MemoryProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  auto it = m_values.find(Key(section, key));
  if (it == m_values.end()) return defaultValue;
  char* end = nullptr;
  const long v = std::strtol(it->second.c_str(), &end, 10);
  // The whole text must be a number: "12" gives 12, "12px" the default. Empty text also leaves end
  // at the terminator, hence the separate test.
  return (end && *end == '\0' && !it->second.empty()) ? int(v) : defaultValue;
}

void MemoryProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  m_values[Key(section, key)] = std::to_string(value);
}

std::string MemoryProfile::GetString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
  auto it = m_values.find(Key(section, key));
  return it == m_values.end() ? defaultValue : it->second;
}

void MemoryProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  m_values[Key(section, key)] = value;
}

bool MemoryProfile::Has(const std::string& section, const std::string& key) const {
  return m_values.count(Key(section, key)) != 0;
}

Profile& AppProfile() {
  // Lives until the program ends, so values written here are back when an installed profile is
  // removed.
  static MemoryProfile fallback;
  return g_profile ? *g_profile : fallback;
}

void SetAppProfile(Profile* profile) { g_profile = profile; }
