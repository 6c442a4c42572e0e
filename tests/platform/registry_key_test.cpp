#include <gtest/gtest.h>

#include "platform/win/registry_key.h"
#include "platform/win/standin_registry.h"
#include "tests/platform/standin_fixture.h"

namespace rs = registry_standin;

class RegistryKeyTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        rs::seedKey(0, "SOFTWARE\\Morvane");
        rs::seedKey(1, "Software\\Morvane");
    }
};

struct RootCase {
    int root;
    bool opens;
};

// Adds the parameter to the existing fixture, so these cases start from the same seeded keys as
// the plain tests.
class RegistryRoots : public RegistryKeyTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(RegistryRoots, OnlyLocalMachineAndCurrentUserOpen) {
    // Taken before the key exists and compared after the inner scope has destroyed it. The same
    // object is opened and then created, so a handle dropped without closing at either step would
    // raise the count.
    const int handlesBefore = rs::openHandles();
    {
        RegistryKey key;
        // The third argument asks for write access; here the key is opened for reading only.
        EXPECT_EQ(key.open(GetParam().root, L"SOFTWARE\\Morvane", false, 0), GetParam().opens);
        EXPECT_EQ(key.create(GetParam().root, L"SOFTWARE\\Morvane\\New"), GetParam().opens);
        // The outputs start with values other than zero and empty, so the check on text below
        // shows that a failed string query clears it.
        std::uint32_t dword = 7;
        std::wstring text = L"x";
        EXPECT_EQ(key.queryDword(L"v", dword), false);
        EXPECT_EQ(key.queryString(L"v", text), false);
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(key.hasValue(L"v"), false);
        // Works for the valid roots because create gave the object a writable handle in place of
        // the read-only one from open.
        EXPECT_EQ(key.setDword(L"v", 1), GetParam().opens);
    }
    EXPECT_EQ(rs::openHandles(), handlesBefore);
}

INSTANTIATE_TEST_SUITE_P(Roots, RegistryRoots,
                         ::testing::Values(RootCase{0, true}, RootCase{1, true}, RootCase{2, false},
                                           RootCase{-1, false}));

TEST_F(RegistryKeyTest, OpenNeedsAnExistingKeyCreateMakesParents) {
    RegistryKey key;
    EXPECT_FALSE(key.open(0, L"SOFTWARE\\Morvane\\Deep\\Er", false, 0));
    EXPECT_FALSE(key.isOpened());
    // This overload takes a reference to a value but makes only the key path. Deep did not exist
    // either and is created on the way to Er.
    ASSERT_TRUE(key.create(RegistryValueRef{0, L"SOFTWARE\\Morvane\\Deep\\Er", L"Value"}));
    RegistryKey parent;
    // Written in another case than at creation, because key names match without regard to case.
    ASSERT_TRUE(parent.open(0, L"software\\morvane\\DEEP", false, 0));
    EXPECT_EQ(parent.subKeyName(0, 10), std::wstring(L"Er"));
}

TEST_F(RegistryKeyTest, ReadOnlyKeysRefuseWriteAccessAndReadOnlyHandlesRefuseWrites) {
    rs::seedValue(0, "SOFTWARE\\Locked", "Value", registry_type::dword, rs::dwordData(3));
    // Set after seeding, so the value is already there for the read-only checks.
    rs::setReadOnly(0, "SOFTWARE\\Locked", true);
    RegistryKey writable;
    EXPECT_FALSE(writable.open(0, L"SOFTWARE\\Locked", true, 0));
    RegistryKey created;
    EXPECT_FALSE(created.create(0, L"SOFTWARE\\Locked"));
    // A new key under a read-only parent is refused as well, not only the parent itself.
    EXPECT_FALSE(created.create(0, L"SOFTWARE\\Locked\\Child"));

    RegistryKey reader;
    ASSERT_TRUE(reader.open(0, L"SOFTWARE\\Locked", false, 0));
    std::uint32_t value = 0;
    EXPECT_TRUE(reader.queryDword(L"Value", value));
    EXPECT_EQ(value, 3u);
    EXPECT_FALSE(reader.setDword(L"Value", 4));
    EXPECT_FALSE(reader.deleteValue(L"Value"));
    // Compares the stored bytes, so a setter that reported failure but still wrote would be
    // caught.
    EXPECT_EQ(rs::storedValue(0, "SOFTWARE\\Locked", "Value")->data, rs::dwordData(3));
}

TEST_F(RegistryKeyTest, ThirtyTwoBitViewReadsTheRedirectedKey) {
    rs::seedValue(0, "SOFTWARE\\WOW6432Node\\Vendor", "Bits", registry_type::dword, rs::dwordData(32));
    rs::seedValue(0, "SOFTWARE\\Vendor", "Bits", registry_type::dword, rs::dwordData(64));
    // The fourth argument of open selects the view. Only 1 is redirected to WOW6432Node and reads
    // 32; 0 and 2 read the plain key and get 64.
    for (const auto& [view, expected] : {std::pair{0, 64u}, std::pair{1, 32u}, std::pair{2, 64u}}) {
        RegistryKey key;
        ASSERT_TRUE(key.open(0, L"SOFTWARE\\Vendor", false, view));
        std::uint32_t bits = 0;
        EXPECT_TRUE(key.queryDword(L"Bits", bits));
        EXPECT_EQ(bits, expected) << "view " << view;
    }
}

TEST_F(RegistryKeyTest, WritesStoreTheirTypesAndSizes) {
    RegistryKey key;
    ASSERT_TRUE(key.open(1, L"Software\\Morvane", true, 0));
    EXPECT_TRUE(key.setDword(L"Dword", 0x01020304));
    // The checked setter reports failure by throwing and not by a result, so an exception here
    // would fail the test.
    key.setQwordChecked(L"Qword", 0x0102030405060708ull);
    EXPECT_TRUE(key.setString(L"Empty", L""));
    EXPECT_TRUE(key.setString(L"Text", L"abc"));

    // Strings are stored as two-byte characters with a terminator: the empty text takes 2 bytes
    // and "abc" takes (3 + 1) * 2 = 8. The explicit length is needed because the literal contains
    // zero bytes.
    const struct {
        const char* name;
        std::uint32_t type;
        QByteArray data;
    } expected[] = {{"Dword", registry_type::dword, rs::dwordData(0x01020304)},
                    {"Qword", registry_type::qword, rs::qwordData(0x0102030405060708ull)},
                    {"Empty", registry_type::string, QByteArray(2, '\0')},
                    {"Text", registry_type::string, QByteArray("a\0b\0c\0\0\0", 8)}};
    for (const auto& row : expected) {
        const auto stored = rs::storedValue(1, "Software\\Morvane", row.name);
        ASSERT_TRUE(stored) << row.name;
        EXPECT_EQ(stored->type, row.type) << row.name;
        EXPECT_EQ(stored->data, row.data) << row.name;
    }
}

// The flags say which reads must succeed for data of this size. A value fits when it is no longer
// than the number being read: 4 bytes for a DWORD and 8 for a QWORD.
struct NumberCase {
    const char* name;
    QByteArray data;
    bool dwordReads;
    bool qwordReads;
};

class RegistryNumbers : public RegistryKeyTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RegistryNumbers, ReadAtMostTheirWidthWhateverTheType) {
    // Seeded as binary, so a read that insisted on a number type would fail here.
    rs::seedValue(0, "SOFTWARE\\Morvane", "V", registry_type::binary, GetParam().data);
    RegistryKey key;
    ASSERT_TRUE(key.open(0, L"SOFTWARE\\Morvane", false, 0));
    std::uint32_t dword = 0;
    std::uint64_t qword = 0;
    EXPECT_EQ(key.queryDword(L"V", dword), GetParam().dwordReads);
    EXPECT_EQ(key.queryQword(L"V", qword), GetParam().qwordReads);
    if (GetParam().dwordReads) {
        // Shorter data fills the low bytes and leaves the rest zero. Two bytes give a shift of 8 *
        // (4 - 2) = 16, a mask of 0xFFFF and the value 0x0201; four bytes give no shift and
        // 0x04030201. The condition above keeps longer data out, for which the shift would be
        // negative.
        EXPECT_EQ(dword, 0x04030201u & (0xFFFFFFFFu >> (8 * (4 - GetParam().data.size()))));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RegistryNumbers,
                         ::testing::Values(NumberCase{"two", QByteArray("\x01\x02", 2), true, true},
                                           NumberCase{"four", QByteArray("\x01\x02\x03\x04", 4), true, true},
                                           NumberCase{"eight", QByteArray(8, '\x01'), false, true},
                                           NumberCase{"sixteen", QByteArray(16, '\x01'), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryKeyTest, QueryStringRetriesWithTheReportedSize) {
    // Long enough not to fit the first query, so a second one with the reported size is needed.
    const QString longText(3000, QChar('x'));
    rs::seedValue(0, "SOFTWARE\\Morvane", "Long", registry_type::string, rs::stringData(longText));
    rs::seedValue(0, "SOFTWARE\\Morvane", "Short", registry_type::expandString, rs::stringData("%windir%"));
    rs::seedValue(0, "SOFTWARE\\Morvane", "NoNull", registry_type::binary, QByteArray("h\0i\0", 4));
    // An odd byte count leaves half a character at the end. It is kept as one more character: 2049
    // bytes give 1024 whole ones and 1 partial, 1025 in all.
    rs::seedValue(0, "SOFTWARE\\Morvane", "Odd", registry_type::binary, QByteArray(2049, 'a'));
    RegistryKey key;
    ASSERT_TRUE(key.open(0, L"SOFTWARE\\Morvane", false, 0));

    std::wstring text;
    // The counter keeps running over the whole test, so only the difference belongs to the read
    // that follows.
    auto before = rs::queryCalls();
    ASSERT_TRUE(key.queryString(L"Long", text));
    EXPECT_EQ(rs::queryCalls() - before, 2u);
    EXPECT_EQ(text, longText.toStdWString());

    before = rs::queryCalls();
    ASSERT_TRUE(key.queryString(L"Short", text));
    EXPECT_EQ(rs::queryCalls() - before, 1u);
    // The expandable type is returned as stored, with the variable name not replaced.
    EXPECT_EQ(text, L"%windir%");
    ASSERT_TRUE(key.queryString(L"NoNull", text));
    // Data without a terminator loses no character at its end.
    EXPECT_EQ(text, L"hi");
    ASSERT_TRUE(key.queryString(L"Odd", text));
    EXPECT_EQ(text.size(), 1025u);

    EXPECT_FALSE(key.queryString(L"Missing", text));
    // The text from the previous read must not survive a failed one.
    EXPECT_TRUE(text.empty());
}

// Two kinds of failure are kept apart: using a key that is not open throws logic_error, while a
// write refused by the registry throws runtime_error with the value name and error number.
TEST_F(RegistryKeyTest, CheckedSettersThrowTheirTexts) {
    RegistryKey closed;
    try {
        closed.setDwordChecked(L"Value", 1);
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Registry key is not opened");
    }
    EXPECT_THROW(closed.setQwordChecked(L"Value", 1), std::logic_error);

    RegistryKey reader;
    // The key itself is writable here, so the refusal comes from the read-only handle.
    ASSERT_TRUE(reader.open(0, L"SOFTWARE\\Morvane", false, 0));
    try {
        reader.setDwordChecked(L"GameDVR_Enabled", 0);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set DWORD 'GameDVR_Enabled' (error 5)");
    }

    RegistryKey writer;
    ASSERT_TRUE(writer.open(0, L"SOFTWARE\\Morvane", true, 0));
    // Makes the write fail with a chosen number, which must then appear in the message.
    StandInState::instance().injectFailure("registry.set", 1009);
    try {
        // The message holds narrow characters. The first letter, 0x0141, appears as 'A', which is
        // 0x41, its low byte.
        writer.setQwordChecked(L"\u0141ong", 0);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set QWORD 'Aong' (error 1009)");
    }
}

TEST_F(RegistryKeyTest, EnumeratesSubkeysAndValues) {
    for (const char* name : {"beta", "Alpha", "gamma-long-name"}) {
        rs::seedKey(0, QString("SOFTWARE\\Morvane\\Games\\") + name);
    }
    // A grandchild, there to show that only direct subkeys are counted and listed.
    rs::seedKey(0, "SOFTWARE\\Morvane\\Games\\Alpha\\Nested");
    RegistryKey key;
    ASSERT_TRUE(key.open(0, L"SOFTWARE\\Morvane\\Games", true, 0));
    const auto info = key.queryInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->subKeys, 3u);
    // The length of "gamma-long-name" without a terminator. The same number can be passed straight
    // to subKeyName.
    EXPECT_EQ(info->maxSubKeyLength, 15u);
    std::vector<std::wstring> names;
    for (std::uint32_t i = 0; i < info->subKeys; ++i) {
        names.push_back(key.subKeyName(i, info->maxSubKeyLength).value_or(L"?"));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma-long-name"}));
    // Indexes run from 0 to subKeys - 1, so the count itself is the first one past the end.
    EXPECT_FALSE(key.subKeyName(info->subKeys, info->maxSubKeyLength));
    // The name at index 2 has 15 characters, so a limit of 14 gives no result and not a shortened
    // name.
    EXPECT_FALSE(key.subKeyName(2, 14));

    EXPECT_TRUE(key.setDword(L"Second", 2));
    EXPECT_TRUE(key.setString(L"First", L"1"));
    EXPECT_TRUE(key.setDword(L"Third", 3));
    // Replaces the value written as "Second", since value names ignore case too. The entry keeps
    // its first position but takes the new spelling.
    EXPECT_TRUE(key.setDword(L"second", 22));
    EXPECT_EQ(key.valueNames(), (std::vector<std::wstring>{L"second", L"First", L"Third"}));
    // The failure hits the first enumeration call. That entry is left out and the listing goes on
    // with the next index instead of stopping.
    StandInState::instance().injectFailure("registry.enumValue", 234);
    EXPECT_EQ(key.valueNames(), (std::vector<std::wstring>{L"First", L"Third"}));

    EXPECT_TRUE(key.hasValue(L"FIRST"));
    EXPECT_TRUE(key.deleteValue(L"First"));
    EXPECT_FALSE(key.hasValue(L"First"));
    EXPECT_FALSE(key.deleteValue(L"First"));
}

TEST_F(RegistryKeyTest, KeyRemovedWhileOpenAnswersFailures) {
    rs::seedValue(0, "SOFTWARE\\Morvane\\Gone", "V", registry_type::dword, rs::dwordData(1));
    RegistryKey key;
    ASSERT_TRUE(key.open(0, L"SOFTWARE\\Morvane\\Gone", true, 0));
    // Removed behind the back of the open object, whose handle now refers to a key that no longer
    // exists.
    rs::removeKey(0, "SOFTWARE\\Morvane\\Gone");
    std::uint32_t value = 0;
    EXPECT_FALSE(key.queryDword(L"V", value));
    EXPECT_FALSE(key.setDword(L"V", 2));
    EXPECT_TRUE(key.valueNames().empty());
    EXPECT_FALSE(key.queryInfo());
    // The failed write must not have brought the key back.
    EXPECT_FALSE(rs::storedValue(0, "SOFTWARE\\Morvane\\Gone", "V"));
}
