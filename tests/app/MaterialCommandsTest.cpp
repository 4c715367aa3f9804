/*
 * Checks the script commands that compare or print a material property of what a renderer draws.
 * The fixture builds one box of two sub-meshes with a different material on each, and run() turns
 * a script into its error text, where an empty string means success. One test goes through passing
 * and failing lines on the shared materials; the other gives the renderer its own copy and expects
 * the commands to follow it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "app/MaterialCommands.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// Cuts the index list of a box in two, so that each half can have its own material. With 36
// indices the ranges are {0, 18} and {18, 18}; taking the second count as n - n / 2 leaves no
// index out even if n is odd.
std::shared_ptr<Mesh> twoParts() {
    std::shared_ptr<Mesh> box = MeshBuilder::makeBox();
    const auto n = static_cast<std::uint32_t>(box->indices().size());
    return std::make_shared<Mesh>("twoparts", box->vertices(), box->indices(),
                                  std::vector<SubMesh>{{0, n / 2}, {n / 2, n - n / 2}});
}

// One painted box: a shared body material (colour, float) and a flag material with a texture.
class MaterialCommandsTest : public EngineFixture {
  protected:
    // The position in the list ties a material to its sub-mesh: 0 draws the paint and 1 the flag.
    // The paint is given no texture, which the "(unset)" case relies on.
    void SetUp() override {
        loadScene([this](Scene& s) {
            paint = std::make_shared<Material>("bus0_paint");
            paint->setColor({0.16f, 0.62f, 0.24f, 1.0f});
            paint->setFloat("_Metallic", 0.35f);
            auto flag = std::make_shared<Material>("bus0_flag");
            flag->setMainTexture(Texture::solid("shopflag3", glm::vec4(1.0f)));
            GameObject& bus = s.createRoot("bus");
            renderer = &bus.createChild("body").addComponent<MeshRenderer>(twoParts(), paint);
            renderer->setSharedMaterials({paint, flag});
        });
    }
    // Drops the exit code and returns only the errors of this call. `out` is not cleared, so
    // printed text has to be searched for, not compared as a whole.
    std::string run(const std::string& script) {
        AutomationDriver d(CommandContext{*engine, out, [this](int n) { step(n); }, kFrame});
        MaterialCommands::registerAll(d);
        err.str("");
        d.runText(script, err);
        return err.str();
    }
    std::shared_ptr<Material> paint;
    MeshRenderer* renderer = nullptr;
    std::ostringstream out, err;
};

TEST_F(MaterialCommandsTest, ExpectMaterialComparesWhatIsDrawn) {
    struct Case {
        std::string line;
        std::string failure;  // empty: passes
    };
    // The optional last argument picks the sub-mesh, and without it sub-mesh 0 is read: "_MainTex
    // shopflag3" alone fails on the paint, while with 1 it finds the flag. Colours may leave out
    // alpha and are compared with a tolerance: 0.165 passes for 0.16, 0.8 does not. A failure
    // shows the drawn value to three decimals but the expected one as typed.
    const Case cases[] = {
        {"expect-material bus/body _Color \"0.16 0.62 0.24 1\"", ""},
        {"expect-material bus/body _Color \"0.165 0.615 0.24\"", ""},
        {"expect-material bus/body _Color \"0.8 0.12 0.12 1\"",
         "bus/body draws bus0_paint with _Color 0.160 0.620 0.240 1.000, expected 0.8 0.12 0.12 1"},
        {"expect-material bus/body _Metallic 0.35", ""},
        {"expect-material bus/body _MainTex shopflag3 1", ""},
        {"expect-material bus/body _Color \"1 1\"", "_Color is a colour"},
        {"expect-material bus/body _MainTex shopflag2 1", "with _MainTex shopflag3, expected"},
        {"expect-material bus/body _MainTex shopflag3", "with _MainTex (unset)"},
        {"expect-material bus/body _Color red", "'red' is not a number"},
        {"expect-material bus/body _Color \"1 1 1\" 2", "draws no sub-mesh 2"},
        {"expect-material bus/nothing _Color \"1 1 1\"", "no object bus/nothing"},
        {"expect-material bus _Color \"1 1 1\"", "bus has no renderer"},
        {"expect-material bus/body _Color", "usage"},
    };
    for (const Case& c : cases) {
        const std::string failure = run(c.line);
        if (c.failure.empty())
            EXPECT_EQ(failure, "") << c.line;
        else
            EXPECT_NE(failure.find(c.failure), std::string::npos) << c.line << "\n" << failure;
    }
    // Looking never gives the renderer a copy of its own.
    EXPECT_FALSE(renderer->hasOwnMaterial());
}

TEST_F(MaterialCommandsTest, TheRenderersOwnCopyIsWhatCounts) {
    // Asking for material() gives the renderer its own instance of the paint, so the old green
    // must now fail, with "(Instance)" in the name it reports.
    renderer->material().setColor({0.8f, 0.12f, 0.12f, 1.0f});
    EXPECT_EQ(run("expect-material bus/body _Color \"0.8 0.12 0.12\""), "");
    EXPECT_NE(
        run("expect-material bus/body _Color \"0.16 0.62 0.24\"").find("bus0_paint (Instance)"),
        std::string::npos);
    run("print material bus/body _Color\nprint material bus/body _MainTex 1\n");
    EXPECT_NE(out.str().find("bus/body _Color=0.800 0.120 0.120 1.000"), std::string::npos)
        << out.str();
    // Sub-mesh 1 still draws the shared flag, so its name comes without "(Instance)".
    EXPECT_NE(out.str().find("bus/body _MainTex=shopflag3 (bus0_flag)"), std::string::npos);
}

}  // namespace
}  // namespace bl::test
