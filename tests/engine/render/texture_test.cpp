/*
 * Checks that copying a unified texture or surface never carries pixels along: a texture copy
 * takes the name and tag, and its surfaces start out empty. Code that stores textures by copy must
 * therefore insert first and initialise the stored object afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/texture.h"

using namespace Vezaziz;

TEST(UnifiedTexture, CopyKeepsNameAndTagWithEmptySurfaces)
{
    CUnifiedTexture t;
    EXPECT_EQ(t.Name(), "");
    EXPECT_EQ(t.Tag(), 0u);
    t.Name("wall.tga");
    t.Tag(7);
    t.SystemMemorySurface().Initialize(8, 8, CPixelFormat(CPixelFormat::r5g6b5));
    ASSERT_TRUE(t.SystemMemorySurface().IsValid());

    const CUnifiedTexture copy(t);
    EXPECT_EQ(copy.Name(), "wall.tga");
    EXPECT_EQ(copy.Tag(), 7u);
    EXPECT_FALSE(copy.SystemMemorySurface().IsValid());
    EXPECT_FALSE(copy.DirectDrawSurface().IsValid());

    // The database way: insert, then fill the stored one.
    std::map<std::string, CUnifiedTexture> textures;
    // Passing t as an lvalue copies it into the map, so its 8 by 8 surface stays behind; the
    // reference remains good because map nodes do not move.
    CUnifiedTexture& stored = textures.emplace("wall", t).first->second;
    EXPECT_FALSE(stored.SystemMemorySurface().IsValid());
    stored.SystemMemorySurface().Initialize(4, 4, CPixelFormat(CPixelFormat::a8r8g8b8));
    EXPECT_TRUE(textures.at("wall").SystemMemorySurface().IsValid());
}

TEST(UnifiedSurface, CopyIsEmpty)
{
    CUnifiedSurface s;
    s.SystemMemorySurface().Initialize(2, 2, CPixelFormat(CPixelFormat::r5g6b5));
    const CUnifiedSurface copy(s);
    EXPECT_FALSE(copy.SystemMemorySurface().IsValid());
    EXPECT_FALSE(copy.DirectDrawSurface().IsValid());
}
