#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/SettingsStore.h"
#include "app/UserProfile.h"

using namespace quillon;

namespace {
ProfileValues With(std::initializer_list<std::pair<ProfileField, QString>> set) {
    ProfileValues values;
    for (const auto& [field, value] : set)
        values[static_cast<std::size_t>(field)] = value;
    return values;
}

std::string Merged(const CUserProfile& profile, std::string text) {
    profile.MergeText(text);
    return text;
}
}  // namespace

TEST(UserProfile, EmptyProfileGetsExampleDataEverywhere) {
    const CUserProfile profile = CUserProfile::FromStoredValues({});
    for (const ProfileFieldInfo& info : ProfileFields())
        EXPECT_FALSE(profile.Values()[&info - ProfileFields().data()].isEmpty()) << info.valueName;
    EXPECT_EQ(Merged(profile, "{{_COMPANY_}}"), "My Company");
    EXPECT_EQ(Merged(profile, "{{_CITY_}}, {{_STATE_}}"), "New York, NY");
    EXPECT_TRUE(profile.Value(ProfileField::WorkPhone).startsWith("(123) "));
}

TEST(UserProfile, PhonesGetExamplesOnlyTogetherButFaxAlways) {
    const CUserProfile profile = CUserProfile::FromStoredValues(
        With({{ProfileField::CellPhone, " 555-7 "}, {ProfileField::Company, "  Acme \t"}}));
    EXPECT_EQ(profile.Value(ProfileField::WorkPhone), "");
    EXPECT_EQ(profile.Value(ProfileField::HomePhone), "");
    EXPECT_EQ(profile.Value(ProfileField::CellPhone), "555-7");
    EXPECT_FALSE(profile.Value(ProfileField::Fax).isEmpty());
    EXPECT_EQ(Merged(profile, "Call {{_WORKPHONE_}} at {{_COMPANY_}}"), "Call 555-7 at Acme");
}

TEST(UserProfile, MergeRules) {
    const CUserProfile profile(With({{ProfileField::Name, "Ann"},
                                     {ProfileField::HomePhone, "555"},
                                     {ProfileField::CellPhone, "777"},
                                     {ProfileField::Company, "{{_NAME_}} Ltd"},
                                     {ProfileField::City, "{{_COMPANY_}}"},
                                     {ProfileField::Title, "{{_TITLE_}}x"},
                                     {ProfileField::Zip, "Café €"}}));
    const struct {
        const char* why;
        std::string text;
        std::string expected;
    } cases[] = {
        {"work phone falls back to home phone", "Tel {{_WORKPHONE_}} now", "Tel 555 now"},
        {"every occurrence is replaced", "{{_NAME_}}/{{_NAME_}}", "Ann/Ann"},
        {"tokens are case-sensitive", "{{_name_}}", "{{_name_}}"},
        {"later rows see earlier replacements", "{{_COMPANY_}}", "Ann Ltd"},
        {"earlier rows do not see later ones", "{{_CITY_}}", "{{_COMPANY_}}"},
        {"a value is not rescanned for its own token", "{{_TITLE_}}", "{{_TITLE_}}x"},
        {"no overlap: a broken token stays", "{{_NAM{{_NAME_}}E_}}", "{{_NAMAnnE_}}"},
        {"values become Windows-1252", "{{_ZIP_}}", "Caf\xE9 \x80"},
        {"an empty value removes the token", "[{{_WORKPHONE_}}{{_EMAIL_}}]", "[555]"},
        {"text without tokens is unchanged", "plain \xE9", "plain \xE9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Merged(profile, c.text), c.expected) << c.why;
}

TEST(UserProfile, WorkPhoneFallsBackToCellWhenHomeIsEmpty) {
    const CUserProfile profile(With({{ProfileField::CellPhone, "777"}}));
    EXPECT_EQ(Merged(profile, "{{_WORKPHONE_}}"), "777");
}

TEST(UserProfile, PresentNeedsRequiredFieldsAndOnePhone) {
    const ProfileValues full = With({{ProfileField::Name, "Ann"},
                                     {ProfileField::Company, "Acme"},
                                     {ProfileField::Address, "1 Main St"},
                                     {ProfileField::City, "Springfield"},
                                     {ProfileField::State, "IL"},
                                     {ProfileField::HomePhone, "555"}});
    EXPECT_TRUE(IsProfilePresent(full));
    for (ProfileField f : {ProfileField::Name, ProfileField::Company, ProfileField::Address,
                           ProfileField::City, ProfileField::State, ProfileField::HomePhone}) {
        ProfileValues missing = full;
        missing[static_cast<std::size_t>(f)] = "  ";
        EXPECT_FALSE(IsProfilePresent(missing)) << ProfileFieldInfoOf(f).valueName;
    }
}

TEST(UserProfile, DialogSaveStoresTypedTextAndFlagsThenLoadTrims) {
    QTemporaryDir home;
    CSettingsStore store(home.path() + "/q.conf");
    ProfileValues typed = With({{ProfileField::Name, " Ann "},
                                {ProfileField::Company, "Acme"},
                                {ProfileField::Address, "1 Main St"},
                                {ProfileField::City, "Springfield"},
                                {ProfileField::State, "IL"}});
    SaveFromDialog(store, typed, true);
    EXPECT_EQ(store.ReadInt("UserProfilePresent", -1), 0);  // no phone
    EXPECT_EQ(store.ReadInt("HideProfileDlg", -1), 1);
    EXPECT_EQ(ReadStoredProfile(store), typed);

    typed[static_cast<std::size_t>(ProfileField::WorkPhone)] = "555";
    SaveFromDialog(store, typed, false);
    EXPECT_EQ(store.ReadInt("UserProfilePresent", -1), 1);
    EXPECT_EQ(store.ReadInt("HideProfileDlg", -1), 0);
    EXPECT_EQ(CUserProfile::Load(store).Value(ProfileField::Name), "Ann");
}

TEST(UserProfile, ExampleMessagesListOneExamplePerLine) {
    EXPECT_TRUE(SummaryExampleMessage().startsWith(
        "Use a short sentence about your business.\n\nExamples:\n\n-Professional home"));
    EXPECT_TRUE(SloganExampleMessage().endsWith("...\n-Lowest price in town"));
    EXPECT_EQ(SummaryExampleMessage().count("\n-"), 12);
    EXPECT_EQ(SloganExampleMessage().count("\n-"), 14);
}

TEST(UserProfile, StartupDialogOnlyWhileMissingAndNotHidden) {
    QTemporaryDir home;
    CSettingsStore store(home.path() + "/q.conf");
    EXPECT_TRUE(ShouldShowProfileDialog(store));  // first start
    store.WriteInt("HideProfileDlg", 1);
    EXPECT_FALSE(ShouldShowProfileDialog(store));
    store.WriteInt("HideProfileDlg", 0);
    store.WriteInt("UserProfilePresent", 1);
    EXPECT_FALSE(ShouldShowProfileDialog(store));
}
