/*
 * Owns a vertex array and its two buffers. The constructor records the vertex layout once, Upload
 * refills the buffers, and Draw then needs only to bind the vertex array. All of these, and the
 * destructor, need the GL context current.
 */
#include "frontend/gl/GpuMesh.h"

#include <cstddef>

namespace frontend {

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is stored in the bound vertex array, so it must be made after
    // binding that array; Draw relies on it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(GpuVertex);
    // Locations 0 to 3 are position, normal, uv and colour; vertex shaders must declare their
    // inputs at the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, color)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const GpuGeometry& g, bool streaming) {
    Upload(g.vertices.data(), g.vertices.size(), g.indices.data(), g.indices.size(), streaming);
}

void GpuMesh::Upload(const GpuVertex* vertices, size_t vertexCount, const std::uint32_t* indices,
                     size_t indexCount, bool streaming) {
    const GLenum usage = streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Allocates fresh storage each time, so a mesh may grow or shrink, while the buffer's name and
    // the recorded layout stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(GpuVertex)),
                 vertices, usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), indices, usage);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(indexCount);
}

void GpuMesh::Draw() const {
    // Also covers a mesh that was never uploaded.
    if (indexCount_ == 0) return;
    glBindVertexArray(vao_);
    // The null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace frontend
