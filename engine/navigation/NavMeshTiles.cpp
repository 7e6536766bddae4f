/*
 * Turns triangle geometry into a Detour navigation mesh that obstacles can cut into later. Build
 * sorts the triangles into grid tiles, BuildTile voxelises each tile and cuts it into layers, the
 * tile cache takes over those layers, and polygons are then built from them. AddBox, AddCylinder
 * and Remove only queue a change and set dirty_; Update works the queue off, rebuilds the affected
 * tiles in navMesh_ and clears the flag. Those two adders share Request, which itself runs Update
 * when the queue is full.
 */
#include "engine/navigation/NavMeshTiles.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

namespace {

constexpr float kMaxSimplificationError = 1.3f;
// At the full 14 tile bits, 8 bits remain for polygons, so a tile can then hold at most 256.
constexpr int kMaxTileBits = 14;  // tile and polygon bits share 22 bits of a polygon handle
// One round rebuilds at most one tile, so this bounds how long a single Update can run.
constexpr int kMaxUpdateRounds = 4096;

// Tile layers are kept as they are: they are small, and a carve decompresses them at once.
struct PlainCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        // maxCompressedSize promises exactly the input size, which is enough because a plain copy
        // never grows. The check keeps the copy inside a smaller buffer.
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, std::size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, std::size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Voxel areas are the engine's area plus one (0 is "nothing"); polygon flags carry one bit per
// engine area, which is what query masks test.
unsigned char VoxelArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

// Called by the tile cache whenever it builds a tile's polygons, both in the first bake and after
// a carve. It undoes the plus one of VoxelArea: voxel area 4 is engine area 3 and gets flag 8.
// polyAreas is left alone, so the area stored in the mesh is still one higher than the engine's.
struct AreaFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const int area = int(polyAreas[i]) - 1;
            // Zero flags match no include mask, so a default query filter passes over such a
            // polygon.
            polyFlags[i] = NavMeshArea::Valid(area) ? (unsigned short)(1u << area) : 0;
        }
    }
};

// Gathers Recast's error messages so that Build can append them to its own failure text. Warnings
// and progress messages are dropped.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        // A negative length would turn into a huge size_t, so it counts as zero.
        errors.append(msg, std::size_t(std::max(len, 0)));
    }
};

// One deleter for all of Recast's result types, chosen by overload. The raw bytes are layer data
// from dtBuildTileCacheLayer, which come from Detour's allocator and so must go back through
// dtFree.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
    void operator()(unsigned char* p) const { dtFree(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, RecastFree>;
using LayerSet = std::unique_ptr<rcHeightfieldLayerSet, RecastFree>;
using LayerData = std::unique_ptr<unsigned char, RecastFree>;

struct Layer {
    LayerData data;
    int size = 0;
};

// The voxel grid shared by every tile.
struct Grid {
    // cs is the cell side in x and z, ch the voxel height in y. tileSize, border and the walkable
    // counts are in cells or voxels, not world units.
    float cs = 0, ch = 0;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    int tileSize = 0;
    int border = 0;
    int tilesX = 0, tilesZ = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
    float walkableThreshold = 0;  // lowest up-component of a walkable face's normal

    float tileWorld() const { return float(tileSize) * cs; }
};

// Empty when either the allocation or the setup fails. The solid and the blocking field of a tile
// are both made here with the same bounds, so column i means the same place in both.
Heightfield MakeHeightfield(BuildContext& ctx, const Grid& g, const float* bmin,
                            const float* bmax) {
    Heightfield hf(rcAllocHeightfield());
    // The border lies on both sides: 32 cells with a border of 6 make a field 44 cells wide.
    const int size = g.tileSize + 2 * g.border;
    if (!hf || !rcCreateHeightfield(&ctx, *hf, size, size, bmin, bmax, g.cs, g.ch)) return {};
    return hf;
}

// The winding decides which side is up, so a face seen from below has a negative n.y and fails. A
// triangle without area has no normal and fails too, before the division. At a 45 degree slope
// limit the threshold is about 0.707.
bool Walkable(const float* v, const int* tri, float threshold) {
    const float* a = &v[std::ptrdiff_t(tri[0]) * 3];
    const float* b = &v[std::ptrdiff_t(tri[1]) * 3];
    const float* c = &v[std::ptrdiff_t(tri[2]) * 3];
    const Vector3 e0(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    const Vector3 e1(c[0] - a[0], c[1] - a[1], c[2] - a[2]);
    const Vector3 n = glm::cross(e0, e1);
    const float len = glm::length(n);
    return len > 0 && n.y / len > threshold;
}

// Voxelises the triangles that reach tile (tx, tz) and cuts it into layers.
bool BuildTile(BuildContext& ctx, const Grid& g, const NavMeshGeometry& geometry,
               const std::vector<int>& tris, int tx, int tz, dtTileCacheCompressor& comp,
               std::vector<Layer>& out) {
    // Only x and z depend on the tile; every tile spans the full height of the geometry.
    float bmin[3] = {g.bmin[0] + float(tx) * g.tileWorld(), g.bmin[1],
                     g.bmin[2] + float(tz) * g.tileWorld()};
    float bmax[3] = {bmin[0] + g.tileWorld(), g.bmax[1], bmin[2] + g.tileWorld()};
    const float pad = float(g.border) * g.cs;
    // Neighbouring geometry has to be present in the border, or erosion and the ledge filter would
    // treat the tile's edge as the end of the ground and leave gaps between tiles.
    bmin[0] -= pad;
    bmin[2] -= pad;
    bmax[0] += pad;
    bmax[2] += pad;

    const float* verts = geometry.vertices().data();
    const int nverts = geometry.vertexCount();
    const int* all = geometry.triangles().data();
    std::vector<int> solidTris, blockTris;
    std::vector<unsigned char> solidAreas;
    for (int t : tris) {
        const int area = geometry.areas()[std::size_t(t)];
        const int* tri = &all[std::ptrdiff_t(t) * 3];
        // Blocking triangles are rasterised here as well, with a null area, so they take up space
        // and limit headroom like other solid matter.
        solidTris.insert(solidTris.end(), tri, tri + 3);
        if (area == NavMeshArea::NotWalkable) {
            solidAreas.push_back(RC_NULL_AREA);
            blockTris.insert(blockTris.end(), tri, tri + 3);
        } else {
            solidAreas.push_back(Walkable(verts, tri, g.walkableThreshold) ? VoxelArea(area)
                                                                           : RC_NULL_AREA);
        }
    }
    // A tile without triangles is a success that adds no layers.
    if (solidAreas.empty()) return true;

    Heightfield solid = MakeHeightfield(ctx, g, bmin, bmax);
    if (!solid) return false;
    if (!rcRasterizeTriangles(&ctx, verts, nverts, solidTris.data(), solidAreas.data(),
                              int(solidAreas.size()), *solid, g.walkableClimb)) {
        return false;
    }
    if (!blockTris.empty()) {
        // Whatever surface ends at the top of blocking geometry is not walked on, even where
        // walkable ground merged into it below.
        Heightfield block = MakeHeightfield(ctx, g, bmin, bmax);
        if (!block) return false;
        std::vector<unsigned char> blockAreas(blockTris.size() / 3, RC_WALKABLE_AREA);
        if (!rcRasterizeTriangles(&ctx, verts, nverts, blockTris.data(), blockAreas.data(),
                                  int(blockAreas.size()), *block, g.walkableClimb)) {
            return false;
        }
        // Rasterising merges overlapping spans and keeps the higher area when their tops are
        // within walkableClimb, so a low blocker on walkable ground can come out walkable. The
        // separate field still knows where blockers end. One voxel of slack absorbs rounding: a
        // solid top at 50 is cleared by a blocker top at 49, 50 or 51.
        for (int i = 0, n = solid->width * solid->height; i < n; ++i) {
            for (rcSpan* s = solid->spans[i]; s; s = s->next) {
                for (const rcSpan* b = block->spans[i]; b; b = b->next) {
                    if (std::abs(int(s->smax) - int(b->smax)) <= 1) {
                        s->area = RC_NULL_AREA;
                        break;
                    }
                }
            }
        }
    }
    // The order matters. The first filter makes an unwalkable span walkable when it is a small
    // step above walkable ground, and the next two then take away ledges and places without
    // headroom, including any it has just added.
    rcFilterLowHangingWalkableObstacles(&ctx, g.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, g.walkableHeight, g.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, g.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, g.walkableHeight, g.walkableClimb, *solid, *chf)) {
        return false;
    }
    // The compact field holds its own copy of the spans, so the larger one can go before more
    // memory is needed.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so that a path for
    // the agent's centre keeps its body clear.
    if (!rcErodeWalkableArea(&ctx, g.walkableRadius, *chf)) return false;

    LayerSet layers(rcAllocHeightfieldLayerSet());
    // Floors above one another cannot share a flat grid, so each goes to a layer of its own. The
    // border is cut off here, which leaves layers of tileSize by tileSize cells.
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, g.border, g.walkableHeight, *layers)) {
        return false;
    }
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof(header));
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour calls the second tile axis y; it is world z.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header keeps these sizes in bytes, so a tile may be at most 255 cells wide.
        header.width = (unsigned char)layer.width;
        header.height = (unsigned char)layer.height;
        header.minx = (unsigned char)layer.minx;
        header.maxx = (unsigned char)layer.maxx;
        header.miny = (unsigned char)layer.miny;
        header.maxy = (unsigned char)layer.maxy;
        header.hmin = (unsigned short)layer.hmin;
        header.hmax = (unsigned short)layer.hmax;
        unsigned char* data = nullptr;
        int size = 0;
        const dtStatus status = dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas,
                                                      layer.cons, &data, &size);
        if (dtStatusFailed(status)) return false;
        // The layer owns the data from here on, so a later failure in Build frees it with the
        // vector.
        out.push_back({LayerData(data), size});
    }
    return true;
}

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

void NavMeshTiles::Deleters::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}

void NavMeshTiles::Deleters::operator()(dtTileCache* p) const {
    dtFreeTileCache(p);
}

NavMeshTiles::NavMeshTiles()
    : alloc_(std::make_unique<dtTileCacheAlloc>()),
      compressor_(std::make_unique<PlainCompressor>()),
      process_(std::make_unique<AreaFlags>()) {}

// Defined here because the header only forward-declares the Detour types, and the smart pointers
// need them complete to delete them.
NavMeshTiles::~NavMeshTiles() = default;

// Every failure returns before the object is handed out, so a caller gets either a complete mesh
// or null.
std::unique_ptr<NavMeshTiles> NavMeshTiles::Build(const NavMeshGeometry& geometry,
                                                  const NavMeshBuildSettings& requested,
                                                  std::string* error) {
    if (geometry.empty()) {
        Fail(error, "no geometry to bake");
        return nullptr;
    }
    const NavMeshBuildSettings s = requested.Sanitized();
    Grid g;
    g.cs = s.cellSize;
    g.ch = s.cellHeight;
    g.tileSize = s.tileSize;
    // Height rounds up and climb rounds down, so the voxel grid never grants the agent more than
    // asked. With voxels of 0.2, a height of 1.7 becomes 9 and a climb of 0.5 becomes 2.
    g.walkableHeight = int(std::ceil(s.agentHeight / g.ch));
    g.walkableClimb = int(std::floor(s.agentClimb / g.ch));
    g.walkableRadius = s.WallCells();
    // The border must be wider than the erosion radius, so that erosion starting at its outer edge
    // stays out of the tile proper.
    g.border = g.walkableRadius + 3;
    g.walkableThreshold = std::cos(glm::radians(s.agentSlope));
    const Bounds& b = geometry.bounds();
    const Vector3 lo = b.min(), hi = b.max();
    g.bmin[0] = lo.x;
    // One voxel of room below and above gives even a perfectly flat floor a grid with some height.
    g.bmin[1] = lo.y - g.ch;
    g.bmin[2] = lo.z;
    g.bmax[0] = hi.x;
    g.bmax[1] = hi.y + g.ch;
    g.bmax[2] = hi.z;
    // At least one cell, so the tile counts cannot be zero. A width of 12.4 with cells of 0.1 is
    // 124 cells, and tiles of 32 then give (124 + 31) / 32 = 4.
    const int cellsX = std::max(1, int(std::lround((hi.x - lo.x) / g.cs)));
    const int cellsZ = std::max(1, int(std::lround((hi.z - lo.z) / g.cs)));
    g.tilesX = (cellsX + g.tileSize - 1) / g.tileSize;
    g.tilesZ = (cellsZ + g.tileSize - 1) / g.tileSize;
    // Multiplied in 64 bits because two large counts could overflow an int. Checked before the
    // per-tile lists are allocated.
    if (std::int64_t(g.tilesX) * g.tilesZ > (1 << kMaxTileBits)) {
        Fail(error, "the geometry spans too many tiles; use larger cells or tiles");
        return nullptr;
    }

    // Each triangle goes to every tile its bounds reach, borders included.
    std::vector<std::vector<int>> tileTris(std::size_t(g.tilesX) * std::size_t(g.tilesZ));
    const float pad = float(g.border) * g.cs;
    const std::vector<float>& v = geometry.vertices();
    const std::vector<int>& tris = geometry.triangles();
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        const std::size_t first = std::size_t(t) * 3;
        float minX = v[std::size_t(tris[first]) * 3], maxX = minX;
        float minZ = v[std::size_t(tris[first]) * 3 + 2], maxZ = minZ;
        for (int k = 1; k < 3; ++k) {
            const std::size_t i = std::size_t(tris[first + std::size_t(k)]) * 3;
            minX = std::min(minX, v[i]);
            maxX = std::max(maxX, v[i]);
            minZ = std::min(minZ, v[i + 2]);
            maxZ = std::max(maxZ, v[i + 2]);
        }
        // With tiles 3.2 wide, a pad of 0.6 and the grid starting at 0, a triangle from x 3.0 to
        // 3.1 gives floor(2.4 / 3.2) = 0 and floor(3.7 / 3.2) = 1, so both tiles get it. The clamp
        // brings padding beyond the grid back to the outermost tile.
        const int x0 =
            std::clamp(int(std::floor((minX - pad - g.bmin[0]) / g.tileWorld())), 0, g.tilesX - 1);
        const int x1 =
            std::clamp(int(std::floor((maxX + pad - g.bmin[0]) / g.tileWorld())), 0, g.tilesX - 1);
        const int z0 =
            std::clamp(int(std::floor((minZ - pad - g.bmin[2]) / g.tileWorld())), 0, g.tilesZ - 1);
        const int z1 =
            std::clamp(int(std::floor((maxZ + pad - g.bmin[2]) / g.tileWorld())), 0, g.tilesZ - 1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x)
                tileTris[std::size_t(x) + std::size_t(z) * std::size_t(g.tilesX)].push_back(t);
        }
    }

    std::unique_ptr<NavMeshTiles> tiles(new NavMeshTiles());
    BuildContext ctx;
    // Layers of all tiles are collected first, since the tile cache and the mesh must be told
    // their capacity when they are set up.
    std::vector<Layer> layers;
    for (int z = 0; z < g.tilesZ; ++z) {
        for (int x = 0; x < g.tilesX; ++x) {
            if (!BuildTile(ctx, g, geometry,
                           tileTris[std::size_t(x) + std::size_t(z) * std::size_t(g.tilesX)], x, z,
                           *tiles->compressor_, layers)) {
                Fail(error, "voxelising failed: " + ctx.errors);
                return nullptr;
            }
        }
    }
    if (layers.empty()) {
        Fail(error, "nothing walkable in the geometry");
        return nullptr;
    }
    const int layerCount = int(layers.size());
    // Each layer becomes a mesh tile of its own, so layers are counted here, not grid tiles: 12
    // layers round up to 16 and need 4 bits.
    const int tileBits = int(dtIlog2(dtNextPow2((unsigned)layerCount)));
    if (tileBits > kMaxTileBits) {
        Fail(error, "the geometry has too many tile layers; use larger cells or tiles");
        return nullptr;
    }

    dtTileCacheParams cacheParams;
    std::memset(&cacheParams, 0, sizeof(cacheParams));
    dtVcopy(cacheParams.orig, g.bmin);
    cacheParams.cs = g.cs;
    cacheParams.ch = g.ch;
    cacheParams.width = g.tileSize;
    cacheParams.height = g.tileSize;
    // These three are in world units, unlike the voxel counts in Grid.
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = layerCount;
    cacheParams.maxObstacles = s.maxObstacles;
    tiles->tileCache_.reset(dtAllocTileCache());
    if (!tiles->tileCache_ ||
        dtStatusFailed(tiles->tileCache_->init(&cacheParams, tiles->alloc_.get(),
                                               tiles->compressor_.get(), tiles->process_.get()))) {
        Fail(error, "could not set up the tile cache");
        return nullptr;
    }

    dtNavMeshParams meshParams;
    std::memset(&meshParams, 0, sizeof(meshParams));
    dtVcopy(meshParams.orig, g.bmin);
    meshParams.tileWidth = g.tileWorld();
    meshParams.tileHeight = g.tileWorld();
    meshParams.maxTiles = 1 << std::max(tileBits, 1);
    // With 32-bit references, 22 bits for tile and polygon leave the 10 salt bits that
    // dtNavMesh::init insists on. A single layer would need 0 tile bits and is given 1.
    meshParams.maxPolys = 1 << (22 - std::max(tileBits, 1));
    tiles->navMesh_.reset(dtAllocNavMesh());
    if (!tiles->navMesh_ || dtStatusFailed(tiles->navMesh_->init(&meshParams))) {
        Fail(error, "could not set up the navigation mesh");
        return nullptr;
    }

    for (Layer& layer : layers) {
        // The free flag makes the cache responsible for the bytes, but only once addTile succeeds.
        // Release therefore waits for the status check: earlier it would leak on failure, and
        // without it the data would be freed twice.
        const dtStatus status = tiles->tileCache_->addTile(layer.data.get(), layer.size,
                                                           DT_COMPRESSEDTILE_FREE_DATA, nullptr);
        if (dtStatusFailed(status)) {
            Fail(error, "could not store a tile layer");
            return nullptr;
        }
        (void)layer.data.release();  // the tile cache owns it now
    }
    for (int z = 0; z < g.tilesZ; ++z) {
        for (int x = 0; x < g.tilesX; ++x) {
            // Needs all layers stored first. A grid position without layers builds nothing and
            // still succeeds.
            if (dtStatusFailed(tiles->tileCache_->buildNavMeshTilesAt(x, z, tiles->navMesh()))) {
                Fail(error, "could not build the polygons of a tile");
                return nullptr;
            }
        }
    }
    tiles->settings_ = s;
    tiles->bounds_ = Bounds::MinMax(Vector3(g.bmin[0], g.bmin[1], g.bmin[2]),
                                    Vector3(g.bmax[0], g.bmax[1], g.bmax[2]));
    tiles->tileCount_ = layerCount;
    return tiles;
}

int NavMeshTiles::polygonCount() const {
    int count = 0;
    // The const pointer selects the public getTile; the overload for a non-const mesh is private.
    const dtNavMesh* mesh = navMesh_.get();
    for (int i = 0, n = mesh->getMaxTiles(); i < n; ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // Slots not in use have no header. Carving changes the sum, so it is counted afresh on
        // each call.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// Calls add once, and a second time only if the queue was full, after Update has emptied it. That
// applies earlier changes sooner than the caller's own Update would. Running out of obstacle
// slots, which settings cap with maxObstacles, is not retried.
template <class Add>
unsigned NavMeshTiles::Request(Add add) {
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Update();
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        Log::Warning(dtStatusDetail(status, DT_OUT_OF_MEMORY)
                         ? "NavMesh: too many carving obstacles; this one does not carve"
                         : "NavMesh: a carving obstacle was refused");
        return 0;
    }
    dirty_ = true;
    return ref;
}

unsigned NavMeshTiles::AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees) {
    const float c[3] = {center.x, center.y, center.z};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const float yaw = glm::radians(yawDegrees);
    // The form with half extents and an angle in radians is the turned box; the one without an
    // angle takes minimum and maximum corners.
    return Request([&](dtObstacleRef* ref) { return tileCache_->addBoxObstacle(c, h, yaw, ref); });
}

unsigned NavMeshTiles::AddCylinder(const Vector3& bottom, float radius, float height) {
    const float p[3] = {bottom.x, bottom.y, bottom.z};
    return Request(
        [&](dtObstacleRef* ref) { return tileCache_->addObstacle(p, radius, height, ref); });
}

void NavMeshTiles::Remove(unsigned obstacle) {
    // Lets callers pass back the 0 of a refused obstacle without marking the mesh as changed.
    if (obstacle == 0) return;
    dtStatus status = tileCache_->removeObstacle(obstacle);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Update();
        status = tileCache_->removeObstacle(obstacle);
    }
    if (dtStatusSucceed(status)) dirty_ = true;
}

// The tile cache takes in queued requests when it has no tiles left to rebuild, then rebuilds one
// tile per call, so the loop runs until it reports done. At the limit dirty_ stays set, and the
// next call carries on where this one stopped.
bool NavMeshTiles::Update() {
    for (int i = 0; i < kMaxUpdateRounds; ++i) {
        bool done = false;
        tileCache_->update(0, navMesh_.get(), &done);
        if (done) {
            dirty_ = false;
            return true;
        }
    }
    Log::Warning("NavMesh: carving did not settle; the rest waits for the next frame");
    return false;
}

}  // namespace engine
