#include <gtest/gtest.h>

#include <string>

#include "game/world/lieux.h"

namespace {

CLieux Table(const std::string& text)
{
    CLieux table;
    ParseLieux(text.data(), text.size(), table.lieuxDecor);
    return table;
}

std::string Dump(const CLieux& table)
{
    std::string s;
    for (const SDecor& d : table.lieuxDecor)
        s += "<" + d.nomLieu + "|" + d.nomDecor + "|" + d.prefixeDecor + "|" + d.typeSol + ">";
    return s;
}

} // namespace

TEST(Places, LinesOfPlacesAndDecors)
{
    struct Case {
        const char* text;
        const char* entries;
    };
    const Case cases[] = {
        {"[Harbour]\r\nQuay at night, qua, sand\r\n  Warehouse,WAR,wood\r\n",
         "<Harbour|Quay at night|QUA|sand><Harbour|Warehouse|WAR|wood>"},
        // Before the first place line: a place with an empty name.
        {"Well , wel,  stone \r\n[Yard]\r\n", "<|Well |WEL|stone >"},
        // Empty lines are skipped; a last line needs no line end.
        {"[A]\r\n\r\n\r\nx,aa1,g\r\n\r\ny,bb2,h", "<A|x|AA1|g><A|y|BB2|h>"},
        // No closing bracket: to the end of the line; the bracket anywhere.
        {"[Harbour\r\nq,q,q\r\n  -- [Inn] --\r\nr,r,r", "<Harbour|q|Q|q><Inn|r|R|r>"},
        // Lone line feeds and carriage returns end lines too.
        {"[P]\nn1,c1,t1\rn2,c2,t2", "<P|n1|C1|t1><P|n2|C2|t2>"},
        // Fewer than two commas: skipped.
        {"[P]\r\nno commas\r\none,comma\r\nok,OK,", "<P|ok|OK|>"},
        // A NUL ends the text.
        {"[P]\r\na,b,c", "<P|a|B|c>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dump(Table(c.text)), c.entries) << c.text;
    std::string withNul = "[P]\r\na,b,c\r\n";
    withNul += '\0';
    withNul += "d,e,f\r\n";
    EXPECT_EQ(Dump(Table(withNul)), "<P|a|B|c>");
    // Lines are cut at 1023 characters.
    const std::string longLine = "[P]\r\nn,c," + std::string(2000, 'g');
    const CLieux cut = Table(longLine);
    ASSERT_EQ(cut.lieuxDecor.size(), 1u);
    EXPECT_EQ(cut.lieuxDecor.front().typeSol.size(), 1023u - 4u);
}

TEST(Places, Lookups)
{
    CLieux table = Table("[One]\r\nfirst,abc,sand\r\n[Two]\r\nsecond,ABC,wood\r\nthird,def,rock\r\n");
    EXPECT_EQ(table.GetLieu("ABC"), std::pair(std::string("One"), true));
    EXPECT_EQ(table.GetNatureSol("ABC"), std::pair(std::string("sand"), true));
    EXPECT_EQ(table.GetDecor("ABC"), std::pair(std::string("second"), true));
    // Codes are upper-cased when read and compared exactly.
    EXPECT_EQ(table.GetLieu("abc"), std::pair(std::string(), false));
    EXPECT_EQ(table.GetDecor("XYZ"), std::pair(std::string(), false));
    EXPECT_EQ(table.GetNatureSol("DEF"), std::pair(std::string("rock"), true));
    EXPECT_EQ(table.GetLieuCourant(), "");
    table.SetLieuCourant("Two");
    EXPECT_EQ(table.GetLieuCourant(), "Two");
    EXPECT_EQ(table.GetListe().size(), 3u);
}
