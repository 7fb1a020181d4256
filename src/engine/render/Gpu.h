#pragma once

#include <map>
#include <memory>
#include <string>

class DrawList;
class Material;
class Program;
class Texture;
struct SDL_Window;

// The OpenGL context and what it takes to draw a DrawList with it.
class Gpu {
public:
    // Starts it at first use, in the current context or a hidden one of its own. Throws if there is no OpenGL ES 3.
    static Gpu& Get();
    static bool IsRunning();
    static void Stop();
    // Call before starting SDL's video: asks the driver to take draw calls on a thread of its own.
    static void PrepareDriver();

    // Draws into a texture, or with null into the window.
    void Submit(const DrawList& list, const Texture* target);
    // Waits until everything submitted has been drawn.
    void Finish();
    // Makes a texture, or with null the window, what is drawn into and read from.
    void Target(const Texture* texture);
    int MaxTextureSize() const { return maxTextureSize; }

private:
    Gpu();
    ~Gpu();

    void MakeHiddenContext();
    void DescribeVertices();
    void Upload(const DrawList& list);
    const Program& ProgramFor(const Material* material);

    SDL_Window* hiddenWindow = nullptr;
    void* hiddenContext = nullptr;
    unsigned framebuffer = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t indexedQuads = 0;
    int maxTextureSize = 0;
    std::unique_ptr<Program> plain;
    std::map<std::string, std::unique_ptr<Program>> programs;  // By their source.
};
