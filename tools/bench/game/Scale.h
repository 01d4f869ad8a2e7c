#pragma once

namespace Sylva::Bench {

/// What this machine's renderer charges, to judge the game's processor time by. Seconds are processor seconds over
/// all threads.
struct Scale {
    /// A frame of an empty window of the engine's.
    double EmptyFrame = 0;
    /// What each screen of blended, textured fill adds to that.
    double ScreenOfFill = 0;
    /// Resident megabytes, with the empty window.
    double Memory = 0;
};

/// Measured and printed on the first call, in the display that the caller has opened; the same for the rest of the run.
const Scale& MachineScale();

} // namespace Sylva::Bench
