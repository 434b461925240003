// The in-memory settings store behaves as the real one: defaults, overwrite, delete, exact keys.
#include "platform/memorysettings.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MemorySettingsStore, AnswersTheDefaultUntilAValueIsSavedAndAfterItIsDeleted)
{
    MemorySettingsStore store;
    EXPECT_EQ(store.Get("Settings", "MainLeft", "0"), "0");
    store.Save("Settings", "MainLeft", "120");
    // Saving again under the same section and key replaces the value, so 240 comes back and not
    // 120.
    store.Save("Settings", "MainLeft", "240");
    EXPECT_EQ(store.Get("Settings", "MainLeft", "0"), "240");
    store.Delete("Settings", "MainLeft");
    // Deleting a key that was not stored must be accepted without an error and leave nothing
    // behind.
    store.Delete("Settings", "MainTop");  // never stored
    EXPECT_EQ(store.Get("Settings", "MainLeft", "0"), "0");
    EXPECT_TRUE(store.Stored().empty());
}

TEST(MemorySettingsStore, SectionsAndKeysAreExactAndCaseSensitive)
{
    MemorySettingsStore store;
    store.Save("Layout", "Lapidara", "bars");
    store.Save("Layout1", "PaneLapidara", "panes");
    // Each lookup misses by one thing: the case of the section, the case of the key, then a
    // section whose stored key is longer than the one asked for. A miss gives back the default,
    // here a dash.
    EXPECT_EQ(store.Get("layout", "Lapidara", "-"), "-");
    EXPECT_EQ(store.Get("Layout", "lapidara", "-"), "-");
    EXPECT_EQ(store.Get("Layout1", "Lapidara", "-"), "-");
    EXPECT_EQ(store.Stored(), (MemorySettingsStore::Values{{{"Layout", "Lapidara"}, "bars"},
                                                           {{"Layout1", "PaneLapidara"}, "panes"}}));
}

}  // namespace
}  // namespace platform
