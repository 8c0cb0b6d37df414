#pragma once
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quillon {

class CSettingsStore;

// The profile's values in the order in which their merge fields are replaced; the field
// table (ProfileFields) follows this order, which it checks as it is compiled.
enum class ProfileField {
    Company, Name, Title, Address, City, State, Zip, Country,
    WorkPhone, HomePhone, CellPhone, Fax, Email, Website,
    CompanySlogan1, CompanySlogan2, CustomField1, CustomField2, WhatWeDo,
    Count,  // not a field: the number of fields
};
inline constexpr std::size_t kProfileFieldCount = static_cast<std::size_t>(ProfileField::Count);

// The User Profile dialog's two columns, "Personal and Company data" and "Other Data", and the
// controls a value is typed into.
enum class ProfileGroup { Personal, Other };
enum class ProfileControl { OneLine, TwoLines };

// Where the User Profile dialog shows a field.
struct ProfileDialogPlace {
    ProfileGroup group = ProfileGroup::Personal;
    ProfileControl control = ProfileControl::OneLine;
    int exampleButtonId = 0;                // an "Example" button beside the field; 0: none
    QString (*exampleMessage)() = nullptr;  // what that button shows
    bool topOfGroup = false;                // listed first in its column; the others follow table order
};

struct ProfileFieldInfo {
    ProfileField field;
    const char* valueName;  // value under "UserProfile"
    const char* label;      // dialog label; a leading '*' marks a required field
    int controlId;
    const char* token;      // merge field in template texts
    const char* example;    // shown while no profile was ever saved
    ProfileDialogPlace dialog{};
};

const ProfileFieldInfo& ProfileFieldInfoOf(ProfileField field);
const std::array<ProfileFieldInfo, kProfileFieldCount>& ProfileFields();
// The fields of one column of the User Profile dialog, top to bottom.
std::vector<ProfileField> ProfileDialogFields(ProfileGroup group);

using ProfileValues = std::array<QString, kProfileFieldCount>;

// A document's copy of the user's card data, used to fill merge fields.
class CUserProfile {
public:
    CUserProfile() = default;
    explicit CUserProfile(ProfileValues values) : m_values(std::move(values)) {}

    // The saved profile, trimmed; the examples while no profile was ever saved.
    static CUserProfile Load(const CSettingsStore& store);
    // The values trimmed; an empty value stays empty.
    static CUserProfile FromValues(ProfileValues values);
    // Every field with its example.
    static CUserProfile Examples();

    const QString& Value(ProfileField field) const { return m_values[static_cast<std::size_t>(field)]; }
    const ProfileValues& Values() const { return m_values; }

    // Fills every merge field of a UTF-8 text in one pass (FillMergeFields); an empty work
    // phone takes the home phone, else the cell phone.
    void MergeText(std::string& text) const;

    // True when the UTF-8 text holds any merge field.
    static bool HasMergeField(const std::string& text);

private:
    ProfileValues m_values;
};

// The User Profile dialog's rules, free of widgets.
ProfileValues ReadStoredProfile(const CSettingsStore& store);  // untrimmed, no examples
bool IsProfilePresent(const ProfileValues& values);
QString SummaryExampleMessage();
QString SloganExampleMessage();
// At start-up the dialog is shown while neither "UserProfilePresent" nor "HideProfileDlg" is set.
bool ShouldShowProfileDialog(const CSettingsStore& store);
// OK: stores the flag, the values as typed and whether the profile is present.
void SaveFromDialog(CSettingsStore& store, const ProfileValues& values, bool dontShowAgain);

}  // namespace quillon
