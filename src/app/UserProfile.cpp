/*
 * Describes each user-profile field in one table, indexed by ProfileField: its settings name,
 * dialog label, control id, merge token, example value and place in the dialog. CUserProfile holds
 * one string per field, taken from the settings store or from the examples, and replaces merge
 * fields in template text. The free functions hold the User Profile dialog's rules: which fields
 * each column lists, when the dialog opens at start-up, and what OK writes back. ProfileValues
 * arrays and the table share one order, so position i always means the same field.
 */
#include "app/UserProfile.h"

#include <algorithm>

#include "app/SettingsStore.h"
#include "app/MergeFill.h"
#include "core/Text.h"

namespace quillon {
namespace {
// Entries without a dialog place go in the Personal column as one-line controls with no example
// button.
constexpr std::array<ProfileFieldInfo, kProfileFieldCount> kFields = {{
    {ProfileField::Company, "Company", QT_TRANSLATE_NOOP("Engine", "*Company: "), 1144, "{{_COMPANY_}}", "My Company"},
    {ProfileField::Name, "Name", QT_TRANSLATE_NOOP("Engine", "*Your Name: "), 1145, "{{_NAME_}}", "John Doe"},
    {ProfileField::Title, "Title", QT_TRANSLATE_NOOP("Engine", "Job Title: "), 1146, "{{_TITLE_}}", "President"},
    {ProfileField::Address, "Address", QT_TRANSLATE_NOOP("Engine", "*Address: "), 1214, "{{_ADDRESS_}}", "SE 45th St",
     {ProfileGroup::Personal, ProfileControl::TwoLines}},
    {ProfileField::City, "City", QT_TRANSLATE_NOOP("Engine", "*City: "), 1147, "{{_CITY_}}", "New York"},
    {ProfileField::State, "State", QT_TRANSLATE_NOOP("Engine", "*State: "), 1148, "{{_STATE_}}", "NY"},
    {ProfileField::Zip, "Zip", QT_TRANSLATE_NOOP("Engine", "Zip:"), 1149, "{{_ZIP_}}", "11234"},
    {ProfileField::Country, "Country", QT_TRANSLATE_NOOP("Engine", "Country: "), 1150, "{{_COUNTRY_}}", "USA"},
    {ProfileField::WorkPhone, "WorkPhone", QT_TRANSLATE_NOOP("Engine", "*Work Phone: "), 1151, "{{_WORKPHONE_}}", "(123) 555-0100"},
    {ProfileField::HomePhone, "HomePhone", QT_TRANSLATE_NOOP("Engine", "Home Phone: "), 1152, "{{_HOMEPHONE_}}", "(123) 555-0101"},
    {ProfileField::CellPhone, "CellPhone", QT_TRANSLATE_NOOP("Engine", "Cell Phone: "), 1159, "{{_CELLPHONE_}}", "(123) 555-0102"},
    {ProfileField::Fax, "Fax", QT_TRANSLATE_NOOP("Engine", "Fax: "), 1153, "{{_FAX_}}", "(123) 555-0103"},
    {ProfileField::Email, "Email", QT_TRANSLATE_NOOP("Engine", "Email: "), 1154, "{{_EMAIL_}}", "info@example.com"},
    {ProfileField::Website, "Website", QT_TRANSLATE_NOOP("Engine", "Website: "), 1155, "{{_WEBSITE_}}", "www.example.com"},
    {ProfileField::CompanySlogan1, "CompanySlogan1", QT_TRANSLATE_NOOP("Engine", "Company Slogan 1: "), 1215, "{{_COMPANYSLOGAN1_}}",
     "Great product, awesome service!",
     {ProfileGroup::Other, ProfileControl::TwoLines, 1200, SloganExampleMessage}},
    {ProfileField::CompanySlogan2, "CompanySlogan2", QT_TRANSLATE_NOOP("Engine", "Company Slogan 2: "), 1216, "{{_COMPANYSLOGAN2_}}",
     "We are serving your area since 1980", {ProfileGroup::Other, ProfileControl::TwoLines}},
    {ProfileField::CustomField1, "CustomField1", QT_TRANSLATE_NOOP("Engine", "Custom Text 1: "), 1156, "{{_CUSTOMFIELD1_}}",
     "Custom text1", {ProfileGroup::Other}},
    {ProfileField::CustomField2, "CustomField2", QT_TRANSLATE_NOOP("Engine", "Custom Text 2: "), 1157, "{{_CUSTOMFIELD2_}}",
     "Custom text2", {ProfileGroup::Other}},
    {ProfileField::WhatWeDo, "WhatWeDo", QT_TRANSLATE_NOOP("Engine", "Summary Info: "), 1158, "{{_WHATWEDO_}}",
     "Professional home improvement services",
     {ProfileGroup::Other, ProfileControl::OneLine, 1199, SummaryExampleMessage, true}},
}};

// This is the position of a field in kFields and in every ProfileValues array.
constexpr std::size_t Index(ProfileField f) { return static_cast<std::size_t>(f); }

constexpr bool TableFollowsFieldOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (Index(kFields[i].field) != i) return false;
    return true;
}
// A reordered table or enum would make every index-based lookup return the wrong field, so a
// mismatch stops compilation.
static_assert(TableFollowsFieldOrder(), "kFields must list the profile fields in ProfileField order");

// Intro "X" with lines {"a", "b"} gives "X\n-a\n-b".
QString JoinExamples(const char* intro, std::initializer_list<const char*> lines) {
    QString text = QString::fromLatin1(intro);
    for (const char* line : lines)
        text += QStringLiteral("\n-") + QString::fromLatin1(line);
    return text;
}
}  // namespace

const std::array<ProfileFieldInfo, kProfileFieldCount>& ProfileFields() { return kFields; }

const ProfileFieldInfo& ProfileFieldInfoOf(ProfileField field) { return kFields[Index(field)]; }

// The fields are gathered in table order, then stable_partition lifts the topOfGroup ones to the
// front while keeping relative order. For Other this gives WhatWeDo, CompanySlogan1,
// CompanySlogan2, CustomField1, CustomField2.
std::vector<ProfileField> ProfileDialogFields(ProfileGroup group) {
    std::vector<ProfileField> fields;
    for (const ProfileFieldInfo& info : kFields)
        if (info.dialog.group == group)
            fields.push_back(info.field);
    std::stable_partition(fields.begin(), fields.end(),
                          [](ProfileField f) { return ProfileFieldInfoOf(f).dialog.topOfGroup; });
    return fields;
}

ProfileValues ReadStoredProfile(const CSettingsStore& store) {
    ProfileValues values;
    // Each value is read under its field's valueName, so slot i matches the field at table
    // position i.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        values[i] = store.ReadProfileValue(QLatin1StringView(kFields[i].valueName));
    return values;
}

CUserProfile CUserProfile::Load(const CSettingsStore& store) {
    // A store that never held a profile gives the examples; a stored profile is trimmed through
    // FromValues.
    return store.HasProfile() ? FromValues(ReadStoredProfile(store)) : Examples();
}

CUserProfile CUserProfile::FromValues(ProfileValues values) {
    for (QString& v : values)
        v = v.trimmed();
    return CUserProfile(std::move(values));
}

CUserProfile CUserProfile::Examples() {
    ProfileValues values;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        values[i] = QString::fromLatin1(kFields[i].example);
    return CUserProfile(std::move(values));
}

void CUserProfile::MergeText(std::string& text) const {
    // Most texts hold no token, so the copy and the conversion are skipped for them.
    if (!HasMergeField(text))
        return;
    // The phone fallback works on a copy, so Value(WorkPhone) stays as stored.
    ProfileValues values = m_values;
    QString& work = values[Index(ProfileField::WorkPhone)];
    // With work "" and home "" but cell "555-0102", {{_WORKPHONE_}} is filled with "555-0102".
    if (work.isEmpty())
        work = Value(ProfileField::HomePhone);
    if (work.isEmpty())
        work = Value(ProfileField::CellPhone);
    // The text is converted to a QString, filled in one pass with values in ProfileField order,
    // and converted back.
    text = ToText(FillMergeFields(FromText(text), values));
}

bool CUserProfile::HasMergeField(const std::string& text) {
    // The plain search for "{{_" is cheap and rules out most texts before the full conversion and
    // check.
    return text.find("{{_") != std::string::npos && HoldsMergeField(FromText(text));
}

bool IsProfilePresent(const ProfileValues& values) {
    // A value of only blanks counts as empty.
    const auto filled = [&](ProfileField f) { return !values[Index(f)].trimmed().isEmpty(); };
    // Name, company, address, city and state are all required, plus at least one of the three
    // phones.
    return filled(ProfileField::Name) && filled(ProfileField::Company) &&
           filled(ProfileField::Address) && filled(ProfileField::City) &&
           filled(ProfileField::State) &&
           (filled(ProfileField::WorkPhone) || filled(ProfileField::HomePhone) ||
            filled(ProfileField::CellPhone));
}

QString SummaryExampleMessage() {
    return JoinExamples("Use a short sentence about your business.\n\nExamples:\n",
                        {"Professional home improvement services!", "For all your pet care needs!",
                         "Computer networking, hosting services!", "A house of creative photography",
                         "24/7 Cleaning services", "Fulfilling your catering Needs..",
                         "Total security solutions...", "Home, office, interior painting",
                         "Locked Out? Lost Keys? ...We can help?", "Easy Buying & Selling!",
                         "Rent luxurious cars & limos", "24-hr fitness center"});
}

QString SloganExampleMessage() {
    return JoinExamples("Your uniqueness or general message etc.\n\nExamples:\n",
                        {"Best business award 2008!", "Secure your future!",
                         "Helping Chicago Area Since 1980", "Quick Loans Great rates!",
                         "Member of National Lawyers Assoc.", "Providing Expert Services Since 1980",
                         "Call Now for a free consultation", "Free Estimates...",
                         "The perfect home & kitchen designer!", "The perfect gardener!!",
                         "Best and affordable yard service in LA", "All your relocation Needs...",
                         "We emerged in search of perfection...", "Lowest price in town"});
}

bool ShouldShowProfileDialog(const CSettingsStore& store) {
    // Both settings default to 0 when missing, so a fresh install shows the dialog.
    return store.ReadInt(QStringLiteral("UserProfilePresent"), 0) == 0 &&
           store.ReadInt(QStringLiteral("HideProfileDlg"), 0) == 0;
}

void SaveFromDialog(CSettingsStore& store, const ProfileValues& values, bool dontShowAgain) {
    // The flag is written before the values, and all are written before the final Sync.
    store.WriteInt(QStringLiteral("HideProfileDlg"), dontShowAgain ? 1 : 0);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        store.WriteProfileValue(QLatin1StringView(kFields[i].valueName), values[i]);
    // An incomplete profile stores 0, so the dialog opens again at the next start unless
    // dontShowAgain was set.
    store.WriteInt(QStringLiteral("UserProfilePresent"), IsProfilePresent(values) ? 1 : 0);
    store.Sync();
}

}  // namespace quillon
