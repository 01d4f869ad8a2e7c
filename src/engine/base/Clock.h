#pragma once

namespace Engine {

/// Where all time comes from.
class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds since some fixed moment. Never runs backwards.
    virtual double Now() const = 0;
    /// Seconds since the start of 1970, in UTC.
    virtual double UnixTime() const = 0;
};

/// The machine's own time.
class SystemClock final : public IClock {
public:
    double Now() const override;
    double UnixTime() const override;
};

/// Time that passes only when it is told to.
class VirtualClock final : public IClock {
public:
    void Advance(double seconds) { now += seconds; }

    double Now() const override { return now; }
    double UnixTime() const override { return StartDate + now; }

    /// The Unix time at which the clock starts: the first moment of 2030.
    double StartDate = 1893456000;

private:
    double now = 0;
};

} // namespace Engine
