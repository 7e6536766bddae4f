/*
 * Keeps one GpuMesh per engine mesh, keyed by the mesh's address. Get uploads on first use and
 * again when the contents differ, and stamps the entry with the frame number that EndFrame
 * advances and uses to drop idle entries. Coarse primitives live in a separate array that EndFrame
 * leaves alone.
 */
#include "frontend/gl/MeshCache.h"

#include <functional>
#include <string_view>

#include "engine/rendering/Mesh.h"

namespace frontend {

namespace {

template <class T>
std::size_t HashBytes(const std::vector<T>& data) {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(T));
    return std::hash<std::string_view>{}(bytes);
}

// Plain xor would let two equal hashes, such as those of two empty arrays, cancel out.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t MeshFingerprint(const engine::Mesh& mesh) {
    std::size_t h = 0;
    Combine(h, mesh.vertices().size());
    Combine(h, HashBytes(mesh.vertices()));
    Combine(h, HashBytes(mesh.normals()));
    Combine(h, HashBytes(mesh.uv()));
    Combine(h, HashBytes(mesh.colors()));
    Combine(h, HashBytes(mesh.triangles()));
    return h;
}

const GpuMesh& MeshCache::Get(const engine::Mesh& mesh, bool unchanging) {
    Entry& e = entries_[&mesh];
    e.lastUsed = frame_;
    if (!e.gpu) {
        e.gpu = std::make_unique<GpuMesh>();
        e.fingerprint = MeshFingerprint(mesh);
        e.vertexCount = mesh.vertexCount();
        e.gpu->Upload(InterleaveMesh(mesh));
        return *e.gpu;
    }
    // Hashing reads the whole mesh, so an unchanging one is compared by vertex count alone; the
    // flag must not be given for meshes edited in place.
    if (unchanging && e.vertexCount == mesh.vertexCount()) return *e.gpu;
    const std::size_t fingerprint = MeshFingerprint(mesh);
    if (fingerprint != e.fingerprint || e.vertexCount != mesh.vertexCount()) {
        e.fingerprint = fingerprint;
        e.vertexCount = mesh.vertexCount();
        e.gpu->Upload(InterleaveMesh(mesh), !unchanging);
    }
    return *e.gpu;
}

const GpuMesh& MeshCache::Coarse(engine::PrimitiveType type) {
    // coarse_ has six slots indexed by the enum's value, so the build stops if Quad is no longer
    // the sixth.
    static_assert(static_cast<size_t>(engine::PrimitiveType::Quad) + 1 == 6);
    std::unique_ptr<GpuMesh>& slot = coarse_.at(static_cast<size_t>(type));
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->Upload(
            InterleaveMesh(engine::Mesh::CreatePrimitive(type, engine::PrimitiveDetail::Coarse)));
    }
    return *slot;
}

void MeshCache::EndFrame(int maxIdleFrames) {
    // With the default limit, a mesh last drawn in frame 10 survives frame 610 and goes at 611.
    // References from Get must not be kept beyond that.
    ++frame_;
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > maxIdleFrames; });
}

}  // namespace frontend
