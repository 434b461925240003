/*
 * Keeps the settings in one map under the pair of section and key, so the same key in two sections
 * holds two values.
 */
#include "platform/memorysettings.h"

namespace platform {

std::string MemorySettingsStore::Get(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const
{
    const auto found = values_.find({section, key});
    // A value saved as empty text counts as found and comes back empty, not as the default.
    return found == values_.end() ? defaultValue : found->second;
}

void MemorySettingsStore::Save(const std::string& section, const std::string& key, const std::string& value)
{
    values_[{section, key}] = value;
}

void MemorySettingsStore::Delete(const std::string& section, const std::string& key)
{
    values_.erase({section, key});
}

}  // namespace platform
