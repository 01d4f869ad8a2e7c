/*
 * Acts on a job through a record that may since have been given to another job. Each operation
 * therefore checks first that the record still has the version the token was made with, and leaves
 * the record alone otherwise.
 */
#include "framework/runtime/callbackmanager/JobCancellationToken.h"

#include "framework/runtime/callbackmanager/BaseJob.h"

namespace Zeph {

bool JobCancellationToken::IsRunning() const {
    // The null test comes first because a default or cancelled token has no record to read.
    return runningJob && runningJob->Version == cancellationVersion;
}

void JobCancellationToken::Pause() const {
    if (IsRunning()) runningJob->IsPaused = true;
}

void JobCancellationToken::Restart() const {
    if (IsRunning()) runningJob->IsPaused = false;
}

void JobCancellationToken::SetDelay(float newDelay) const {
    if (!IsRunning()) return;
    // Read before Delay changes: 1 of 4 seconds is 0.25, so a new delay of 8 gives a CurrentDelay
    // of 2. A Delay of 0 counts as fraction 0, which avoids the division.
    const float fraction = runningJob->Delay != 0 ? runningJob->CurrentDelay / runningJob->Delay : 0;
    runningJob->Delay = newDelay;
    SetPercentage(fraction);
}

void JobCancellationToken::Reverse() const {
    if (IsRunning()) runningJob->Reverse();
}

void JobCancellationToken::SetMethodID(int methodID) const {
    if (IsRunning()) runningJob->MethodID = methodID;
}

void JobCancellationToken::SetMethodIDs(int methodID, int endMethodID) const {
    if (!IsRunning()) return;
    runningJob->MethodID = methodID;
    runningJob->EndMethodID = endMethodID;
}

void JobCancellationToken::SetPercentage(float normalizedValue) const {
    if (IsRunning()) runningJob->CurrentDelay = runningJob->Delay * normalizedValue;
}

void JobCancellationToken::MoveNext(float time) const {
    if (IsRunning()) runningJob->MoveNext(time, time);
}

void JobCancellationToken::ForceFinish() const {
    if (IsRunning()) runningJob->ForceFinish();
}

void JobCancellationToken::Cancel() {
    if (IsRunning()) runningJob->Cancel();
    runningJob = nullptr;
}

} // namespace Zeph
