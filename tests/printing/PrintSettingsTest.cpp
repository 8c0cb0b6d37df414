#include <gtest/gtest.h>

#include "printing/PrintSettings.h"

using namespace quillon;

TEST(PrintSettings, PagesAndSidesOfAJob) {
    struct Case {
        const char* name;
        int pages;
        PrintSide side;
        bool backInUse;
        int pageCount;
        int sideOnPage1;
        int sideOnPage2;
    } cases[] = {
        {"one-sided design prints everything", 3, PrintSide::Front, false, 3, 0, 0},
        {"both sides without a back prints everything once", 3, PrintSide::Both, false, 3, 0, 0},
        {"back without a back prints everything", 2, PrintSide::Back, false, 2, 0, 0},
        {"both sides alternate front and back", 1000, PrintSide::Both, true, 2000, 1, 2},
        {"back side only", 2, PrintSide::Back, true, 2, 2, 2},
        {"never fewer than one page", 0, PrintSide::Front, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        PrintSettings s;
        s.pages = c.pages;
        s.sideToPrint = c.side;
        s.backSideInUse = c.backInUse;
        EXPECT_EQ(s.PageCount(), c.pageCount) << c.name;
        EXPECT_EQ(s.SideOnPage(1), c.sideOnPage1) << c.name;
        EXPECT_EQ(s.SideOnPage(2), c.sideOnPage2) << c.name;
    }
}
