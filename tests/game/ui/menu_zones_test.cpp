// The menu's click zones: the zone file reader, the spherical-polygon hit
// test through the current camera, and the list operations.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "game/ui/menu_zones.h"
#include "game/world/game_camera.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;

// One zone record as a test describes it. With marker false the record stops after its last
// corner, so a zone can be closed by the end of the file instead.
struct Zone {
    std::int32_t type;
    std::int32_t numero;
    std::vector<V3> corners;
    bool marker = true;
};

// Appends the four bytes low byte first, so 0x01020304 goes out as 04 03 02 01 whatever the byte
// order of the host.
void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(v >> (8 * i)));
}

// Lays out each record as type, number, three 32-bit floats per corner, then the end marker. No
// corner count is written, so a reader learns where a zone ends from the marker or the end of the
// data. A square takes 4 + 4 + 48 + 4 = 60 bytes.
std::string File(const std::vector<Zone>& zones)
{
    std::string out;
    for (const Zone& z : zones) {
        Put32(out, static_cast<std::uint32_t>(z.type));
        Put32(out, static_cast<std::uint32_t>(z.numero));
        for (const V3& c : z.corners)
            for (float f : c.iC)
                Put32(out, std::bit_cast<std::uint32_t>(f));
        if (z.marker)
            Put32(out, kZoneEndMarker);
    }
    return out;
}

// A square of directions round +z at distance 10, of half-side h, wound so
// that its inside is on the non-negative side of every edge plane.
std::vector<V3> Square(float h, float dx = 0.0f)
{
    // dx shifts the whole square along x: h = 1 with dx = 5 gives x from 4 to 6 at z = 10.
    // Changing the order of the corners would turn the inside out.
    return {V3(dx - h, -h, 10), V3(dx + h, -h, 10), V3(dx + h, h, 10), V3(dx - h, h, 10)};
}

class Zones : public ::testing::Test {
protected:
    // The list is freed through the global head, so a test that leaves its zones there need not
    // free them. The camera pointer goes back because iCamera dies with the fixture.
    void TearDown() override
    {
        if (ptr_all_zones != nullptr)
            UseZ3d_DeleteZonesList(ptr_all_zones);
        pCamera_courante = iOldCamera;
    }

    ST_zone3d* Read(const std::string& bytes)
    {
        // The size is passed along because the data is full of zero bytes and can't be measured as
        // a C string.
        return UseZ3d_read_zones(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }

    // Zone numbers in list order; a null list gives an empty vector.
    static std::vector<std::int32_t> Numbers(ST_zone3d* list)
    {
        std::vector<std::int32_t> n;
        for (ST_zone3d* z = list; z != nullptr; z = z->next_zone)
            n.push_back(z->numero);
        return n;
    }

    // A 640 x 480 camera at the origin looking along +z.
    void Camera()
    {
        iCamera.Center(Vezaziz::CT2DVector<float>(320.0f, 240.0f));
        iCamera.Viewport(Vezaziz::CViewport(0, 0, 639, 479));
        // 0.4222222 x pi is 76 degrees in radians.
        iCamera.FieldOfView(0.4222222f * 3.14159265f, 640, 480, 640, 480);
        // The old pointer is saved before it is overwritten; the other way round, TearDown would
        // put back the address of a dead camera.
        iOldCamera = pCamera_courante;
        pCamera_courante = &iCamera;
    }

    Vezaziz::CCamera iCamera;
    // Set at construction too, so that TearDown restores the right camera in tests that never call
    // Camera().
    Vezaziz::CCamera* iOldCamera = pCamera_courante;
};

TEST_F(Zones, RecordsFollowEachOtherToTheEndOfTheFile)
{
    ST_zone3d* list = Read(File({{7, 102, Square(1)}, {0, 901, {V3(1, 2, 3), V3(4, 5, 6), V3(7, 8, 9)}}}));
    ASSERT_EQ(list, ptr_all_zones);
    EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{102, 901}));
    EXPECT_EQ(list->type, 7);
    EXPECT_EQ(compte_nb_points_zone(list), 4);
    const ST_zone3d* second = list->next_zone;
    EXPECT_EQ(second->points->x, 1.0f);
    EXPECT_EQ(second->points->next_point->next_point->z, 9.0f);
    // The records carry no text, so the name stays empty after reading.
    EXPECT_EQ(second->id_texte[0], '\0');
    EXPECT_EQ(current_zone, list);
}

TEST_F(Zones, TheEndOfTheFileEndsAZoneOrTheList)
{
    // The last zone without its marker keeps its corners; a file ending
    // after a type, or inside a corner, adds nothing more.
    std::string file = File({{0, 1, Square(1)}, {0, 2, Square(1), false}});
    // Zone 2 has no marker, so this word stands where a fifth corner would begin. With 4 of the 12
    // bytes a corner needs, it adds nothing and the count stays 4.
    Put32(file, 5);
    EXPECT_EQ(Numbers(Read(file)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(compte_nb_points_zone(ptr_all_zones->next_zone), 4);
    UseZ3d_DeleteZonesList(ptr_all_zones);

    std::string cut = File({{0, 3, Square(1), false}});
    // Takes away the z of the fourth corner, which leaves 8 of its 12 bytes; the three whole
    // corners before it are kept.
    cut.resize(cut.size() - 4);
    ASSERT_EQ(Numbers(Read(cut)), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(compte_nb_points_zone(ptr_all_zones), 3);
    UseZ3d_DeleteZonesList(ptr_all_zones);

    EXPECT_EQ(Read(std::string()), nullptr);
    // The explicit length keeps the zero byte in the string. Two bytes are too few even for a
    // type.
    EXPECT_EQ(Read(std::string("\x01\x00", 2)), nullptr);
}

TEST_F(Zones, AMissingFileGivesNoList) { EXPECT_EQ(UseZ3d_import_zones("DivHD\\nowhere.zon"), nullptr); }

TEST_F(Zones, ADirectionIsInsideOnTheNonNegativeSideOfEveryEdge)
{
    // Seen from the origin, the square reaches to x / z = 0.1. The edge from (1, -1, 10) to (1, 1,
    // 10) has the plane normal (-20, 0, 2): x = 0.09 gives +0.2, x = 0.1 gives 0 and x = 0.11
    // gives -0.2.
    ST_zone3d* zone = Read(File({{0, 1, Square(1)}}));
    EXPECT_EQ(is_vect_in_zone(V3(0, 0, 1), zone), 1);
    EXPECT_EQ(is_vect_in_zone(V3(0.09f, -0.09f, 1), zone), 1);
    // On an edge plane counts as inside; past it, outside; behind, outside.
    EXPECT_EQ(is_vect_in_zone(V3(0.1f, 0, 1), zone), 1);
    EXPECT_EQ(is_vect_in_zone(V3(0.11f, 0, 1), zone), 0);
    EXPECT_EQ(is_vect_in_zone(V3(0, 0, -1), zone), 0);
    EXPECT_EQ(is_vect_in_zone(V3(0, 0, 1), nullptr), 0);

    // One corner holds everything, none holds nothing.
    ST_zone3d one;
    // The single corner is its own neighbour, so its edge plane has a zero normal and each
    // direction gives 0, which is non-negative. The corner lives on the stack and must not reach a
    // list that is freed.
    ST_pts p{0, 0, 1, nullptr};
    one.points = &p;
    EXPECT_EQ(is_vect_in_zone(V3(5, -3, -1), &one), 1);
    ST_zone3d none;
    EXPECT_EQ(is_vect_in_zone(V3(0, 0, 1), &none), 0);
}

TEST_F(Zones, ThePointerFindsTheFirstZoneInFileOrder)
{
    Camera();
    // Two zones over the centre of the screen; a third off to the right.
    ST_zone3d* list = Read(File({{0, 10, Square(1)}, {0, 11, Square(2)}, {0, 12, Square(1, 5)}}));
    // The centre of the screen looks straight along +z, which both zone 10 and zone 11 contain;
    // file order decides.
    ST_zone3d* hit = UzeZ3d_GetClickedZone(list, 320, 240);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->numero, 10);
    EXPECT_EQ(UzeZ3d_GetClickedZone1(list, 320, 240), hit);
    // Off the first zone but inside the larger second one.
    ST_zone3d* wide = UzeZ3d_GetClickedZone(list, 320 + 60, 240);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->numero, 11);
    EXPECT_EQ(UzeZ3d_GetClickedZone(list, 5, 5), nullptr);
    // Turned right, the camera sees the third zone ahead.
    iCamera.Frame().Rotation(Vezaziz::C3DFrame::World(),
                             Vezaziz::CQuaternion(V3(0, 1, 0), std::atan2(5.0f, 10.0f)));
    // The turn is atan2(5, 10), about 26.6 degrees, which points the axis at the middle of zone
    // 12. Its slope of 0.5 lies past the 0.2 where zone 11 ends, so neither earlier zone can take
    // the hit.
    ST_zone3d* turned = UzeZ3d_GetClickedZone(list, 320, 240);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->numero, 12);
    EXPECT_EQ(UzeZ3d_GetClickedZone1(list, 320, 240), turned);
}

TEST_F(Zones, LookUpsCentresAndShapes)
{
    ST_zone3d* list = Read(File({{0, 5, Square(1)}, {0, 6, {V3(1, 0, 0), V3(0, 2, 0), V3(0, 0, 3)}}}));
    EXPECT_EQ(UzeZ3d_GetZoneNumber(list, 6), list->next_zone);
    EXPECT_EQ(UzeZ3d_GetZoneNumber(list, 7), nullptr);
    const V3 centre = UseZ3d_GetCentre(list->next_zone);
    EXPECT_EQ(centre.iC[0], 1.0f);
    EXPECT_EQ(centre.iC[1], 3.0f);
    EXPECT_EQ(centre.iC[2], 3.0f);
    EXPECT_EQ(UseZ3d_GetCentre(nullptr).iC[1], 1.0f);
    EXPECT_EQ(compte_nb_points_zone(nullptr), 0);
    // The square winds so that (a x c) . b is never positive.
    EXPECT_EQ(is_concave(list), 1);
    ST_zone3d reversed;
    std::vector<V3> back = Square(1);
    for (auto c = back.rbegin(); c != back.rend(); ++c)
        insert_point_to_zone3d(&reversed, nullptr, c->iC[0], c->iC[1], c->iC[2]);
    EXPECT_EQ(is_concave(&reversed), 0);
    ST_zone3d two;
    insert_point_to_zone3d(&two, nullptr, 1, 0, 0);
    insert_point_to_zone3d(&two, nullptr, 0, 1, 0);
    EXPECT_EQ(is_concave(&two), 0);
    // These two zones are not in the global list, so TearDown doesn't reach their corners. The
    // next pointer is read before its node is deleted.
    for (ST_zone3d* z : {&reversed, &two})
        while (z->points != nullptr) {
            ST_pts* next = z->points->next_point;
            delete z->points;
            z->points = next;
        }
}

TEST_F(Zones, CornersAndZonesAreInsertedAndRemoved)
{
    ST_zone3d* list = create_zone3d();
    // Made the global head so that TearDown frees the list if an assertion stops the test early.
    ptr_all_zones = list;
    ST_pts* a = insert_point_to_zone3d(list, nullptr, 1, 0, 0);
    // A null predecessor appends at the end, so the list is a, c until b is put after a.
    ST_pts* c = insert_point_to_zone3d(list, nullptr, 3, 0, 0);
    ST_pts* b = insert_point_to_zone3d(list, a, 2, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(current_point, b);
    EXPECT_EQ(a->next_point, b);
    EXPECT_EQ(b->next_point, c);
    ST_pts stranger{9, 9, 9, nullptr};
    // A predecessor that isn't in the zone is refused: the result is null and the count stays 3.
    EXPECT_EQ(insert_point_to_zone3d(list, &stranger, 4, 0, 0), nullptr);
    EXPECT_EQ(compte_nb_points_zone(list), 3);
    EXPECT_EQ(insert_point_to_zone3d(nullptr, nullptr, 0, 0, 0), nullptr);

    auto* d = new ST_pts{4, 0, 0, nullptr};
    z3d_add_point(list, d);
    // The given node itself is linked in, not a copy of it.
    EXPECT_EQ(c->next_point, d);
    z3d_add_point(list, nullptr);

    ST_zone3d* second = insert_zone3d(list);
    // The same head is passed twice, yet the third zone lands behind the second: new zones go to
    // the end of the list.
    ST_zone3d* third = insert_zone3d(list);
    EXPECT_EQ(list->next_zone, second);
    EXPECT_EQ(second->next_zone, third);
    EXPECT_EQ(insert_zone3d(nullptr), nullptr);
    ST_zone3d outsider;
    // A zone outside the list leaves it as it was. The address of the head is passed because
    // removing the first zone has to move it, as the removal of list shows below.
    delete_zone(&ptr_all_zones, &outsider);
    delete_zone(&ptr_all_zones, second);
    EXPECT_EQ(list->next_zone, third);
    delete_zone(&ptr_all_zones, list);
    EXPECT_EQ(ptr_all_zones, third);
    EXPECT_FALSE(UseZ3d_DeleteZonesList(nullptr));
    EXPECT_TRUE(UseZ3d_DeleteZonesList(third));
    EXPECT_EQ(ptr_all_zones, nullptr);
}

} // namespace
