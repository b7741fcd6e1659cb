#pragma once
// The settings profile on QSettings, under the organisation "Zorvan" and the
// application's name.
#include <QSettings>
#include <memory>

#include "platform/core/Profile.h"

class QtProfile : public Profile {
 public:
  // The user's profile.
  QtProfile();
  // A profile in an INI file of its own (tests).
  explicit QtProfile(const QString& iniPath);

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  void Sync() { m_settings->sync(); }

 private:
  std::unique_ptr<QSettings> m_settings;
};
