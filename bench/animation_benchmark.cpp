// A character's skeleton each frame: 60 bones, each with its own animation
// of 40 keys per channel, played and blended at a moving time. Items per
// second are whole-skeleton plays (or merges) per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/db_records.h"
#include "engine/core/hierarchy.h"
#include "engine/core/mesh_database.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

constexpr int kBones = 60;
constexpr int kKeys = 40;

std::string BoneName(int i) { return "bone" + std::to_string(100 + i); }

// A spine of 12 bones with four limbs of 12 under it; packed keys.
CDBDatabase Character()
{
    CDBDatabase db;
    for (int i = 0; i < kBones; ++i) {
        CDBInstance bone;
        bone.name = BoneName(i);
        bone.parent = i == 0 ? "" : i % 12 == 0 ? BoneName(i / 12 - 1) : BoneName(i - 1);
        bone.translation = V3(0, 0.1f, 0);
        bone.flag = CDBInstance::skeleton;
        db.instances[bone.name] = bone;
        CDBAnimation& a = db.animations[bone.name];
        a.name = bone.name;
        a.length = kKeys * 4;
        for (int k = 0; k < kKeys; ++k) {
            const float phase = 0.1f * k + 0.05f * i;
            a.rotationKeys2.push_back({4 * k, CQuaternion(V3(1, 0.5f, 0), std::sin(phase))});
            a.positionKeys2.push_back({4 * k, V3(0, 0.1f + 0.01f * std::cos(phase), 0)});
            a.scaleKeys2.push_back({4 * k, V3(1 + 0.01f * std::sin(phase), 1, 1)});
        }
    }
    return db;
}

struct CCharacter {
    CCharacter()
    {
        const CDBDatabase db = Character();
        auto all = [](const CDBInstance&) { return true; };
        BuildElementSet(db, "", meshes, skeleton, all);
        BuildAnimationDatabase(db, animations);
        BuildAnimationSet(db, "", animations, set, all);
    }
    CMeshDatabase meshes;
    CTElementSet<CTElement<CMesh>> skeleton;
    CAnimationDatabase animations;
    CAnimationPointerSet set;
};

void PlaySkeleton(benchmark::State& state)
{
    CCharacter c;
    float t = 0.0f;
    for (auto _ : state) {
        PlayAnimationSet(c.set, t, c.skeleton, 8 | 16);
        t = t > 150.0f ? 0.0f : t + 0.37f;
    }
    benchmark::DoNotOptimize(c.skeleton.Back().Frame().Translation(C3DFrame::World()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlaySkeleton);

// Blending into the pose of the last frame, as a transition does.
void MergeSkeleton(benchmark::State& state)
{
    CCharacter c;
    PlayAnimationSet(c.set, 10.0f, c.skeleton, 8 | 16);
    float t = 0.0f;
    for (auto _ : state) {
        MergeAnimationSet(c.set, t, 0.3f, c.skeleton, 8 | 16);
        t = t > 150.0f ? 0.0f : t + 0.37f;
    }
    benchmark::DoNotOptimize(c.skeleton.Back().Frame().Translation(C3DFrame::World()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MergeSkeleton);

// Playing and then reading every bone's world placement, which makes the
// frames revalidate down the hierarchy.
void PlayAndPlaceSkeleton(benchmark::State& state)
{
    CCharacter c;
    float t = 0.0f;
    V3 sum;
    for (auto _ : state) {
        PlayAnimationSet(c.set, t, c.skeleton, 8 | 16);
        for (auto e = c.skeleton.Begin(); e != c.skeleton.End(); ++e)
            sum += e->Frame().Translation(C3DFrame::World());
        t = t > 150.0f ? 0.0f : t + 0.37f;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlayAndPlaceSkeleton);

} // namespace
