// A face recorded for the depth-sorted pass: its clip codes, which vertex
// attributes it carries, where its vertices lie in the pipeline's sorted
// vertex list, its materials and its sort key, the mean 1/z of its
// vertices; and the order of the pass, farthest first.
#pragma once

#include <cstdint>

namespace Vezaziz {

template <class MaterialPointer>
struct CTPolygonPipelineSortedFace {
    // drawingFlag bits.
    enum : std::uint32_t { color = 1, specular = 2, texture0 = 4, texture1 = 8 };

    std::uint32_t flag = 0;
    std::uint32_t drawingFlag = 0;
    std::uint32_t n = 0;
    float z = 0.0f;
    MaterialPointer material0 = nullptr;
    MaterialPointer material1 = nullptr;
    std::uint32_t vertexIndex = 0;
    std::uint32_t configurerInfo = 0;
};

// Smaller mean 1/z first: the farther face.
template <class MaterialPointer>
struct CPolygonPipelineSortedFaceCompare {
    bool operator()(const CTPolygonPipelineSortedFace<MaterialPointer>* a,
                    const CTPolygonPipelineSortedFace<MaterialPointer>* b) const
    {
        return a->z < b->z;
    }
};

} // namespace Vezaziz
