// A baked navigation mesh: tiles of polygons built from voxelised geometry, kept with the
// compressed layers they were made from so obstacles can be carved into them and taken out
// again at run time.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine {

class NavMeshGeometry;

class NavMeshTiles {
public:
    ~NavMeshTiles();
    NavMeshTiles(const NavMeshTiles&) = delete;
    NavMeshTiles& operator=(const NavMeshTiles&) = delete;

    // Null, with the reason in `error`, when there is nothing to walk on or the build fails.
    static std::unique_ptr<NavMeshTiles> Build(const NavMeshGeometry& geometry,
                                               const NavMeshBuildSettings& settings,
                                               std::string* error = nullptr);

    dtNavMesh* navMesh() const { return navMesh_.get(); }
    const NavMeshBuildSettings& settings() const { return settings_; }
    const Bounds& bounds() const { return bounds_; }
    int tileCount() const { return tileCount_; }
    int polygonCount() const;

    // Carving: an upright box turned by `yawDegrees` about the world up axis, or an upright
    // cylinder standing on `bottom`. Each returns a handle (0 when refused) and takes effect at
    // the next Update.
    unsigned AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees);
    unsigned AddCylinder(const Vector3& bottom, float radius, float height);
    void Remove(unsigned obstacle);
    // Rebuilds every tile the carving changes touched. Returns false when it gave up early.
    bool Update();
    bool upToDate() const { return !dirty_; }

private:
    struct Deleters {
        void operator()(dtNavMesh* p) const;
        void operator()(dtTileCache* p) const;
    };

    NavMeshTiles();
    // Adds through the tile cache's request queue, making room when it is full.
    template <class Add>
    unsigned Request(Add add);

    NavMeshBuildSettings settings_;
    Bounds bounds_;
    int tileCount_ = 0;
    bool dirty_ = false;
    // The tile cache points at these three, so they outlive it.
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    std::unique_ptr<dtNavMesh, Deleters> navMesh_;
    std::unique_ptr<dtTileCache, Deleters> tileCache_;
};

}  // namespace engine
