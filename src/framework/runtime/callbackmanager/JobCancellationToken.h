#pragma once

namespace Zeph {

class BaseJob;

/// A handle on one job. Once the job has ended the token is dead for good, and every call on it does nothing.
class JobCancellationToken {
public:
    JobCancellationToken() = default;
    JobCancellationToken(BaseJob* job, int version) : cancellationVersion(version), runningJob(job) {}

    bool IsRunning() const;

    /// The job keeps its place and its time.
    void Pause() const;
    /// Ends a pause.
    void Restart() const;
    /// Changes the duration and keeps the fraction that has passed.
    void SetDelay(float newDelay) const;
    /// Turns a periodic job round where it stands.
    void Reverse() const;
    void SetMethodID(int methodID) const;
    void SetMethodIDs(int methodID, int endMethodID) const;
    void SetPercentage(float normalizedValue) const;
    /// Steps the job at once, paused or not.
    void MoveNext(float time) const;
    /// Ends the job at once with its final calls.
    void ForceFinish() const;
    /// Ends the job without a call.
    void Cancel();

private:
    int cancellationVersion = 0;
    BaseJob* runningJob = nullptr;
};

} // namespace Zeph
