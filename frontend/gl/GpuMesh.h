// Geometry on the graphics card: a vertex array with its vertex and index buffers.
#pragma once

#include "frontend/gl/Gl.h"
#include "frontend/gl/GpuVertex.h"

namespace frontend {

class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the buffers' contents. `streaming` hints that it changes every frame.
    void Upload(const GpuGeometry& geometry, bool streaming = false);
    void Upload(const GpuVertex* vertices, size_t vertexCount, const std::uint32_t* indices,
                size_t indexCount, bool streaming);
    void Draw() const;
    bool empty() const { return indexCount_ == 0; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace frontend
