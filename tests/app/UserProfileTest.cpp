/*
 * Checks the user profile: how a stored profile loads from a settings store, how its values fill
 * {{_FIELD_}} tokens in text, when a profile counts as present, and when the startup dialog should
 * appear. Each test builds a ProfileValues array with With, indexed by each ProfileField's numeric
 * value. The array either goes straight into a CUserProfile or goes through SaveFromDialog into a
 * CSettingsStore in a temporary folder, which CUserProfile::Load and ReadStoredProfile then read
 * back. Merged runs MergeText on its own copy of the text, so every merge case starts from the
 * same input.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/SettingsStore.h"
#include "app/UserProfile.h"

using namespace quillon;

namespace {
// Fields that are not listed stay default-constructed, which is an empty QString. A field listed
// twice keeps its last value, because later pairs overwrite earlier ones.
ProfileValues With(std::initializer_list<std::pair<ProfileField, QString>> set) {
    ProfileValues values;
    for (const auto& [field, value] : set)
        values[static_cast<std::size_t>(field)] = value;
    return values;
}

// Takes the text by value, so MergeText, which edits its argument in place, changes only this
// copy. The profile is const, so MergeText has to be a const member.
std::string Merged(const CUserProfile& profile, std::string text) {
    profile.MergeText(text);
    return text;
}
}  // namespace

// With no saved profile, Load gives an example value for every field; for instance, the city and
// state tokens merge to "New York, NY". Once SaveFromDialog has stored a profile, Load reads the
// stored values with surrounding spaces trimmed. Fields that were never typed then stay empty and
// no longer fall back to their examples.
TEST(UserProfile, ExamplesFillEveryFieldOnlyUntilAProfileIsSaved) {
    QTemporaryDir home;
    CSettingsStore store(home.path() + "/q.conf");
    const CUserProfile first = CUserProfile::Load(store);
    for (const ProfileFieldInfo& info : ProfileFields())
        EXPECT_FALSE(first.Values()[&info - ProfileFields().data()].isEmpty()) << info.valueName;
    EXPECT_EQ(Merged(first, "{{_CITY_}}, {{_STATE_}}"), "New York, NY");

    SaveFromDialog(store, With({{ProfileField::Name, " Łukasz Żółw "}, {ProfileField::City, "Łódź"}}), false);
    const CUserProfile saved = CUserProfile::Load(store);
    EXPECT_EQ(saved.Value(ProfileField::Name), "Łukasz Żółw");
    EXPECT_EQ(saved.Value(ProfileField::Fax), "");
    EXPECT_EQ(saved.Value(ProfileField::WhatWeDo), "");
    // State and zip are empty, so their tokens vanish together with the ", " before the state and
    // the space before the zip, which leaves only the city.
    EXPECT_EQ(Merged(saved, "{{_CITY_}}, {{_STATE_}} {{_ZIP_}}"), "Łódź");
}

TEST(UserProfile, MergeRules) {
    // Company and City hold tokens and Title holds its own token, so these values show that an
    // inserted value is never scanned again. Zip holds non-ASCII text, which must pass through
    // untouched.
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
        {"a value is printed as typed, never merged again", "{{_COMPANY_}}", "{{_NAME_}} Ltd"},
        {"nor by a field after it", "{{_CITY_}}", "{{_COMPANY_}}"},
        {"a value is not rescanned for its own token", "{{_TITLE_}}", "{{_TITLE_}}x"},
        {"no overlap: a broken token stays", "{{_NAM{{_NAME_}}E_}}", "{{_NAMAnnE_}}"},
        {"values stay as typed", "{{_ZIP_}}", "Café €"},
        {"an empty value removes the token", "[{{_WORKPHONE_}}{{_EMAIL_}}]", "[555]"},
        {"text without tokens is unchanged", "plain é\r\n\r\n", "plain é\r\n\r\n"},
    };
    // Each case merges a fresh copy of its text, so no case can affect a later one.
    for (const auto& c : cases)
        EXPECT_EQ(Merged(profile, c.text), c.expected) << c.why;
}

// A field left empty takes its label, its separator and a line left empty with it.
TEST(UserProfile, EmptyFieldsTakeTheirLabelSeparatorAndLine) {
    // Only name, city, zip, fax and email are set. Title, company, state, both phones and website
    // stay empty, so each case exercises the removal of an empty field.
    const CUserProfile lyon(With({{ProfileField::Name, "Zoë"},
                                  {ProfileField::City, "Lyon"},
                                  {ProfileField::Zip, "69002"},
                                  {ProfileField::Fax, "04 78"},
                                  {ProfileField::Email, "z@x.fr"}}));
    // In "Tel {{_WORKPHONE_}} · Fax {{_FAX_}}" the empty work phone takes "Tel " and the " · "
    // after it, which leaves "Fax 04 78". In the three-line name, title and company case, both
    // empty lines go together with their CRLFs, which leaves just the name.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{{_CITY_}}, {{_STATE_}} {{_ZIP_}}", "Lyon 69002"},
        {"{{_STATE_}}, {{_CITY_}}", "Lyon"},
        {"{{_CITY_}}, {{_STATE_}}", "Lyon"},
        {"Tel {{_WORKPHONE_}} · Fax {{_FAX_}}", "Fax 04 78"},
        {"Fax: {{_FAX_}} · Tel: {{_WORKPHONE_}}", "Fax: 04 78"},
        {"{{_EMAIL_}} | {{_WEBSITE_}}", "z@x.fr"},
        {"{{_NAME_}}\r\n{{_TITLE_}}\r\n{{_COMPANY_}}", "Zoë"},
        {"{{_NAME_}}\r\nTel {{_WORKPHONE_}}\r\n{{_EMAIL_}}", "Zoë\r\nz@x.fr"},
        {"{{_NAME_}}\n{{_TITLE_}}\nFax: {{_FAX_}}", "Zoë\nFax: 04 78"},
        {"Mobile phone: {{_CELLPHONE_}}\r\n{{_NAME_}}", "Zoë"},
        {"{{_NAME_}}\r\n\r\nplain line", "Zoë\r\n\r\nplain line"},
        {"{{_COMPANY_}}", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Merged(lyon, c.text), c.expected) << c.text;
}

// With no home phone, the work phone token takes the cell phone instead. MergeRules shows that the
// home phone is used when it is set.
TEST(UserProfile, WorkPhoneFallsBackToCellWhenHomeIsEmpty) {
    const CUserProfile profile(With({{ProfileField::CellPhone, "777"}}));
    EXPECT_EQ(Merged(profile, "{{_WORKPHONE_}}"), "777");
}

// A profile counts as present only when name, company, address, city and state are non-blank and
// at least one phone is set. Each loop pass blanks a single field with two spaces, showing that
// whitespace-only counts as empty. The home phone is the only phone here, so blanking it leaves no
// phone at all.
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

// SaveFromDialog stores the values exactly as typed, so " Ann " keeps its spaces. It writes
// UserProfilePresent from the presence rule and HideProfileDlg from its flag. Trimming happens
// only when Load reads the values back.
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

    // A work phone satisfies the phone rule, so this second save turns UserProfilePresent to 1,
    // and the false flag clears HideProfileDlg.
    typed[static_cast<std::size_t>(ProfileField::WorkPhone)] = "555";
    SaveFromDialog(store, typed, false);
    EXPECT_EQ(store.ReadInt("UserProfilePresent", -1), 1);
    EXPECT_EQ(store.ReadInt("HideProfileDlg", -1), 0);
    EXPECT_EQ(CUserProfile::Load(store).Value(ProfileField::Name), "Ann");
}

// Each example sits on its own line after "\n-", so counting that string counts the examples: 12
// for the summary and 14 for the slogan.
TEST(UserProfile, ExampleMessagesListOneExamplePerLine) {
    EXPECT_TRUE(SummaryExampleMessage().startsWith(
        "Use a short sentence about your business.\n\nExamples:\n\n-Professional home"));
    EXPECT_TRUE(SloganExampleMessage().endsWith("...\n-Lowest price in town"));
    EXPECT_EQ(SummaryExampleMessage().count("\n-"), 12);
    EXPECT_EQ(SloganExampleMessage().count("\n-"), 14);
}

// The dialog shows on a fresh store, where neither key exists. Either key set to 1 keeps it
// hidden.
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
