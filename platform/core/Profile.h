#pragma once
// The user's settings profile: sections and keys with integer and string
// values.  The application installs the Qt-backed profile; tests install a
// memory profile so that they never touch the user's own settings.
#include <map>
#include <string>

class Profile {
 public:
  virtual ~Profile() = default;
  virtual int GetInt(const std::string& section, const std::string& key, int defaultValue) const = 0;
  virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const = 0;
  virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
};

class MemoryProfile : public Profile {
 public:
  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  bool Has(const std::string& section, const std::string& key) const;
  void Clear() { m_values.clear(); }

 private:
  std::map<std::string, std::string> m_values;  // "section/key" -> value
};

// The profile of the running program; a memory profile until one is set.
Profile& AppProfile();
// Installs a profile (not owned); null goes back to the built-in memory profile.
void SetAppProfile(Profile* profile);
