#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Program.h"
#include "engine/render/Shader.h"

namespace {

constexpr std::array<GLuint, 6> quadIndices{0, 1, 2, 0, 2, 3};

// Never destroyed at exit: by then the driver may have torn itself down.
Gpu* running = nullptr;

[[noreturn]] void ThrowUnavailable() {
    throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the EGL loader, and with it Mesa's EGL and its DRI driver, whenever video is shut down, as tests do many
// times a run. Those libraries keep lasting state in their globals; once unmapped, LeakSanitizer finds that state
// unreferenced and reports it as leaks from "<unknown module>". Pinning the driver's libraries leaves it reachable.
// It is done only as drawing stops: pinned while the driver's threads still ran at exit, LeakSanitizer's own thread
// sometimes crashed.
void KeepDriverLoaded() {
    std::vector<std::string> driver;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            const std::string_view file = path.substr(path.rfind('/') + 1);
            if (file.starts_with("libEGL") || file.ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            return 0;
        },
        &driver);
    // Deliberately never closed.
    for (const std::string& path : driver) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepDriverLoaded() {}
#endif

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Gpu& Gpu::Get() {
    if (!running) running = new Gpu;
    return *running;
}

bool Gpu::IsRunning() {
    return running;
}

void Gpu::Stop() {
    delete std::exchange(running, nullptr);
}

void Gpu::PrepareDriver() {
    // Without a graphics card, Mesa shades the vertices and sorts the triangles into tiles inside the draw call, which
    // costs the main thread about as much as building the whole frame. Its GL thread takes the calls over and does that
    // on another core. Whoever set the variable already has the last word. Mesa says on every start that the setting
    // came from outside, unless it is asked to be silent.
    setenv("mesa_glthread", "true", 0);
    setenv("MESA_DEBUG", "silent", 0);
}

Gpu::Gpu() {
    if (!SDL_GL_GetCurrentContext()) MakeHiddenContext();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    glGenFramebuffers(1, &framebuffer);
    DescribeVertices();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    plain = std::make_unique<Program>("vec4 Shade(vec4 color) { return color; }", "the plain shader");
}

Gpu::~Gpu() {
    KeepDriverLoaded();
    programs.clear();
    plain.reset();
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &framebuffer);
    if (!hiddenWindow) return;
    SDL_GL_DeleteContext(hiddenContext);
    SDL_DestroyWindow(hiddenWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Gpu::MakeHiddenContext() {
    PrepareDriver();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this context's events, so signals must not be turned into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowUnavailable();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    hiddenContext = hiddenWindow ? SDL_GL_CreateContext(hiddenWindow) : nullptr;
    if (!hiddenContext) ThrowUnavailable();
}

void Gpu::DescribeVertices() {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, offsetof(Vertex, texel));
    attribute(2, GL_FLOAT, offsetof(Vertex, local));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(1, GL_FLOAT, offsetof(Vertex, grey));
}

void Gpu::Target(const Texture* texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer : 0);
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
}

void Gpu::Upload(const DrawList& list) {
    const auto& vertices = list.Vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(DrawList::Vertex), vertices.data(), GL_STREAM_DRAW);
    if (vertices.size() / 4 <= indexedQuads) return;

    indexedQuads = std::bit_ceil(vertices.size() / 4);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : quadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

const Program& Gpu::ProgramFor(const Material* material) {
    if (!material) return *plain;
    std::string code;
    for (const std::string& keyword : material->Keywords()) code += "#define " + keyword + "\n";
    code += "#line 1\n" + material->GetShader()->Code();
    std::unique_ptr<Program>& program = programs[code];
    if (!program) program = std::make_unique<Program>(code, material->GetShader()->Path());
    return program->IsUsable() ? *program : *plain;
}

void Gpu::Submit(const DrawList& list, const Texture* target) {
    const Vec2 size = list.TargetSize();
    Target(target);
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    const Color clear = list.ClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Upload(list);

    // A texture keeps its top row first, the window its bottom row.
    const Vec2 toClipSpace = Vec2(2, target ? -2 : 2) / size;
    const auto& batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstVertex : list.Vertices().size();
        ProgramFor(batch.material).Use(toClipSpace, batch.texture->Size(), batch.material);
        glBindTexture(GL_TEXTURE_2D, batch.texture->name);
        glDrawElements(GL_TRIANGLES, (end - batch.firstVertex) / 4 * quadIndices.size(), GL_UNSIGNED_INT,
                       Offset(batch.firstVertex / 4 * sizeof quadIndices));
    }
}

void Gpu::Finish() {
    glFinish();
}
