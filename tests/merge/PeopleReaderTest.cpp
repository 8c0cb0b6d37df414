/*
 * Tests the people-file readers: CSV and vCard files are written into a temporary folder, opened
 * through OpenPeople with the format PeopleFormatForPath picks from the extension, and read record
 * by record into ProfileValues. Successful reads check field values, character sets and warnings.
 * Malformed files go through ScanPeople, whose error must name the file and the line. Every file a
 * test reads is made by the fixture's Write, and each test gets a fresh temporary folder that is
 * removed with the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "merge/PeopleReader.h"

namespace quillon {
namespace {

// ProfileValues is indexed by the enum's underlying value, so each field lookup casts it to a
// size.
QString Field(const ProfileValues& v, ProfileField f) { return v[static_cast<std::size_t>(f)]; }

class People : public ::testing::Test {
protected:
    // Creates or overwrites a file of this name in the fixture's folder and returns its full path.
    // A failed open is recorded as a non-fatal failure, but the path is still returned. The QFile
    // closes when it leaves scope, so the bytes are flushed before anything reads them.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Opens the file, keeps every record Next yields until it returns false, then copies out the
    // reader's error and warnings. When the open fails, only the open error is reported and the
    // list is empty. A null error or warnings pointer leaves that output alone.
    std::vector<ProfileValues> ReadAll(const QString& path, QString* error = nullptr, QStringList* warnings = nullptr) {
        QString openError;
        std::unique_ptr<PeopleReader> reader = OpenPeople(path, PeopleFormatForPath(path), openError);
        std::vector<ProfileValues> people;
        if (!reader) {
            if (error)
                *error = openError;
            return people;
        }
        // One value is reused for every record, and push_back copies it, so each stored person
        // stays as it was read.
        ProfileValues person;
        while (reader->Next(person))
            people.push_back(person);
        // Next returning false may mean the end of the file or a failure, so Error is checked only
        // after the loop.
        if (error && reader->Error())
            *error = *reader->Error();
        if (warnings)
            *warnings = reader->Warnings();
        return people;
    }

    QTemporaryDir dir;
};

// The header begins with a UTF-8 byte order mark and mixes letter case. The blank line between
// records is skipped, and quoted fields keep their comma, doubled quotes and line break. The
// unknown Shoe size column is dropped with one warning. The rows have three, four and three fields
// against a four-field header, so rows shorter than the header are accepted.
TEST_F(People, CsvQuotingAccentsBomAndHeaderNamesInAnyCase) {
    const QString path = Write("team.csv",
                               "\xEF\xBB\xBF" "NAME,title,Company,Shoe size\r\n"
                               "\"Dupont, Élodie\",\"Chef \"\"de\"\" projet\",Acme\r\n"
                               "\r\n"
                               "Jörg Müller,\"Line one\nline two\",,44\n"
                               "Zoë,,\"Semi;colon\"");
    QString error;
    QStringList warnings;
    const std::vector<ProfileValues> people = ReadAll(path, &error, &warnings);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(people.size(), 3u);
    EXPECT_EQ(Field(people[0], ProfileField::Name), QString::fromUtf8("Dupont, Élodie"));
    EXPECT_EQ(Field(people[0], ProfileField::Title), "Chef \"de\" projet");
    EXPECT_EQ(Field(people[0], ProfileField::Company), "Acme");
    EXPECT_EQ(Field(people[1], ProfileField::Name), QString::fromUtf8("Jörg Müller"));
    EXPECT_EQ(Field(people[1], ProfileField::Title), "Line one\nline two");
    EXPECT_EQ(Field(people[2], ProfileField::Company), "Semi;colon");
    EXPECT_EQ(warnings, QStringList{"These columns name no profile field and are left out: Shoe size"});
}

// The header's semicolons make the separator a semicolon, so the comma in the unquoted Acme, Inc.
// stays plain text and the quotes around Doe, Jane are removed.
TEST_F(People, CsvSeparatorIsDetectedFromTheHeader) {
    const QString path = Write("team.csv", "Name;Company;Email\n\"Doe, Jane\";Acme, Inc.;jane@acme.test\n");
    const std::vector<ProfileValues> people = ReadAll(path);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(Field(people[0], ProfileField::Name), "Doe, Jane");
    EXPECT_EQ(Field(people[0], ProfileField::Company), "Acme, Inc.");
    EXPECT_EQ(Field(people[0], ProfileField::Email), "jane@acme.test");
}

// UTF-8 with or without its mark and UTF-16 with its mark read exactly; a file that is not UTF-8
// is read as Windows-1252, with a warning.
TEST_F(People, CsvIsReadInEachOfItsCharacterSets) {
    const QString text = QString::fromUtf8("Name,City\r\nŁukasz Żółw,Łódź\r\n山田 太郎,東京\r\n");
    // Builds UTF-16 bytes by hand: the byte order mark first, then each 16-bit unit with its high
    // byte first for big-endian and its low byte first otherwise. One QChar per character is
    // enough because every character here fits in a single 16-bit unit.
    const auto utf16 = [](const QString& t, bool big) {
        QByteArray bytes = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (QChar c : t) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            bytes.append(big ? hi : lo).append(big ? lo : hi);
        }
        return bytes;
    };
    const struct {
        const char* why;
        QByteArray bytes;
        QString expected;
        bool warned;
    } cases[] = {
        {"UTF-8", text.toUtf8(), text, false},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), text, false},
        {"UTF-16 little-endian", utf16(text, false), text, false},
        {"UTF-16 big-endian", utf16(text, true), text, false},
        {"Windows-1252", "Name,City\r\nZo\xEB Dvo\x9A\xE1k,Besan\xE7on \x80\r\n",
         QString::fromUtf8("Name,City\r\nZoë Dvošák,Besançon €\r\n"), true},
    };
    for (const auto& c : cases) {
        QString error;
        QStringList warnings;
        const std::vector<ProfileValues> people = ReadAll(Write("team.csv", c.bytes), &error, &warnings);
        EXPECT_TRUE(error.isEmpty()) << c.why << ": " << error.toStdString();
        // The expected text is split into lines and its header dropped, which leaves one Name,City
        // string per person to compare with the two fields joined by a comma.
        const QStringList rows = c.expected.split("\r\n", Qt::SkipEmptyParts).mid(1);
        ASSERT_EQ(people.size(), std::size_t(rows.size())) << c.why;
        for (std::size_t i = 0; i < people.size(); ++i) {
            EXPECT_EQ(Field(people[i], ProfileField::Name) + ',' + Field(people[i], ProfileField::City), rows[qsizetype(i)])
                << c.why;
        }
        // Only the Windows-1252 case may warn, and that warning must name the character set.
        EXPECT_EQ(warnings.join('\n').contains("Windows-1252"), c.warned) << c.why;
    }
}

TEST_F(People, MalformedFilesAreRefusedWithTheirLine) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"unterminated quote", "Name,Title\nAnn,Boss\n\"Bob,Clerk\nCarl,Cook\n",
         "team.csv, line 3: a quoted field is not closed"},
        {"more fields than the header", "Name,Title\nAnn,Boss\nBob,Clerk,extra\n",
         "team.csv, line 3: the row has 3 fields but the header has 2"},
        {"no Name column", "Title,Company\nBoss,Acme\n", "team.csv, line 1: the header has no Name column"},
        {"empty file", "", "team.csv, line 1: the header has no Name column"},
        {"line break inside quotes counts", "Name,Title\n\"Ann\nAnnie\",Boss\nBob,Clerk,x\n",
         "team.csv, line 4: the row has 3 fields but the header has 2"},
        {"vCard never ended", "BEGIN:VCARD\nFN:Ann\nEND:VCARD\nBEGIN:VCARD\nFN:Bob\n",
         "team.vcf, line 4: the vCard that begins here has no END:VCARD"},
        {"vCard with invalid UTF-8", "BEGIN:VCARD\nFN:Ann\nTITLE:Cl\xE9rk\nEND:VCARD\n",
         "team.vcf, line 3: the text is not valid UTF-8"},
        {"vCard whose END is missing before the next BEGIN",
         "BEGIN:VCARD\nFN:Ann\nEND:VCARD\nBEGIN:VCARD\nFN:Bob\nBEGIN:VCARD\nFN:Carl\nEND:VCARD\n",
         "team.vcf, line 4: the vCard that begins here has no END:VCARD"},
        {"vCard nested in another", "BEGIN:VCARD\nFN:Ann\nAGENT:\n begin:vcard\nBEGIN:vcard\nFN:Bob\nEND:VCARD\nEND:VCARD\n",
         "team.vcf, line 1: the vCard that begins here has no END:VCARD"},
        {"vCard with a used property beyond the line limit",
         "BEGIN:VCARD\nFN:Ann\nTITLE:" + QByteArray(70 * 1024, 'x') + "\nEND:VCARD\n",
         "team.vcf, line 3: the line is longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        // The case name picks the extension, which in turn picks the format PeopleFormatForPath
        // returns.
        const bool vcard = QByteArray(c.name).startsWith("vCard");
        const QString path = Write(vcard ? "team.vcf" : "team.csv", c.bytes);
        // Every case must come back with its error set on the scan result.
        const PeopleScan scan = ScanPeople(path, PeopleFormatForPath(path));
        ASSERT_TRUE(scan.error) << c.name;
        EXPECT_EQ(*scan.error, c.message) << c.name;
    }
}

// A contact exported with its photo: the merge takes no photo, so its size does not matter, nor
// does anything else in a property no field takes.
TEST_F(People, VCardPropertiesTheMergeDoesNotUseAreSkippedWhateverTheirSize) {
    // Four thousand folded continuation lines of 75 bytes each, about 312 KB in one X-PHOTO
    // property, far past the 65536-byte limit that fails a used property. The NOTE value also
    // holds a byte that is not valid UTF-8, and it must not raise the error a TITLE with such a
    // byte does.
    QByteArray folded;
    for (int i = 0; i < 4000; ++i)
        folded += " " + QByteArray(75, 'B') + "\r\n";
    const QString path = Write("team.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
                                               QByteArray(100 * 1024, 'A') + "\r\nFN:Ann\r\nX-PHOTO:\r\n" + folded +
                                               "NOTE:caf\xE9\r\nTITLE:Boss\r\nEND:VCARD\r\n"
                                               "BEGIN:VCARD\r\nFN:Bob\r\nEND:VCARD\r\n");
    QString error;
    const std::vector<ProfileValues> people = ReadAll(path, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(Field(people[0], ProfileField::Name), "Ann");
    EXPECT_EQ(Field(people[0], ProfileField::Title), "Boss");
    EXPECT_EQ(Field(people[1], ProfileField::Name), "Bob");
}

TEST_F(People, ACsvFieldCannotGrowWithoutBound) {
    QByteArray huge = "Name\n\"";
    huge.append(QByteArray(200 * 1024, 'x'));
    const PeopleScan scan = ScanPeople(Write("big.csv", huge), PeopleFormat::Csv);
    ASSERT_TRUE(scan.error);
    EXPECT_TRUE(scan.error->contains("line 2: a field is longer than")) << scan.error->toStdString();
}

// Jane's card is vCard 3.0 with CRLF lines. The fold's first space is dropped and the second kept,
// giving Head of Sales. ORG keeps its first part with the escaped comma restored, the TEL types
// choose work, cell or fax, the group prefix on URL is ignored, and ADR's extended address follows
// the street. Jörg's card is 4.0 with bare LF lines, a quoted TYPE list and a tel: URI whose
// prefix is dropped.
TEST_F(People, VCardsOfBothVersionsMapToProfileFields) {
    const QString path = Write("team.vcf",
                               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nFN:Jane Doe\r\nTITLE:Head of\r\n  "
                               "Sales\r\nORG:Acme\\, Inc.;Sales\r\n"
                               "TEL;TYPE=WORK,VOICE:+1 555 0100\r\nTEL;TYPE=CELL:+1 555 0101\r\n"
                               "TEL;TYPE=WORK,FAX:+1 555 0102\r\nEMAIL;TYPE=INTERNET:jane@acme.test\r\n"
                               "item1.URL:https://acme.test\r\n"
                               "ADR;TYPE=WORK:;Suite 5;1 Main St;Springfield;IL;62701;USA\r\nEND:VCARD\r\n"
                               "BEGIN:VCARD\nVERSION:4.0\nN:M\xC3\xBCller;J\xC3\xB6rg;;;\n"
                               "TEL;VALUE=uri;TYPE=\"home,voice\":tel:+49-30-1234\nEND:VCARD\n");
    QString error;
    const std::vector<ProfileValues> people = ReadAll(path, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(people.size(), 2u);
    const ProfileValues& jane = people[0];
    EXPECT_EQ(Field(jane, ProfileField::Name), "Jane Doe");
    EXPECT_EQ(Field(jane, ProfileField::Title), "Head of Sales");
    EXPECT_EQ(Field(jane, ProfileField::Company), "Acme, Inc.");
    EXPECT_EQ(Field(jane, ProfileField::WorkPhone), "+1 555 0100");
    EXPECT_EQ(Field(jane, ProfileField::CellPhone), "+1 555 0101");
    EXPECT_EQ(Field(jane, ProfileField::Fax), "+1 555 0102");
    EXPECT_EQ(Field(jane, ProfileField::Email), "jane@acme.test");
    EXPECT_EQ(Field(jane, ProfileField::Website), "https://acme.test");
    EXPECT_EQ(Field(jane, ProfileField::Address), "1 Main St, Suite 5");
    EXPECT_EQ(Field(jane, ProfileField::City), "Springfield");
    EXPECT_EQ(Field(jane, ProfileField::State), "IL");
    EXPECT_EQ(Field(jane, ProfileField::Zip), "62701");
    EXPECT_EQ(Field(jane, ProfileField::Country), "USA");
    // Without FN the structured name is said given name first.
    EXPECT_EQ(Field(people[1], ProfileField::Name), QString::fromUtf8("Jörg Müller"));
    EXPECT_EQ(Field(people[1], ProfileField::HomePhone), "+49-30-1234");
}

}  // namespace
}  // namespace quillon
