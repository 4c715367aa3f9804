/*
 * Verifies the geometry that MeshBuilder produces: outward winding and normals, size, the closed
 * flag, submesh ranges and placement. The checks read the finished Mesh through its vertices,
 * indices and bounds, so they hold for the ready-made shapes and for chained builder calls alike.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"

namespace bl::test {

namespace {

struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    glm::vec3 size;
};

// Every triangle of a closed convex solid winds counter-clockwise seen from outside, and every
// vertex normal points away from the centre.
TEST(MeshBuilderTest, SolidsWindOutwardAndFillTheirSize) {
    const Shape shapes[] = {
        {"box", MeshBuilder::makeBox({2, 1, 4}), {2, 1, 4}},
        {"cylinder", MeshBuilder::makeCylinder(0.5f, 2.0f, 16), {1, 2, 1}},
        {"sphere", MeshBuilder::makeSphere(1.0f), {2, 2, 2}},
        {"rounded", MeshBuilder().roundedBox({2, 1, 3}, 0.25f).build("r"), {2, 1, 3}},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const Mesh& m = *s.mesh;
        const glm::vec3 size = m.bounds().size();
        EXPECT_NEAR(size.x, s.size.x, 1e-3f);
        EXPECT_NEAR(size.y, s.size.y, 1e-3f);
        EXPECT_NEAR(size.z, s.size.z, 1e-3f);
        const glm::vec3 c = m.bounds().center();
        int inward = 0;
        for (std::size_t i = 0; i < m.indices().size(); i += 3) {
            const glm::vec3 a = m.vertices()[m.indices()[i]].position,
                            b = m.vertices()[m.indices()[i + 1]].position,
                            d = m.vertices()[m.indices()[i + 2]].position;
            // For a counter-clockwise triangle this cross product points to the viewer's side. In
            // a convex solid it must therefore agree with the direction from the centre to the
            // triangle's middle; a negative dot product means the triangle faces inward.
            const glm::vec3 n = glm::cross(b - a, d - a);
            // A triangle with two corners in one place has no area and so no direction to test.
            if (glm::length(n) < 1e-9f) continue;  // the poles of a sphere
            if (glm::dot(n, (a + b + d) / 3.0f - c) < 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
        for (const Vertex& v : m.vertices()) EXPECT_GE(glm::dot(v.normal, v.position - c), -1e-4f);
    }
}

// One open part is enough to make the whole mesh open, as the box with a plane shows, while solids
// spread over several submeshes stay closed. A mesh without triangles counts as open.
TEST(MeshBuilderTest, OnlyMeshesOfSolidsAreClosed) {
    EXPECT_TRUE(MeshBuilder::makeBox()->closed());
    EXPECT_TRUE(MeshBuilder::makeCylinder()->closed());
    EXPECT_TRUE(MeshBuilder::makeSphere()->closed());
    EXPECT_TRUE(
        MeshBuilder().roundedBox({1, 1, 2}, 0.2f).newSubMesh().box({1, 1, 1}).build("r")->closed());
    EXPECT_FALSE(MeshBuilder::makePlane({1, 1})->closed());
    EXPECT_FALSE(MeshBuilder().box({1, 1, 1}).plane({2, 2}).build("mixed")->closed());
    EXPECT_FALSE(MeshBuilder().build("empty")->closed());
}

TEST(MeshBuilderTest, SubMeshesSplitTheIndicesAndPlacementMovesParts) {
    const auto m = MeshBuilder()
                       .box({1, 1, 1})
                       .newSubMesh()
                       .box({1, 1, 1}, glm::mat4(1.0f) * 1.0f)
                       .build("two");
    ASSERT_EQ(m->submeshes().size(), 2u);
    // A box has 6 faces of 2 triangles, so 36 indices; the second submesh starts right after them
    // in the shared index list.
    EXPECT_EQ(m->submeshes()[0].indexCount, 36u);
    EXPECT_EQ(m->submeshes()[1].firstIndex, 36u);
    glm::mat4 at(1.0f);
    // glm matrices are stored by column, so column 3 holds the translation.
    at[3] = glm::vec4(10, 0, 0, 1);
    const auto moved = MeshBuilder().box({1, 1, 1}, at).build("moved");
    EXPECT_NEAR(moved->bounds().center().x, 10.0f, 1e-5f);
}

}  // namespace

}  // namespace bl::test
