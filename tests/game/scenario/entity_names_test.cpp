/*
 * Checks the values of the entity name constants, whose prefix tells the kind of entity.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/entity_names.h"

namespace {

TEST(EntityNames, KindsByPrefix)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const std::string* name : {&harpie, &razadori, &cochon8, &amemorte44, &siphise, &porteur})
        EXPECT_EQ(name->rfind("p_", 0), 0u) << *name;
    for (const std::string* name : {&TridentBig1, &epee, &table, &cristal4, &porte_etage})
        EXPECT_EQ(name->rfind("x_", 0), 0u) << *name;
    for (const std::string* name :
         {&krisis_p, &krisis_s, &lotophage1_hp, &lotophage1_hs, &lotophage2_hs, &lotophage_fp, &lotophage_fs}) {
        EXPECT_NE(name->rfind("p_", 0), 0u) << *name;
        EXPECT_NE(name->rfind("x_", 0), 0u) << *name;
        EXPECT_EQ(name->size(), 3u) << *name;
    }
    EXPECT_EQ(razadori, "p_hex");
    EXPECT_EQ(epee, "x_epee");
    EXPECT_EQ(marchandise1_porteur, "x_mar_port01");
    // Two constants share one string, so a lookup by name cannot tell them apart.
    EXPECT_EQ(porte_etage, porte_labo_circee);
    EXPECT_EQ(porte_etage, "x_plc");
}

} // namespace
