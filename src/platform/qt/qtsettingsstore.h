// The per-user settings store on QSettings: the application title "Lapidara" names the store,
// each section is a group and each key a value of it.
#pragma once

#include "platform/settingsstore.h"

#include <QSettings>

#include <filesystem>

namespace platform::qt {

class QtSettingsStore : public SettingsStore {
public:
    // The user's own store of the program.
    QtSettingsStore();
    // A store kept in one INI file, for tests and portable use.
    explicit QtSettingsStore(const std::filesystem::path& iniFile);

    std::string Get(const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    void Save(const std::string& section, const std::string& key, const std::string& value) override;
    void Delete(const std::string& section, const std::string& key) override;

private:
    mutable QSettings settings_;
};

}  // namespace platform::qt
