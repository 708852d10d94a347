// The day's challenge keys: SHA-256 and HMAC-SHA256 against the published vectors (FIPS 180-2
// examples, RFC 4231), and the day key, seed and commitment against vectors worked out apart
// from this code (Python's hmac and hashlib), with the commitment the hash of the key revealed.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "challenge/DayChallenge.h"
#include "challenge/DayText.h"
#include "challenge/HexText.h"

namespace {

// Checks the chain from the board's secret to a day's challenge against fixed answers: DayKey
// makes a key from secret and day, and DaySeed and DayCommitment each work from that key alone.
// The SHA-256 and HMAC tests cover the functions the chain is checked with, so a failure there
// explains failures further down. The remaining tests cover the hexadecimal and date text in which
// seeds and days are written. Bytes and Hex turn the tables' text into byte vectors.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Malformed text in a table is recorded as a failure and becomes an empty vector, so the test goes
// on instead of reading an empty optional.
std::vector<std::uint8_t> Hex(std::string_view text) {
    const auto bytes = BytesFromHex(text);
    EXPECT_TRUE(bytes.has_value()) << text;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

}  // namespace

TEST(DayChallenge, Sha256GivesThePublishedDigests) {
    // The messages are chosen by length. The 56-byte one fits a 64-byte block, but its end mark
    // and 8-byte length bring it to 65, so a second block is needed. A million bytes fill exactly
    // 15,625 blocks, which leaves the padding a block to itself.
    const struct {
        const char* name;
        std::vector<std::uint8_t> message;
        const char* digest;
    } cases[] = {
        {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", Bytes("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"two blocks", Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"a million a's", std::vector<std::uint8_t>(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LowercaseHex(Sha256(row.message)), row.digest);
    }
}

TEST(DayChallenge, HmacSha256GivesTheRfc4231Results) {
    // Key length is what varies: 4 and 20 bytes are filled up with zeros to the 64-byte block,
    // while 131 bytes are hashed first. The last case also has data of more than one block, so the
    // inner hash runs on past it.
    const struct {
        const char* name;
        std::vector<std::uint8_t> key, data;
        const char* mac;
    } cases[] = {
        {"case 1", std::vector<std::uint8_t>(20, 0x0b), Bytes("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2, a short key", Bytes("Jefe"), Bytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"case 3", std::vector<std::uint8_t>(20, 0xaa), std::vector<std::uint8_t>(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"case 6, a key longer than a block", std::vector<std::uint8_t>(131, 0xaa),
         Bytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"case 7, key and data longer than a block", std::vector<std::uint8_t>(131, 0xaa),
         Bytes("This is a test using a larger than block-size key and a larger than block-size "
               "data. The key needs to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LowercaseHex(HmacSha256(row.key, row.data)), row.mac);
    }
}

TEST(DayChallenge, KeySeedAndCommitmentOfADay) {
    // The bytes 0 to 31 in order, so a key read backwards or cut short would give another result.
    const std::vector<std::uint8_t> counting =
        Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // The first two rows differ by one day only and must share neither key, seed nor commitment.
    // The 12-byte secret shows that the length is not fixed at 32.
    const struct {
        const char* name;
        std::vector<std::uint8_t> secret;
        const char* day;
        const char* key;
        const char* seed;
        const char* commitment;
    } cases[] = {
        {"a 32-byte secret", counting, "2026-12-16",
         "6fd0d129075ffb7fefd1e542cb8bf8ffe27f36235e39875f6e2bc905251d2c3a", "bbe48204f0353b79",
         "7151b89b4ca3bee9fbcfe2e30eed0163d3b11148da77c9ee9c0f220b7b1b5bf6"},
        {"the same secret the next day", counting, "2026-12-17",
         "dacd5a67ea431ede610069a1c5ed378a38b56fc5e7c3d7f93dee1c7a16adc3d1", "fcc4eda69aa6e4e0",
         "523438067579000ec763c78bff537d44684ea1f30a27e1c062a7fd5eb96ed5b6"},
        {"a short secret, a new year", Bytes("board secret"), "2027-01-01",
         "53b4a3382064fe81c41df12f3e614b3e967fe28a1e573fbf50c2d134022fa6b4", "5be38ce06a304bb9",
         "4b937494c620d1f053966ae8d0a1dcb101f691eff420ff6d1c0f4f06e7ed387d"},
        {"an empty secret",
         {},
         "2026-12-16",
         "4083633afa12ffbcf6d545d871f1e599daeef9442ecc48119297bc229ed7eb65",
         "1c8dda0f0a56fd82",
         "0bf03b7d90cecdfe17a92ff5aa40e1d2d4207bbcc9b680b232fac1bcc587afb2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Seed and commitment are both taken from this one key, so a wrong key fails every check
        // of the row; look at the key's own check first.
        const Sha256Digest key = DayKey(row.secret, row.day);
        EXPECT_EQ(LowercaseHex(key), row.key);
        EXPECT_EQ(SeedHex(DaySeed(key)), row.seed);
        EXPECT_EQ(LowercaseHex(DayCommitment(key)), row.commitment);
        // What anyone can check once the key is revealed: the commitment promised it, and the
        // seed is its first eight bytes of HMAC(K, "pieces"), read big-endian.
        EXPECT_EQ(DayCommitment(key), Sha256(Hex(row.key)));
        // Eight bytes are 16 hexadecimal digits, hence the cut. The key is read from the table,
        // not from DayKey, so this check of the seed uses what a player would hold after the
        // reveal.
        EXPECT_EQ(SeedHex(DaySeed(key)),
                  LowercaseHex(HmacSha256(Hex(row.key), Bytes("pieces"))).substr(0, 16));
    }
}

TEST(DayChallenge, HexTextBothWays) {
    // Leading zeros are kept: a seed is written with 16 digits whatever its value.
    EXPECT_EQ(SeedHex(0), "0000000000000000");
    EXPECT_EQ(SeedHex(0xfedcba9876543210ull), "fedcba9876543210");
    // Capital digits are read as well, although LowercaseHex writes small ones.
    EXPECT_EQ(BytesFromHex("00ffA0"), (std::vector<std::uint8_t>{0x00, 0xff, 0xa0}));
    // Empty text is valid and gives no bytes, which is not the same as the refusal of the texts
    // below.
    EXPECT_EQ(BytesFromHex(""), std::vector<std::uint8_t>{});
    // An odd number of digits, letters past f, and spaces at either end are refused; nothing is
    // trimmed or skipped.
    for (const char* bad : {"0", "0g", "zz", " 00", "00 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(BytesFromHex(bad).has_value());
    }
}

TEST(DayChallenge, DaysAsTheBoardNamesThem) {
    using namespace std::chrono;
    EXPECT_EQ(DayText(sys_days{2026y / December / 16}), "2026-12-16");
    EXPECT_EQ(DayText(sys_days{2027y / January / 1}), "2027-01-01");
    EXPECT_EQ(ParseDayText("2024-02-29"), sys_days{2024y / February / 29});
    // The parsed day is a count of days, so adding one carries from December into the next year.
    EXPECT_EQ(ParseDayText("2026-12-31").value() + days{1}, sys_days{2027y / January / 1});
    // Besides days and months that do not exist, the form itself is strict. "+026-12-16" has the
    // right length and dashes in the right places, so only a check that each place holds a digit
    // turns it away.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-12-32", "2026-1-01",
                            "2026/12/16", "2026-12-16 ", "+026-12-16", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseDayText(bad).has_value());
    }
}

// February 29 of the Gregorian calendar: every fourth year, but not a century unless it is also a
// fourth century. A day that is not one must be refused, not taken for March 1.
TEST(DayChallenge, February29InLeapYearsOnly) {
    const struct {
        const char* text;
        const char* read;  // the day it names, or "refused"
    } cases[] = {
        {"2024-02-29", "2024-02-29"}, {"2000-02-29", "2000-02-29"}, {"2400-02-29", "2400-02-29"},
        {"2026-02-29", "refused"},    {"2100-02-29", "refused"},    {"1900-02-29", "refused"},
        {"2200-02-29", "refused"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<std::chrono::sys_days> day = ParseDayText(row.text);
        // Writing the day back as text shows that it was not moved: February 29 read as March 1
        // would come out as "-03-01". For example, 2000 divides by 400 and is kept, while 2100
        // divides by 100 but not by 400 and is refused.
        EXPECT_EQ(day ? DayText(*day) : "refused", row.read);
    }
}
