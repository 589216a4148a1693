/*
 * Keeps vertices and 32-bit indices in GL buffers tied together by one vertex array. The
 * constructor records the layout in that array, Upload replaces the contents of both buffers, and
 * Draw needs only the array bound again.
 */
#include "platform/render/gl/VertexBuffer.h"

#include <GLES3/gl3.h>

namespace nextstop {

VertexBuffer::VertexBuffer(size_t vertexSize, std::initializer_list<VertexAttribute> layout, Usage usage)
    : usage_(usage) {
    glBindVertexArray(array_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    // The vertex array remembers this element buffer binding, so Upload and Draw need not bind
    // `indices_` again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    GLuint location = 0;
    for (const VertexAttribute& attribute : layout) {
        const bool isByte = attribute.type == VertexAttribute::Byte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    const GLenum usage = usage_ == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(array_.Name());
    // The vertex array does not remember GL_ARRAY_BUFFER, so without this line the data would go
    // to whichever buffer was bound last.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    indexCount_ = indices.size();
}

void VertexBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array_.Name());
    // The start is given in bytes: a `firstIndex` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    GlContext::Counts& counts = array_.Context().counts;
    ++counts.drawCalls;
    counts.triangles += int(indexCount / 3);
}

}  // namespace nextstop
