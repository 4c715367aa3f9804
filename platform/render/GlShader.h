/*
 * Wraps a GL program so that uniforms can be set by name. Call `use` before any `set`, because the
 * setters write to whichever program is current, while the location comes from this one.
 */
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace bl {

// A linked GLSL program with its uniform locations looked up once.
class GlShader {
  public:
    GlShader(const char* vertexSource, const char* fragmentSource);
    ~GlShader();
    // A copy would hold the same program name and delete it a second time.
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void use() const { glUseProgram(program_); }
    GLint location(const char* name);
    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, const glm::vec2& v) { glUniform2fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::vec3& v) { glUniform3fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::vec4& v) { glUniform4fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::mat3& m) {
        // glm stores matrices by column, as GL expects, hence no transpose.
        glUniformMatrix3fv(location(name), 1, GL_FALSE, &m[0][0]);
    }
    void set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]);
    }

  private:
    GLuint program_ = 0;
    // Compares pointers, not text, so a name's storage must stay alive and unchanged.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace bl
