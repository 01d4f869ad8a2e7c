/*
 * Builds a Level from text, one line at a time. The first word of a line picks a reader from the
 * Statements table or, failing that, an element from FindElement, and the reader takes what it
 * needs from the Line and appends to the Level. Order matters in the text: an origin shifts only
 * the lines after it, and a height above the ground is measured on surfaces already read. A Fault
 * ends only its own line, so one pass collects the faults of the whole text.
 */
#include "levels/Reader.h"

#include "levels/Scenery.h"
#include "levels/Words.h"

namespace Sylva::Levels {

namespace {

constexpr std::array<std::string_view, 5> Regions{"meadow", "wood", "marsh", "heights", "blight"};
constexpr float NarrowestGround = 2;
constexpr float NarrowestPlatform = 1.2f;
constexpr float SteepestSlope = 25;
constexpr float MostOrbsInALine = 60;

// Her movement, for orbs that trace a jump.
constexpr float RunSpeed = 3.5f;
constexpr float Gravity = 9.81f * 1.4f;
constexpr float JumpHeight = 1.9f;

float ReadX(Line& line, const Level& level) {
    return line.TakeNumber("an x") + level.Origin.x;
}

/// Reads the height of a point, if the line gives one; otherwise the point is `lift` above the ground.
Vector2 PointAt(float x, Line& line, const Level& level, float lift) {
    const Line::Height height = line.TakeHeight().value_or(Line::Height{lift, true});
    // A height in the world is shifted by the origin. One above the ground is not, because the
    // surface was shifted when it was read.
    if (!height.AboveGround) return {x, height.Value + level.Origin.y};
    const Surface* surface = level.SurfaceAt(x);
    // The origin is taken off again so that the message shows x as the author of the level wrote
    // it.
    if (!surface) line.Fail(Format("no earlier line has ground at x {0}, so give a height", x - level.Origin.x));
    return surface->At(x) + Vector2(0, height.Value);
}

Vector2 ReadPoint(Line& line, const Level& level, float lift) {
    return PointAt(ReadX(line, level), line, level, lift);
}

/// Reads the place and the settings that every single object takes.
Placement ReadObject(Line& line, const Level& level, const ElementWord& element) {
    // Braced initialisers run from left to right, and ReadPoint uses up the x and any height
    // before the settings are looked for.
    Placement object{.Path = std::string(element.Path),
                     .Position = ReadPoint(line, level, element.Lift),
                     .Plays = element.Plays,
                     .Reach = element.Reach,
                     .LineNumber = line.Number()};
    object.Scale *= line.Setting("scale", 1, 0.1f, 20);
    // A flip makes the x scale negative, so code that needs a width must take its absolute value.
    if (line.Flag("flip")) object.Scale.x = -object.Scale.x;
    object.Name = line.Text("name").value_or("");

    // Darkness hugs the slope that it lies on.
    const Surface* surface = level.SurfaceAt(object.Position.x);
    // The exact comparison works because a point placed at lift 0 is computed by the same call to
    // At. At a lift of 0.5 the object floats and stays level unless the line gives an angle.
    const bool lies = element.Plays == Role::Lethal && surface && surface->At(object.Position.x) == object.Position;
    object.Angle = line.Setting("angle", lies ? surface->Angle() : 0);

    // The element's own settings are read last, but still before ReadLine calls Finish, which
    // would reject them as unread.
    if (element.Configure) element.Configure(line, object);
    return object;
}

void ReadRegion(Line& line, Level& level) {
    const std::string name = line.TakeText("a name");
    if (std::ranges::count(Regions, name) == 0) line.Fail("the regions are meadow, wood, marsh, heights and blight");
    if (!level.Region.empty()) line.Fail("a level has one region");
    level.Region = Capitalised(name);
    // Infinity stands for "not given", which no line can write because numbers stop at 10000.
    // Other regions never ask for "dawn", so Finish rejects it there.
    if (const float dawn = name == "blight" ? line.Setting("dawn", Infinity) : Infinity; dawn != Infinity) {
        level.Dawn = dawn;
    }
}

void ReadOrigin(Line& line, Level& level) {
    level.Origin.x = line.TakeNumber("an x");
    level.Origin.y = line.TakeNumber("a y");
}

template <SurfaceKind Kind>
void ReadSurface(Line& line, Level& level) {
    Surface surface{.Kind = Kind, .LineNumber = line.Number()};
    surface.From.x = ReadX(line, level);
    surface.To.x = ReadX(line, level);
    surface.From.y = surface.To.y = line.TakeNumber("a y") + level.Origin.y;
    // Only ground and metal may slope. For an island or a ledge a second height stays unread, and
    // Finish reports it.
    if constexpr (Kind == SurfaceKind::Ground || Kind == SurfaceKind::Metal) {
        if (const auto height = line.TakeHeight()) surface.To.y = height->Value + level.Origin.y;
    }
    surface.Zooms = !line.Flag("nozoom");

    const float narrowest = Kind == SurfaceKind::Ground ? NarrowestGround : NarrowestPlatform;
    // The small allowance absorbs float rounding once the origin is added. This test must come
    // before the one on the angle, since a width of 0 would make Gradient divide by zero.
    if (surface.Width() < narrowest - 0.001f) {
        line.Fail(Format("'{0}' must be at least {1} long", line.Word(), narrowest));
    }
    if (std::abs(surface.Angle()) > SteepestSlope) {
        line.Fail(Format("a slope may be {0} degrees at most", SteepestSlope));
    }
    level.Surfaces.push_back(surface);
}

int ReadCount(Line& line, float otherwise) {
    // The lower bound of 2 also protects ReadOrbLine, which divides by count - 1.
    return RoundToInt(line.Setting("count", otherwise, 2, MostOrbsInALine));
}

void AddOrb(const Line& line, Level& level, Vector2 position) {
    const ElementWord& orb = *FindElement("orb");
    level.Objects.push_back(
        {.Path = std::string(orb.Path), .Position = position, .Plays = orb.Plays, .LineNumber = line.Number()});
}

/// "orbs X [Y] to X [Y]"
void ReadOrbLine(Line& line, Level& level) {
    const float lift = FindElement("orb")->Lift;
    const Vector2 from = ReadPoint(line, level, lift);
    if (line.TakeText("'to' and a second place") != "to") line.Fail("'orbs' needs 'to' between its two places");
    const Vector2 to = ReadPoint(line, level, lift);
    // By default the orbs are about 1 apart: places 10 apart get 11 orbs. The clamp keeps that
    // default within the bounds that ReadCount enforces.
    const int count = ReadCount(line, std::clamp(std::round(glm::distance(from, to)) + 1, 2.0f, MostOrbsInALine));
    for (int i = 0; i < count; ++i) {
        // The fraction runs from 0 to 1, so both places get an orb.
        AddOrb(line, level, Lerp(from, to, static_cast<float>(i) / (count - 1)));
    }
}

/// "arc X [Y]": orbs along the flight of a jump that starts there.
void ReadOrbArc(Line& line, Level& level) {
    // The height is read with no lift, as the place of her feet, and the orb's lift is added to
    // the whole arc.
    const Vector2 start = ReadPoint(line, level, 0) + Vector2(0, FindElement("orb")->Lift);
    // The speed at take-off that just reaches the height, from v * v = 2 * g * h.
    const float rise = std::sqrt(2 * Gravity * line.Setting("height", JumpHeight, 0.1f, 30));
    // By default the arc ends level with its start: up and down takes 2 * rise / Gravity seconds,
    // which at the default height covers about 3.68. A greater length carries on falling below the
    // start.
    const float length = line.Setting("length", 2 * rise / Gravity * RunSpeed, 0.5f, 50);
    const float direction = line.Flag("left") ? -1 : 1;
    const int count = ReadCount(line, 3);
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 leaves out take-off and landing: 3 orbs sit at a quarter, a half
        // and three quarters of the time.
        const float seconds = length / RunSpeed * i / (count + 1);
        // This is rise * t - Gravity * t * t / 2 with one t taken out, so halfway through a
        // default jump the orb is 1.9 above the start.
        AddOrb(line, level, start + Vector2(direction * RunSpeed, rise - Gravity * seconds / 2) * seconds);
    }
}

void ReadScenery(Line& line, Level& level) {
    const std::string name = line.TakeText("a name");
    const Prop* prop = FindProp(name);
    if (!prop) line.Fail(Format("there is no scenery called '{0}'", name));
    const std::string path = level.Regional(Capitalised(name));
    level.Objects.push_back(ReadObject(line, level, {.Path = path, .Plays = Role::Scenery, .Reach = prop->Reach}));
}

void ReadDressing(Line& line, Level& level) {
    Dressing dressing{.From = ReadX(line, level), .To = ReadX(line, level)};
    dressing.Seed = RoundToInt(line.Setting("seed", 0));
    dressing.Density = line.Setting("density", 1, 0.1f, 3);
    dressing.Trees = !line.Flag("low");
    level.Dressings.push_back(dressing);
}

void ReadTemplate(Line& line, Level& level) {
    const std::string path = line.TakeText("a template's path");
    level.Objects.push_back(ReadObject(line, level, {.Path = path}));
}

struct Statement {
    std::string_view Word;
    void (*Read)(Line& line, Level& level);
};

constexpr Statement Statements[] = {
    {"region", ReadRegion},
    {"origin", ReadOrigin},
    {"ground", ReadSurface<SurfaceKind::Ground>},
    {"island", ReadSurface<SurfaceKind::Island>},
    {"ledge", ReadSurface<SurfaceKind::Ledge>},
    {"metal", ReadSurface<SurfaceKind::Metal>},
    {"orbs", ReadOrbLine},
    {"arc", ReadOrbArc},
    {"scenery", ReadScenery},
    {"dress", ReadDressing},
    {"object", ReadTemplate},
};

void ReadLine(Line& line, Level& level) {
    // The table is searched first, so a word in it would hide an element of the same name.
    const auto statement = std::ranges::find(Statements, line.Word(), &Statement::Word);
    if (statement != std::end(Statements)) {
        statement->Read(line, level);
    } else if (const ElementWord* element = FindElement(line.Word())) {
        level.Objects.push_back(ReadObject(line, level, *element));
    } else {
        line.Fail(Format("'{0}' is not a word of level text", line.Word()));
    }
    // Whatever the line added stays in the level even if this fails, but the fault keeps
    // CompileLevel from using that level.
    line.Finish();
}

} // namespace

Level ReadLevel(std::string_view text, std::vector<Fault>& faults) {
    Level level;
    for (int number = 1; !text.empty(); ++number) {
        // For a last line without a newline, npos is cut down to size - 1, so `end` becomes the
        // full size and the loop stops. The text is not empty here, so the subtraction cannot
        // wrap.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        Line line(text.substr(0, text.find('\n')), number);
        text.remove_prefix(end);
        if (line.Word().empty()) continue;
        try {
            ReadLine(line, level);
            // Tested after the line is read, so that the region line itself passes. It is skipped
            // once there is any fault, so a missing region is not reported again for each line.
            if (level.Region.empty() && faults.empty()) line.Fail("a level begins with its region");
        } catch (const Fault& fault) {
            faults.push_back(fault);
        }
    }
    return level;
}

} // namespace Sylva::Levels
