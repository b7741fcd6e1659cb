/*
 * Maps the profile's section and key pairs onto QSettings paths, with one QSettings object behind
 * all reads and writes.
 */
#include "platform/qt/QtProfile.h"

namespace {
// The slash makes the section a QSettings group: "Window" and "Width" give "Window/Width".
QString Path(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}
}  // namespace

QtProfile::QtProfile() : m_settings(std::make_unique<QSettings>("Zorvan", "Kavor")) {}

QtProfile::QtProfile(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

int QtProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  bool ok = false;
  const int v = m_settings->value(Path(section, key), defaultValue).toInt(&ok);
  // The default given to value() covers only a missing key; a stored text that is no number clears
  // ok, and without this test would read as 0.
  return ok ? v : defaultValue;
}

void QtProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  m_settings->setValue(Path(section, key), value);
}

std::string QtProfile::GetString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  // A stored empty string comes back empty, not as the default.
  return m_settings->value(Path(section, key), QString::fromStdString(defaultValue)).toString().toStdString();
}

void QtProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  m_settings->setValue(Path(section, key), QString::fromStdString(value));
}
