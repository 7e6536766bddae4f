// GPU copies of the engine's meshes. Meshes built at run time change in place, so each is
// fingerprinted when drawn and uploaded again when its contents differ; the world's shared
// primitives and shapes are never edited and are uploaded once. Copies of meshes not drawn for a
// while are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/rendering/Mesh.h"
#include "frontend/gl/GpuMesh.h"

namespace frontend {

// A hash of every attribute and index of the mesh.
std::size_t MeshFingerprint(const engine::Mesh& mesh);

class MeshCache {
public:
    // `unchanging`: the mesh is one of the world's shared primitives or shapes.
    const GpuMesh& Get(const engine::Mesh& mesh, bool unchanging);
    // The coarse cut of a primitive, made on first use and kept.
    const GpuMesh& Coarse(engine::PrimitiveType type);
    // Once a frame: forgets copies not drawn in the last `maxIdleFrames` frames.
    void EndFrame(int maxIdleFrames = 600);
    size_t size() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        for (auto& c : coarse_)
            c.reset();
    }

private:
    struct Entry {
        std::unique_ptr<GpuMesh> gpu;
        std::size_t fingerprint = 0;
        int vertexCount = -1;
        int lastUsed = 0;
    };
    std::unordered_map<const engine::Mesh*, Entry> entries_;
    std::array<std::unique_ptr<GpuMesh>, 6> coarse_;
    int frame_ = 0;
};

}  // namespace frontend
