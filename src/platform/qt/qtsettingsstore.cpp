/*
 * Stores string settings in an INI file through QSettings, either the user's own or one at a given
 * path. Get, Save and Delete build the same combined name, so they meet on the same entry.
 */
#include "platform/qt/qtsettingsstore.h"

#include "platform/messageboxes.h"
#include "platform/qt/qttext.h"

namespace platform::qt {

namespace {

// QSettings splits at the slash: section "Finestra" and key "MainLeft" give "Finestra/MainLeft",
// the key MainLeft in the group Finestra.
QString Name(const std::string& section, const std::string& key)
{
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, ApplicationTitle, ApplicationTitle)
{
}

QtSettingsStore::QtSettingsStore(const std::filesystem::path& iniFile)
    : settings_(ToQString(iniFile.string()), QSettings::IniFormat)
{
}

std::string QtSettingsStore::Get(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    const QVariant value = settings_.value(Name(section, key));
    // Only a missing key gives the default; an empty text that was saved comes back empty.
    return value.isValid() ? ToStdString(value.toString()) : defaultValue;
}

void QtSettingsStore::Save(const std::string& section, const std::string& key, const std::string& value)
{
    settings_.setValue(Name(section, key), ToQString(value));
    // Writes at once instead of leaving it to the event loop or the destructor.
    settings_.sync();
}

void QtSettingsStore::Delete(const std::string& section, const std::string& key)
{
    settings_.remove(Name(section, key));
    settings_.sync();
}

}  // namespace platform::qt
