// One address's connections past its share are refused without touching another address's, and
// a connection that closes gives its place back.
#include <gtest/gtest.h>

#include "board/AddressConnections.h"

TEST(AddressConnections, AnAddressHoldsItsShareAndNoMore) {
    AddressConnections connections(2);
    const struct {
        const char* what;
        bool open;  // false: the connection closes
        const char* address;
        bool allowed;
    } steps[] = {
        {"the first", true, "10.0.0.1", true},
        {"the second", true, "10.0.0.1", true},
        {"a third from the same address", true, "10.0.0.1", false},
        {"another address's first", true, "10.0.0.2", true},
        {"one of the first address's closes", false, "10.0.0.1", true},
        {"a third again, now in its place", true, "10.0.0.1", true},
        {"and a fourth", true, "10.0.0.1", false},
        {"a closing never seen opened takes nothing back", false, "10.0.0.9", true},
        {"so 10.0.0.2 still has one place", true, "10.0.0.2", true},
        {"and no more", true, "10.0.0.2", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.open) {
            EXPECT_EQ(connections.TryOpen(step.address), step.allowed);
        } else {
            // A closing has no result to check, so the row's allowed value is not read; its effect
            // shows in the TryOpen rows after it.
            connections.Close(step.address);
        }
    }
}

// A cap of 0 turns the limit off instead of refusing everybody.
TEST(AddressConnections, ZeroMeansNoCap) {
    AddressConnections connections(0);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(connections.TryOpen("10.0.0.1"));
}
