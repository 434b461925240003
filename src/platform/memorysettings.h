// Test double of the settings store: the values live in memory for the test's duration.
#pragma once

#include "platform/settingsstore.h"

#include <map>
#include <string>
#include <utility>

namespace platform {

class MemorySettingsStore : public SettingsStore {
public:
    using Values = std::map<std::pair<std::string, std::string>, std::string>;  // (section, key)

    std::string Get(const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    void Save(const std::string& section, const std::string& key, const std::string& value) override;
    void Delete(const std::string& section, const std::string& key) override;

    // Everything stored: a test sees what was written and what was not.
    const Values& Stored() const { return values_; }

private:
    Values values_;
};

}  // namespace platform
