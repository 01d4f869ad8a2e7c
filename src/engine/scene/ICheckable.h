#pragma once

namespace Engine {

/// For components whose settings can be wrong in ways that loading does not notice. The bake asks every one.
class ICheckable {
public:
    /// Throws DataError for what would fail once the component woke.
    virtual void Check() = 0;

protected:
    ~ICheckable() = default;
};

} // namespace Engine
