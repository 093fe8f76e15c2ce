#include <gtest/gtest.h>

#include <string>

#include "engine/core/element_set.h"
#include "engine/core/frame.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;
using Element = CTElement<int>;
using Set = CTElementSet<Element>;

bool InSubtree(const C3DFrame& root, const C3DFrame& frame)
{
    for (auto child = root.Begin(); child != root.End(); ++child)
        if (&*child == &frame || InSubtree(*child, frame))
            return true;
    return false;
}

} // namespace

TEST(ElementSet, ElementPlacesItsFrame)
{
    const int object = 5;
    C3DFrame parent(C3DFrame::World(), V3(1, 0, 0), CQuaternion(), C3DScale(2.0f));
    Element e(&object, parent, "arm", C3DRotation(V3(0, 0, 1), 1.5707964f), V3(0, 1, 0), C3DScale(3.0f), 1);
    EXPECT_EQ(&e.Frame().Parent(), &parent);
    EXPECT_EQ(e.Name(), "arm");
    EXPECT_EQ(e.Tag(), 0u);
    EXPECT_EQ(e.Flag(), unsigned(Element::skeleton));
    EXPECT_EQ(e.Pointer(), &object);
    const V3 origin = e.Frame().Translation(C3DFrame::World());
    EXPECT_NEAR(origin[0], 1.0f, 1e-6f);
    EXPECT_NEAR(origin[1], 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(float(e.Frame().Scale(C3DFrame::World())), 6.0f);
    const Element copy = e;
    EXPECT_TRUE(copy == e);
    EXPECT_NE(&copy.Frame(), &e.Frame());
}

TEST(ElementSet, CopyRebuildsTheNestingWithItsOwnFrames)
{
    const int objects[4] = {0, 1, 2, 3};
    Set source;
    source.Tag(9);
    source.Frame().Translation(C3DFrame::World(), V3(10, 0, 0));
    source.PushBack(Element(&objects[0], source.Frame(), "a", C3DRotation(), V3(1, 0, 0), C3DScale(1.0f), 0));
    source.PushBack(Element(&objects[1], source[0].Frame(), "b", C3DRotation(V3(0, 1, 0), 0.3f), V3(0, 1, 0),
                            C3DScale(2.0f), 0));
    source.PushBack(Element(&objects[2], source[1].Frame(), "c", C3DRotation(), V3(0, 0, 1), C3DScale(1.0f), 0));
    source.PushBack(Element(&objects[3], source.Frame(), "d", C3DRotation(), V3(0, 0, 5), C3DScale(1.0f), 0));

    Set copy = source;
    ASSERT_EQ(copy.Size(), 4u);
    EXPECT_EQ(copy.Tag(), 9u);
    EXPECT_EQ(&copy[0].Frame().Parent(), &copy.Frame());
    EXPECT_EQ(&copy[1].Frame().Parent(), &copy[0].Frame());
    EXPECT_EQ(&copy[2].Frame().Parent(), &copy[1].Frame());
    EXPECT_EQ(&copy[3].Frame().Parent(), &copy.Frame());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_FALSE(InSubtree(source.Frame(), copy[i].Frame())) << i;
        EXPECT_EQ(copy[i].Pointer(), source[i].Pointer());
        const V3 a = copy[i].Frame().Translation(C3DFrame::World());
        const V3 b = source[i].Frame().Translation(C3DFrame::World());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-5f) << i;
    }
    // Moving the copy's root moves its elements, not the source's.
    copy.Frame().Translate(C3DFrame::World(), V3(0, 100, 0));
    EXPECT_NEAR(copy[2].Frame().Translation(C3DFrame::World())[1] -
                    source[2].Frame().Translation(C3DFrame::World())[1],
                100.0f, 1e-4f);

    Set assigned;
    assigned = source;
    Set& alias = assigned;
    assigned = alias;
    EXPECT_EQ(&assigned[2].Frame().Parent(), &assigned[1].Frame());
}
