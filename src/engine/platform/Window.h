#pragma once

#include <memory>
#include <string>

namespace Engine {

class Texture;

/// The desktop window: it shows the frames, and turns mouse, touches and keys into the fingers of a phone.
class Window {
public:
    /// Throws when there is no display, or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();

    void SetIcon(const Texture& picture);

    /// Runs frames until the application is asked to quit. Sleeps while it is in the background.
    void Run();

    // The steps of `Run`, for a tool that runs the frames itself.

    void Present();
    void WaitForNextFrame();

private:
    class Backend;
    std::unique_ptr<Backend> backend;
};

} // namespace Engine
