/*
 * Renders templates, scenes, levels or JSON objects to a PNG without a player, then prints what a
 * frame costs to draw. The arguments become Options, and the span among them decides between Film,
 * which puts pictures taken over time into a grid, and Survey, which stacks stretches of one
 * level. Both set up their camera first and then step a virtual clock by hand before each frame
 * they run.
 */
#include "LevelView.h"

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameCost.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/GameComponents.h"

#include <cstdio>

using namespace Engine;

namespace {

constexpr const char* Usage = R"(usage: sylva-view OUT.png [OPTION VALUE]... THING[@X,Y]...
Draws templates (by path), a scene (Scenes/NAME), a level (FILE.level) or an object written out as JSON, and prints
the frame's cost.
  --size W,H        of one picture, in pixels (1366,768)
  --at X,Y          where the camera looks (0,0); a scene's own camera is left as it is
  --height UNITS    how much of the world it sees (10)
  --background #RRGGBB
  --time SECONDS    that pass before the first picture (0)
  --frames N        pictures in the strip (1), --every SECONDS apart (0.1), in --columns C (4)
  --run X,Y         moves the last thing, and the camera with it, at that speed
  --span FROM,TO    draws that stretch of a level as strips with rulers, each --strip UNITS long (50)
)";

// The clock moves by this much per frame run, however long the drawing takes, so the same
// arguments reach the same moments on any machine.
constexpr double FrameSeconds = 1.0 / 60;
constexpr float CameraZ = -9;

struct Options {
    // These names are what is typed after the two dashes, since Parse turns each option into a
    // JSON object with that one key.
    static void Describe(Fields<Options>& fields) {
        fields.Add("size", &Options::Size).Add("at", &Options::At).Add("height", &Options::Height);
        fields.Add("background", &Options::Background).Add("time", &Options::Time).Add("run", &Options::Run);
        fields.Add("frames", &Options::Frames).Add("every", &Options::Every).Add("columns", &Options::Columns);
        fields.Add("span", &Options::Span).Add("strip", &Options::Strip);
    }

    Vector2 Size{Screen::DefaultWidth, Screen::DefaultHeight};
    Vector2 At;
    float Height = 10;
    Color Background{0.13f, 0.33f, 0.42f, 1};
    double Time = 0;
    Vector2 Run;
    int Frames = 1;
    double Every = 0.1;
    int Columns = 4;
    Vector2 Span;
    float Strip = 50;
    std::vector<std::string> Things;
};

// Turns an argument into JSON: "#204060" gains quotes, "1366,768" becomes [1366,768], and "10"
// stays as it is.
std::string AsJson(const std::string& value) {
    if (value.starts_with('#')) return '"' + value + '"';
    return value.find(',') == value.npos ? value : '[' + value + ']';
}

Options Parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        // An option takes the next word as its value, whatever that looks like. A last word with
        // dashes but no value after it lands among the things.
        if (word.starts_with("--") && i + 1 < arguments.size()) {
            const std::string json = "{\"" + word.substr(2) + "\":" + AsJson(arguments[++i]) + '}';
            // Each option is read into the same struct, which relies on absent keys leaving their
            // members alone. A repeated option therefore takes its last value.
            ReadJson(json, TypeOf<Options>(), &options, {.Strict = true});
        } else {
            options.Things.push_back(word);
        }
    }
    return options;
}

/// Null for a scene or a level.
SceneObject* Show(const std::string& thing) {
    constexpr std::string_view scenes = "Scenes/";
    if (thing.starts_with(scenes)) {
        Scenes::LoadNow(thing.substr(scenes.size()));
        return nullptr;
    }
    if (thing.ends_with(".level")) {
        Sylva::ShowLevel(thing);
        return nullptr;
    }
    // Handled before the search for '@', so an '@' inside the JSON does no harm, and such an
    // object stands where its own text puts it.
    if (thing.starts_with('{')) {
        // The text needs a path to be found as a template, and its hash gives one. It must be
        // provided before Get asks for it.
        const std::string path = "View/" + std::to_string(std::hash<std::string>()(thing));
        Resources::Provide("Templates/" + path + ".json", thing);
        return &Instantiate(Templates::Get(path));
    }

    const std::size_t at = thing.find('@');
    SceneObject& object = Instantiate(Templates::Get(thing.substr(0, at)));
    if (at != thing.npos) {
        Vector3 position;
        ReadJson(JsonValue::Parse(AsJson(thing.substr(at + 1))), TypeOf<Vector3>(), &position, {.Strict = true});
        object.GetTransform().SetPosition(position);
    }
    object.SetActive(true);
    return &object;
}

// The strip must already have its full size. With pictures of 100 by 50 in 4 columns, column 1 of
// row 1 starts at pixel 50 * 400 + 100 = 20100.
void Paste(const Screenshot& picture, Screenshot& strip, int column, int row) {
    for (int y = 0; y < picture.Height; ++y) {
        std::copy_n(&picture.Pixels[y * picture.Width], picture.Width,
                    &strip.Pixels[(row * picture.Height + y) * strip.Width + column * picture.Width]);
    }
}

Camera& MakeCamera(const Options& options) {
    Screen::SetSize(RoundToInt(options.Size.x), RoundToInt(options.Size.y));
    Camera& camera = SceneObject::Create("Viewer").AddComponent<Camera>();
    // Film keeps using this camera after Show, which may load a scene, so it has to outlive that.
    Scenes::DontDestroyOnLoad(camera.GetSceneObject());
    // The orthographic size is half the height in view: 10 units give 5.
    camera.OrthographicSize = options.Height / 2;
    camera.BackgroundColor = options.Background;
    camera.GetTransform().SetPosition({options.At, CameraZ});
    return camera;
}

/// A stretch of a level, in strips that are each as high as what is in them.
Screenshot Survey(const Options& options, VirtualClock& clock) {
    constexpr float headroom = 4, footroom = 3;
    Camera& camera = MakeCamera(options);
    // Only the first thing is surveyed, and at() throws if none was named.
    const std::vector<Vector2> places = Sylva::ShowLevel(options.Things.at(0));
    Screenshot sheet{Screen::Width(), 0};
    // A strip length of zero or less would keep the loop below from ever ending.
    const float length = std::max(options.Strip, 1.0f);
    // The last strip keeps its full length, so a span of 0,120 in strips of 50 is drawn as far as
    // 150.
    for (float left = options.Span.x; left < options.Span.y; left += length) {
        float low = Infinity, high = -Infinity;
        for (const Vector2& place : places) {
            if (place.x < left || place.x > left + length) continue;
            low = std::min(low, place.y - footroom);
            high = std::max(high, place.y + headroom);
        }
        // No object lies in this stretch, so both bounds are still infinite and the strip is left
        // out.
        if (low > high) continue;

        const Rect world{left, low, length, high - low};
        // Keeps one scale for both axes, as the rulers need. A single object at y 2 gives a world
        // from -1 to 6, and at 1366 pixels for 50 units that is 191 pixels high.
        Screen::SetSize(sheet.Width, RoundToInt(sheet.Width * world.height / length));
        camera.OrthographicSize = world.height / 2;
        camera.GetTransform().SetPosition({world.Center(), CameraZ});
        clock.Advance(FrameSeconds);
        RunFrame();
        Screenshot strip = Graphics::Capture();
        Sylva::DrawRulers(strip, world);
        // All strips share the sheet's width, so appending their pixels stacks them from top to
        // bottom.
        sheet.Pixels.insert(sheet.Pixels.end(), strip.Pixels.begin(), strip.Pixels.end());
        sheet.Height += strip.Height;
    }
    return sheet;
}

Screenshot Film(const Options& options, VirtualClock& clock) {
    Camera& camera = MakeCamera(options);
    Ref<SceneObject> last;
    for (const std::string& thing : options.Things) {
        // A scene or a level sets this back to null, and if it comes last, a run moves only the
        // camera.
        last = Show(thing);
    }

    // No more columns than pictures, so 3 frames make one row of 3. Rows are rounded up: 6 frames
    // in 4 columns need (6 + 3) / 4 = 2. The clamp is valid only because frames is at least 1.
    const int frames = std::max(options.Frames, 1), columns = std::clamp(options.Columns, 1, frames);
    Screenshot strip{Screen::Width() * columns, Screen::Height() * ((frames + columns - 1) / columns)};
    strip.Pixels.resize(strip.Width * strip.Height);
    const Vector3 step(options.Run * static_cast<float>(FrameSeconds), 0);
    for (int frame = 0; frame < frames; ++frame) {
        // At least one frame runs for each picture, even at time 0. Half a frame of tolerance
        // stops at the frame nearest the wanted time: from a clock at zero, the picture due at 0.1
        // s is taken after frame 6, as 5/60 + 1/120 is still short of it.
        do {
            if (last) last->GetTransform().SetPosition(last->GetTransform().Position() + step);
            camera.GetTransform().SetPosition(camera.GetTransform().Position() + step);
            clock.Advance(FrameSeconds);
            RunFrame();
        } while (clock.Now() + FrameSeconds / 2 < options.Time + frame * options.Every);
        Paste(Graphics::Capture(), strip, frame % columns, frame / columns);
    }
    return strip;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    VirtualClock clock;
    Sylva::RegisterGameComponents();
    Application::Start(clock, 1);
    Guarded([&] {
        // The program's name and the output path are skipped. Without a span both its ends are 0,
        // which selects Film.
        const Options options = Parse({argv + 2, argv + argc});
        (options.Span.y > options.Span.x ? Survey : Film)(options, clock).SavePng(argv[1]);
        // Measured once, after all pictures are taken, so it is the cost of the final view and not
        // a sum over the strip.
        const FrameCost cost = FrameCost::Of(Graphics::Prepare());
        std::printf("%d draw calls, %d triangles, %.2f screens of fill\n", cost.DrawCalls, cost.Triangles, cost.Fill);
    });
    // No shutdown, since quitting would save, and looking at art must never touch a player's record.
    return Log::ErrorCount() == 0 ? 0 : 1;
}
