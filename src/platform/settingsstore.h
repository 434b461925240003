// The per-user settings store of the program: text values under a section and a key.
#pragma once

#include <string>

namespace platform {

// Sections and keys are case-sensitive: every reader and writer of one value share one spelling.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, or `defaultValue` when there is none.
    virtual std::string Get(const std::string& section, const std::string& key,
                            const std::string& defaultValue) const = 0;
    virtual void Save(const std::string& section, const std::string& key, const std::string& value) = 0;
    // Deleting a value that is not stored does nothing.
    virtual void Delete(const std::string& section, const std::string& key) = 0;
};

}  // namespace platform
