#pragma once

namespace bl {

class AutomationDriver;

// Automation commands that look at what the renderer draws:
//   expect-material NAME PROPERTY VALUE [SUBMESH]
//       the material drawn for the object's sub-mesh (default 0) holds VALUE under PROPERTY:
//       a texture's name ("_MainTex" shopflag3), a colour "R G B [A]" (each within 0.01) or a
//       float; the drawn material is the renderer's own copy when it has one, else the asset
//   print material NAME PROPERTY [SUBMESH]
// They only read: asking for them never gives a renderer a copy of its material.
class MaterialCommands {
  public:
    static void registerAll(AutomationDriver& driver);
};

}  // namespace bl
